/*
 * Answers lookups in the loaded data and works out where pictures and text lie. Lookups by map key
 * go straight to the entry, those by another field search through the map. Text is measured by the
 * same walk that lays it out, so the two agree.
 */
#include "engine/catalogue.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>

namespace korvath {
namespace {

template <class Map, class Key>
const auto& entry(const Map& map, const Key& key, std::string_view what) {
  const auto found = map.find(key);
  if (found == map.end()) throw DataError(fmt::format("the catalogue has no {} {}", what, key));
  return found->second;
}

// Walks the map in key order, so the first of several matches wins. A sprite without a number
// matches none.
template <class Map, class Field, class Value>
const auto& entry_with(const Map& map, Field field, const Value& value, std::string_view what) {
  const auto found = std::ranges::find_if(map, [&](const auto& pair) { return pair.second.*field == value; });
  if (found == map.end()) throw DataError(fmt::format("the catalogue has no {} {}", what, value));
  return found->second;
}

}  // namespace

Rect Sprite::area(const Frame& frame) const {
  const double texel = 1.0 / density;
  const double width = frame.width * texel;
  // Mirroring moves the margin to the other side: a picture 60 texels wide at offset 20, in a
  // sprite 100 units wide at density 2, starts at 100 - 10 - 30 = 60 instead of 10.
  const double left = mirrored ? size.x - frame.offset_x * texel - width : frame.offset_x * texel;
  return {left - origin.x, frame.offset_y * texel - origin.y, width, frame.height * texel};
}

double Font::width(std::string_view text) const {
  return lay_out(text, [](const Glyph&, double) {});
}

const Sprite& Catalogue::sprite(std::string_view name) const {
  return entry(sprites_, name, "sprite");
}

const Sprite& Catalogue::sprite(int number) const {
  return entry_with(sprites_, &Sprite::number, number, "sprite");
}

const Font& Catalogue::font(std::string_view name) const {
  return entry(fonts_, name, "font");
}

const SoundAsset& Catalogue::sound(int number) const {
  return entry(sounds_, number, "sound");
}

const SoundAsset& Catalogue::sound(std::string_view name) const {
  return entry_with(sounds_, &SoundAsset::name, name, "sound");
}

char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto marks = static_cast<std::size_t>(std::countl_one(lead));
  // At least one byte goes, so that lay_out() comes to an end, and no more than remain. The bytes
  // 0xC3 0xA9 have two leading ones: length 2, code 3 << 6 | 0x29 = 0xE9.
  const std::size_t length = std::clamp<std::size_t>(marks, 1, text.size());
  char32_t code = lead & (0x7FU >> marks);
  for (const char next : text.substr(1, length - 1))
    code = code << 6U | (static_cast<unsigned char>(next) & 0x3FU);
  text.remove_prefix(length);
  return code;
}

}  // namespace korvath
