/*
 * Builds a Catalogue from catalogue.json and checks it on the way, so that a bad number, picture
 * or file name stops the loading rather than the drawing. Catalogue::load() parses the file and
 * hands it to a reader, which takes the atlases in order and then the sounds. Within an atlas the
 * pages come first, because the frames of its sprites and fonts are checked against them.
 */
#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/catalogue.h"

namespace korvath {
namespace {

using nlohmann::json;

// Bounds glyph codes and sound numbers as well as sizes. It keeps the conversion in whole() within
// the range of an int, and the sums in frame() far from overflow.
constexpr int kLargestMeasure = 16384;

void require(bool condition, const char* problem) {
  if (!condition) throw DataError(problem);
}

double real(const json& value, double low = -kLargestMeasure) {
  const auto number = value.get<double>();
  require(number >= low && number <= kLargestMeasure, "a number is out of range");
  return number;
}

int whole(const json& value, int low = -kLargestMeasure) {
  // The range is checked before the fraction is cut off: 2.9 becomes 2, but -0.5 fails a lower
  // limit of 0.
  return static_cast<int>(real(value, low));
}

Vec2 pair(const json& value) {
  return {real(value.at(0)), real(value.at(1))};
}

Box box(const json& value) {
  return {whole(value.at(0)), whole(value.at(1)), whole(value.at(2)), whole(value.at(3))};
}

}  // namespace

// Good for one catalogue: read() moves the result out, and so can only be called on a reader that
// is given up. Catalogue befriends this class to let it fill the private maps.
class CatalogueReader {
 public:
  explicit CatalogueReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

  Catalogue read(const json& root) && {
    for (const json& atlas : root.at("atlases")) read_atlas(atlas);
    for (const json& sound : root.at("sounds")) read_sound(sound);
    return std::move(catalogue_);
  }

 private:
  void read_atlas(const json& atlas) {
    // Has to be taken before this atlas adds its pages. The file counts pages within each atlas:
    // after three earlier pages, page 0 here is index 3 in the catalogue.
    first_page_ = static_cast<int>(catalogue_.pages_.size());
    for (const json& page : atlas.at("pages")) {
      catalogue_.pages_.push_back({.file = file(page),
                                   .atlas = atlas.at("name"),
                                   .width = whole(page.at("size").at(0), 1),
                                   .height = whole(page.at("size").at(1), 1)});
    }
    for (const json& sprite : atlas.at("sprites")) read_sprite(sprite);
    for (const json& font : atlas.at("fonts")) read_font(font);
  }

  void read_sprite(const json& entry) {
    Sprite sprite{.name = entry.at("name"),
                  .size = pair(entry.at("size")),
                  .origin = pair(entry.at("origin")),
                  .density = whole(entry.at("density"), 1),
                  .mask = box(entry.at("mask")),
                  .mirrored = entry.contains("mirror_of")};
    if (entry.contains("number")) sprite.number = whole(entry.at("number"));
    // The original has to stand earlier in the file, or this lookup throws. Its frames are copied
    // with their final page indices, so it may belong to another atlas. Frames listed in the entry
    // itself follow the copied ones.
    if (sprite.mirrored) sprite.frames = catalogue_.sprite(entry.at("mirror_of").get<std::string>()).frames;
    for (const json& picture : entry.at("frames")) sprite.frames.push_back(frame(picture));
    // A later sprite of the same name replaces the earlier one, but mirrored sprites already read
    // keep the frames they copied.
    catalogue_.sprites_.insert_or_assign(entry.at("name"), std::move(sprite));
  }

  void read_font(const json& entry) {
    Font font{.name = entry.at("name"),
              .density = whole(entry.at("density"), 1),
              .line_height = real(entry.at("line_height"), 0)};
    for (const json& glyph : entry.at("glyphs")) {
      font.glyphs[whole(glyph.at("code"), 0)] = {frame(glyph.at("frame")), real(glyph.at("advance"))};
    }
    catalogue_.fonts_.insert_or_assign(entry.at("name"), std::move(font));
  }

  void read_sound(const json& entry) {
    const int number = whole(entry.at("number"), 0);
    catalogue_.sounds_[number] = {number, entry.at("name"), file(entry), real(entry.at("seconds"), 0)};
  }

  Frame frame(const json& entry) const {
    const Frame frame{.page = first_page_ + whole(entry.at(0), 0),
                      .x = whole(entry.at(1), 0),
                      .y = whole(entry.at(2), 0),
                      .width = whole(entry.at(3), 0),
                      .height = whole(entry.at(4), 0),
                      .offset_x = whole(entry.at(5)),
                      .offset_y = whole(entry.at(6))};
    // Comes before the checks, so the page and position of an empty picture do not matter. Only
    // the width counts as empty, and DrawList::sprite() skips such a frame by the same test.
    if (frame.width == 0) return {};
    require(frame.page < std::ssize(catalogue_.pages_), "a picture lies on no page");
    const Page& page = catalogue_.pages_[frame.page];
    require(frame.x + frame.width <= page.width && frame.y + frame.height <= page.height,
            "a picture lies outside its page");
    return frame;
  }

  std::filesystem::path file(const json& entry) const {
    std::filesystem::path path = folder_ / entry.at("file").get<std::string>();
    // With an error code, a path that cannot be examined counts as missing instead of throwing a
    // filesystem error.
    std::error_code ignored;
    if (!is_regular_file(path, ignored)) throw DataError(path.string() + " is missing");
    return path;
  }

  std::filesystem::path folder_;
  Catalogue catalogue_;
  int first_page_ = 0;
};

Catalogue Catalogue::load(const std::filesystem::path& data_folder) {
  const std::filesystem::path path = data_folder / "catalogue.json";
  std::ifstream file(path);
  if (!file) throw DataError(fmt::format("cannot open {}", path.string()));
  try {
    return CatalogueReader(data_folder).read(json::parse(file));
  } catch (const std::exception& error) {
    // Errors of the parser, of missing keys and of the checks above all end here, so callers have
    // one type to catch and the message also names the catalogue.
    throw DataError(fmt::format("cannot use {}: {}", path.string(), error.what()));
  }
}

}  // namespace korvath
