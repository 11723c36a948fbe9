#include "bake/packer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/parallel.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr int kPageSide = 2048;  // what every phone can hold in one texture
constexpr int kBorder = 1;

struct Place {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct Layout {
  std::vector<Image> pages;
  std::map<const Cutout*, Place> places;
};

std::vector<const Cutout*> tallest_first(const Atlas& atlas) {
  std::vector<const Cutout*> cutouts;
  for (const SpriteArt& sprite : atlas.sprites()) {
    for (const Cutout& frame : sprite.frames) cutouts.push_back(&frame);
  }
  for (const FontArt& font : atlas.fonts()) {
    for (const GlyphArt& glyph : font.glyphs) cutouts.push_back(&glyph.cutout);
  }
  std::erase_if(cutouts, [](const Cutout* cutout) { return cutout->image.width() == 0; });
  std::ranges::stable_sort(cutouts, std::greater{}, [](const Cutout* cutout) {
    return std::pair(cutout->image.height(), cutout->image.width());
  });
  return cutouts;
}

// Rows of pictures, each as high as the first one put into it.
class Shelves {
 public:
  Place take(int width, int height) {
    if (width > kPageSide || height > kPageSide) throw std::runtime_error("a picture is larger than a page");
    auto shelf = std::ranges::find_if(ends_, [&](const Place& end) { return end.x + width <= kPageSide; });
    if (shelf == ends_.end()) shelf = ends_.insert(shelf, open_shelf(height));
    const Place place = *shelf;
    shelf->x += width;
    pages_[place.page].width = std::max(pages_[place.page].width, shelf->x);
    return place;
  }

  const std::vector<TexelRect>& pages() const { return pages_; }

 private:
  Place open_shelf(int height) {
    auto page =
        std::ranges::find_if(pages_, [&](const TexelRect& p) { return p.height + height <= kPageSide; });
    if (page == pages_.end()) page = pages_.emplace(page);
    const Place start{static_cast<int>(page - pages_.begin()), 0, page->height};
    page->height += height;
    return start;
  }

  std::vector<Place> ends_;
  std::vector<TexelRect> pages_;
};

// The border repeats the picture's edge, so that tiles meet without a seam when they are filtered.
void copy_with_border(const Image& image, Image& page, const Place& place) {
  for (int y = -kBorder; y < image.height() + kBorder; ++y) {
    for (int x = -kBorder; x < image.width() + kBorder; ++x) {
      page.at(place.x + x, place.y + y) =
          image.at(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
    }
  }
}

Layout lay_out(const Atlas& atlas) {
  Layout layout;
  Shelves shelves;
  std::vector<const Cutout*> distinct;
  for (const Cutout* cutout : tallest_first(atlas)) {
    const auto same =
        std::ranges::find_if(distinct, [&](const Cutout* c) { return c->image == cutout->image; });
    if (same != distinct.end()) {
      layout.places[cutout] = layout.places[*same];
      continue;
    }
    const Place corner =
        shelves.take(cutout->image.width() + 2 * kBorder, cutout->image.height() + 2 * kBorder);
    layout.places[cutout] = {corner.page, corner.x + kBorder, corner.y + kBorder};
    distinct.push_back(cutout);
  }
  for (const TexelRect& size : shelves.pages()) layout.pages.emplace_back(size.width, size.height);
  for (const Cutout* cutout : distinct) {
    const Place& place = layout.places[cutout];
    copy_with_border(cutout->image, layout.pages[place.page], place);
  }
  return layout;
}

// [page, x, y, width, height, offset x, offset y], in texels.
json describe(const Cutout& cutout, const Layout& layout) {
  const auto found = layout.places.find(&cutout);
  const Place place = found == layout.places.end() ? Place{} : found->second;
  return {place.page,      place.x,        place.y, cutout.image.width(), cutout.image.height(),
          cutout.offset_x, cutout.offset_y};
}

json describe(const SpriteArt& sprite, const Atlas& atlas, const Layout& layout) {
  const bool mirrored = !sprite.mirror_of.empty();
  const Format& format = sprite.info.format;
  const int origin_x = mirrored ? format.width - format.origin_x : format.origin_x;
  const Mask mask = sprite.info.mask.value_or(
      Mask{-origin_x, -format.origin_y, format.width - origin_x - 1, format.height - format.origin_y - 1});
  json entry = {{"name", sprite.info.name},
                {"size", {format.width, format.height}},
                {"origin", {origin_x, format.origin_y}},
                {"density", format.density},
                {"mask", {mask.left, mask.top, mask.right, mask.bottom}},
                {"frames", json::array()}};
  if (sprite.info.number) entry["number"] = *sprite.info.number;
  if (mirrored) entry["mirror_of"] = atlas.sprite(sprite.mirror_of).info.name;
  for (const Cutout& frame : sprite.frames) entry["frames"].push_back(describe(frame, layout));
  return entry;
}

json describe(const FontArt& font, const Layout& layout) {
  json glyphs = json::array();
  for (const GlyphArt& glyph : font.glyphs) {
    glyphs.push_back({{"code", static_cast<int>(glyph.code)},
                      {"advance", glyph.advance},
                      {"frame", describe(glyph.cutout, layout)}});
  }
  return {
      {"name", font.name}, {"density", font.density}, {"line_height", font.line_height}, {"glyphs", glyphs}};
}

}  // namespace

json pack(const std::string& name, const Atlas& atlas, const std::filesystem::path& data) {
  const Layout layout = lay_out(atlas);
  const auto file_of = [&](int page) { return fmt::format("pictures/{}_{}.png", name, page); };
  const int page_count = static_cast<int>(layout.pages.size());
  parallel_for(page_count, [&](int page) { layout.pages[page].write_png(data / file_of(page)); });

  json entry = {
      {"name", name}, {"pages", json::array()}, {"sprites", json::array()}, {"fonts", json::array()}};
  for (int page = 0; page < page_count; ++page) {
    const Image& image = layout.pages[page];
    entry["pages"].push_back({{"file", file_of(page)}, {"size", {image.width(), image.height()}}});
  }
  for (const SpriteArt& sprite : atlas.sprites()) entry["sprites"].push_back(describe(sprite, atlas, layout));
  for (const FontArt& font : atlas.fonts()) entry["fonts"].push_back(describe(font, layout));
  return entry;
}

}  // namespace bake
