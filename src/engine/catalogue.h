#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace korvath {

// The game's data is missing or damaged. The message names the cause in one line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One PNG file. The pages of an atlas are needed at the same time.
struct Page {
  std::filesystem::path file;
  std::string atlas;
  int width = 0;
  int height = 0;
};

// A picture on a page, without its empty margin. All in texels; an empty picture has no width.
struct Frame {
  int page = 0;  // index into Catalogue::pages()
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int offset_x = 0;  // from the top left corner of the whole picture, before any mirroring
  int offset_y = 0;
};

// Backgrounds are sprites too, with one frame and their origin at the top left.
struct Sprite {
  std::string name;
  std::optional<int> number;
  Vec2 size;
  Vec2 origin;
  int density = 1;        // texels to the unit
  Box mask;               // from the origin
  bool mirrored = false;  // the frames are stored facing the other way
  std::vector<Frame> frames;

  // Where the painted part of a frame lies, in units from the origin.
  Rect area(const Frame& frame) const;
};

struct Glyph {
  Frame frame;  // offset from the pen, which runs along the top of the line
  double advance = 0;
};

struct Font {
  std::string name;
  int density = 1;
  double line_height = 0;
  std::map<char32_t, Glyph> glyphs;

  // Calls `visit(glyph, pen_x)` for each character of one line of UTF-8 that the font has; gives the width.
  template <class Visitor>
  double lay_out(std::string_view text, const Visitor& visit) const;
  double width(std::string_view text) const;
};

struct SoundAsset {
  int number = 0;
  std::string name;
  std::filesystem::path file;
  double seconds = 0;
};

// What the data folder holds. Lookups throw a DataError for what it lacks.
class Catalogue {
 public:
  static Catalogue load(const std::filesystem::path& data_folder);

  const Sprite& sprite(std::string_view name) const;
  const Sprite& sprite(int number) const;
  const Font& font(std::string_view name) const;
  const SoundAsset& sound(int number) const;
  const SoundAsset& sound(std::string_view name) const;

  const std::vector<Page>& pages() const { return pages_; }
  const std::map<std::string, Sprite, std::less<>>& sprites() const { return sprites_; }
  const std::map<int, SoundAsset>& sounds() const { return sounds_; }

 private:
  friend class CatalogueReader;

  std::vector<Page> pages_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, Font, std::less<>> fonts_;
  std::map<int, SoundAsset> sounds_;
};

// Takes the first character off a UTF-8 text that is not empty.
char32_t take_character(std::string_view& text);

template <class Visitor>
double Font::lay_out(std::string_view text, const Visitor& visit) const {
  double pen = 0;
  while (!text.empty()) {
    const auto found = glyphs.find(take_character(text));
    if (found == glyphs.end()) continue;
    visit(found->second, pen);
    pen += found->second.advance;
  }
  return pen;
}

}  // namespace korvath
