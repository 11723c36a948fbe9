#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/image.h"

namespace bake {

// A collision box in whole units from the origin, edges included.
struct Mask {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// What is left of a frame or a glyph without its empty margin.
struct Cutout {
  Image image;
  int offset_x = 0;  // texels from the corner of the whole picture
  int offset_y = 0;
};

Cutout cut_out(const Image& image);

// Throws if the frame is blank or cut off by the edge of its canvas.
void require_margin(const Image& image, const std::string& sprite, int frame);

struct SpriteInfo {
  std::string name;
  Format format;
  int frames = 1;
  std::optional<int> number;
  std::optional<Mask> mask;  // the whole picture if none is given
};

struct SpriteArt {
  SpriteInfo info;
  std::vector<Cutout> frames;
  std::string mirror_of;  // shows that sprite's frames, flipped about the origin
};

struct GlyphArt {
  char32_t code = 0;
  Cutout cutout;  // offset from the pen, which runs along the top of the line
  double advance = 0;
};

struct FontArt {
  std::string name;
  int density = 1;
  double line_height = 0;
  std::vector<GlyphArt> glyphs;
};

// Pictures that the game needs at the same time, and so loads together.
class Atlas {
 public:
  using Painter = std::function<void(Canvas& canvas, int frame)>;

  explicit Atlas(std::filesystem::path sheets) : sheets_(std::move(sheets)) {}

  // Frames are painted side by side on several threads.
  void add_sprite(const SpriteInfo& info, const Painter& paint);
  void add_mirror(std::string name, const std::string& of, std::optional<int> number = {});
  void add_mask(std::string name, const Mask& mask);
  void add_font(FontArt font) { fonts_.push_back(std::move(font)); }

  // Writes a picture for the artists' eyes; the game never sees it.
  void write_sheet(const std::string& name, const Image& sheet) const;

  const SpriteArt& sprite(const std::string& name) const;
  const std::vector<SpriteArt>& sprites() const { return sprites_; }
  const std::vector<FontArt>& fonts() const { return fonts_; }

 private:
  std::filesystem::path sheets_;
  std::vector<SpriteArt> sprites_;
  std::vector<FontArt> fonts_;
};

}  // namespace bake
