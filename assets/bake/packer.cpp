/*
 * Fits the cutouts of an atlas on as few texels of page as its trials find, then writes the pages
 * and describes them as JSON. lay_out drops blank cutouts, merges equal pictures, picks a plan and
 * copies the texels; the describe functions then look up where each cutout went. Plans and layouts
 * are keyed by the addresses of the atlas's own images and cutouts, so the atlas must stay
 * unchanged until pack returns.
 */
#include "bake/packer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/page_space.h"
#include "bake/parallel.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr int kPageSide = 2048;  // what every phone can hold in one texture
constexpr int kPageWidthStep = 64;
// Texels on each side of a picture, so it adds two to the width and two to the height.
constexpr int kBorder = 1;

struct Place {
  int page = 0;
  int x = 0;
  int y = 0;
};

using Images = std::vector<const Image*>;

// One way of fitting pictures on pages.
struct Plan {
  std::vector<PageSpace> pages;
  std::map<const Image*, Place> places;

  // The game stacks an atlas's pages in one texture.
  int texels() const {
    int width = 0;
    int height = 0;
    for (const PageSpace& page : pages) {
      width = std::max(width, page.used().width);
      height += page.used().height;
    }
    return width * height;
  }
};

struct Layout {
  std::vector<Image> pages;
  std::map<const Cutout*, Place> places;
};

std::vector<const Cutout*> painted_cutouts(const Atlas& atlas) {
  std::vector<const Cutout*> cutouts;
  for (const SpriteArt& sprite : atlas.sprites()) {
    for (const Cutout& frame : sprite.frames) cutouts.push_back(&frame);
  }
  for (const FontArt& font : atlas.fonts()) {
    for (const GlyphArt& glyph : font.glyphs) cutouts.push_back(&glyph.cutout);
  }
  // Blank cutouts take no room; describe gives them a place of zeros instead.
  std::erase_if(cutouts, [](const Cutout* cutout) { return cutout->image.width() == 0; });
  return cutouts;
}

// On the first page that has room for the picture and its border, or else on a new one.
Place find_place(std::vector<PageSpace>& pages, const Image& image, int page_width) {
  const int width = image.width() + 2 * kBorder;
  const int height = image.height() + 2 * kBorder;
  // Without this test the loop below would never end, since every new page would refuse the
  // picture. The largest side that passes is 2046, as the border takes two.
  if (width > kPageSide || height > kPageSide) throw std::runtime_error("a picture is larger than a page");
  for (int page = 0;; ++page) {
    // A picture wider than the width being tried gets a page that is just wide enough: at 1024,
    // one of 1500 texels opens a page of 1502. A fresh page therefore has room, and the loop ends
    // there.
    if (page == std::ssize(pages)) pages.emplace_back(std::max(page_width, width), kPageSide);
    // The place is that of the picture itself, one texel inside the room taken for it.
    if (const auto room = pages[page].take(width, height))
      return {page, room->x + kBorder, room->y + kBorder};
  }
}

// No one order or width of page suits every atlas, so a number of them are tried.
Plan tightest_plan(Images images) {
  std::vector<Plan> plans;
  for (const double weight_of_width : {0.01, 0.3, 1.0, 100.0}) {
    // Largest first, with the weight deciding what large means. A picture 40 wide and 100 tall
    // scores 100.4 at weight 0.01 and goes before one 90 wide and 60 tall, at 60.9; at weight 1
    // they score 140 and 150 and change places. The sort is stable, so ties do not make the result
    // vary from bake to bake.
    std::ranges::stable_sort(images, std::greater{}, [&](const Image* image) {
      return image->height() + image->width() * weight_of_width;
    });
    for (int page_width = kPageSide; page_width >= kPageSide / 2; page_width -= kPageWidthStep) {
      Plan& plan = plans.emplace_back();
      for (const Image* image : images) plan.places[image] = find_place(plan.pages, *image, page_width);
    }
  }
  return *std::ranges::min_element(plans, {}, &Plan::texels);
}

// The border repeats the picture's edge, so that tiles meet without a seam when they are filtered.
void copy_with_border(const Image& image, Image& page, const Place& place) {
  for (int y = -kBorder; y < image.height() + kBorder; ++y) {
    for (int x = -kBorder; x < image.width() + kBorder; ++x) {
      page.at(place.x + x, place.y + y) =
          image.at(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
    }
  }
}

// Frames that are alike share their texels.
Layout lay_out(const Atlas& atlas) {
  Images distinct;
  std::map<const Cutout*, const Image*> shown_by;
  for (const Cutout* cutout : painted_cutouts(atlas)) {
    // Equality covers the size and every texel but not the offsets, so the same picture in two
    // positions is stored once.
    auto same = std::ranges::find_if(distinct, [&](const Image* image) { return *image == cutout->image; });
    if (same == distinct.end()) same = distinct.insert(same, &cutout->image);
    // Keeps the image's address and not the iterator, which a later insert may invalidate.
    shown_by[cutout] = *same;
  }
  const Plan plan = tightest_plan(distinct);

  Layout layout;
  // Pages shrink to what was used of them, borders included.
  for (const PageSpace& page : plan.pages) layout.pages.emplace_back(page.used().width, page.used().height);
  for (const auto& [image, place] : plan.places) copy_with_border(*image, layout.pages[place.page], place);
  for (const auto& [cutout, image] : shown_by) layout.places[cutout] = plan.places.at(image);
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
  // The origin moves to the other side with the flip: 10 from the left in a picture 48 wide
  // becomes 38.
  const int origin_x = mirrored ? format.width - format.origin_x : format.origin_x;
  // The last column and row belong to a mask, hence the -1: a picture 48 units wide with its
  // origin at 0 spans 0 to 47.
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

// Needs the pictures folder below `data` to exist already, since write_png throws if the file
// cannot be made.
json pack(const std::string& name, const Atlas& atlas, const std::filesystem::path& data) {
  const Layout layout = lay_out(atlas);
  // Names both the file written and the one listed, so the two cannot drift apart.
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
