/*
 * Plans where each catalogue page goes, then decodes and uploads pages as they are wanted. The
 * constructor needs a current OpenGL context for the white texture, but decodes no page: it
 * assigns each one a stack and a top row. prepare() drops and loads whole atlases when the named
 * ones change, picture() fills in a single stack on demand, and both load through load_if().
 * places_ runs parallel to pages_ and holds indices into stacks_, so neither may be reordered
 * after construction.
 */
#include "platform/render/textures.h"

#include <algorithm>
#include <future>
#include <map>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/render/high_color.h"

namespace korvath {
namespace {

constexpr Size kWhiteTexel{1, 1};
// Any higher, and single precision could no longer aim at the very centre of a texel.
constexpr int kHighestStack = 8192;

struct DecodedPage {
  Bitmap bitmap;
  int top = 0;  // on its texture
  bool fits_high_color = false;
};

// Runs on a worker thread, so it must make no OpenGL calls. The depth test comes after
// premultiplying because those are the values that get uploaded.
DecodedPage decode(const Page& page, int top) {
  Bitmap bitmap = read_page(page);
  premultiply(bitmap);
  const bool fits = fits_high_color(bitmap);
  return {std::move(bitmap), top, fits};
}

// A texture has one depth, so a single page that does not fit makes the whole stack true color. An
// empty list counts as fitting.
gl::Object make_stacked_texture(Size size, const std::vector<DecodedPage>& pages) {
  const gl::Depth depth = std::ranges::all_of(pages, &DecodedPage::fits_high_color) ? gl::Depth::high_color
                                                                                    : gl::Depth::true_color;
  gl::Object texture = gl::make_texture(size, depth);
  Bitmap white(kWhiteTexel);
  white.at(0, 0) = {255, 255, 255, 255};
  gl::upload(white, 0, depth);
  for (const DecodedPage& page : pages) gl::upload(page.bitmap, page.top, depth);
  return texture;
}

// Left to itself, the C library would hold on to tens of megabytes of decoded pages after they are freed.
void have_large_blocks_returned_to_the_system() {
#ifdef __GLIBC__
  // Setting the threshold also stops glibc from raising it by itself as large blocks are freed.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

template <class Names>
bool contains(const Names& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Textures::Textures(const Catalogue& catalogue)
    : pages_(catalogue.pages()), white_{kWhiteTexel, make_stacked_texture(kWhiteTexel, {})} {
  have_large_blocks_returned_to_the_system();
  const int highest = std::min(gl::largest_texture_side(), kHighestStack);
  for (const Page& page : pages_) {
    const bool fits_on_last = !stacks_.empty() && stacks_.back().atlas == page.atlas &&
                              stacks_.back().texture.size.height + page.height <= highest;
    // Row 0 belongs to the white texel. With a limit of 8192, pages 2048 high get tops 1, 2049 and
    // 4097; a fourth would end at 8193, so it opens a new stack.
    if (!fits_on_last) stacks_.push_back({.atlas = page.atlas, .texture = {.size = kWhiteTexel}});
    Size& size = stacks_.back().texture.size;
    places_.push_back({stacks_.size() - 1, size.height});
    size = {std::max(size.width, page.width), size.height + page.height};
  }
}

// Decodes all the pages side by side. Only this thread may talk to OpenGL.
template <class Predicate>
void Textures::load_if(const Predicate& wanted) {
  std::map<Stack*, std::vector<std::future<DecodedPage>>> jobs;
  for (std::size_t page = 0; page < pages_.size(); ++page) {
    Stack& stack = stacks_[places_[page].stack];
    if (stack.texture.object || !wanted(stack)) continue;
    jobs[&stack].push_back(std::async(std::launch::async, decode, pages_[page], places_[page].top));
  }
  for (auto& [stack, its_jobs] : jobs) {
    std::vector<DecodedPage> pages;
    // get() rethrows what a decoder threw, and taking the jobs in order keeps the pages in order.
    for (auto& job : its_jobs) pages.push_back(job.get());
    stack->texture.object = make_stacked_texture(stack->texture.size, pages);
  }
}

void Textures::prepare(const DrawList& list) {
  bool changed = false;
  for (Stack& stack : stacks_) {
    const bool named = contains(list.atlases(), stack.atlas);
    // The exchange must run for every stack, which |= ensures and || would not.
    changed |= std::exchange(stack.named, named) != named;
  }
  if (!changed) return;

  for (Stack& stack : stacks_) {
    // Kept atlases are spared here but not loaded. Dropping comes first, so that old and new
    // textures overlap less in memory.
    if (!stack.named && !contains(list.kept_atlases(), stack.atlas)) stack.texture.object = {};
  }
  load_if([](const Stack& stack) { return stack.named; });
}

Picture Textures::picture(const Frame& frame) {
  const Place& place = places_[frame.page];
  const Stack& stack = stacks_[place.stack];
  if (!stack.texture.object) load_if([&](const Stack& other) { return &other == &stack; });
  return {&stack.texture, {1.0 * frame.x, 1.0 * place.top + frame.y, 1.0 * frame.width, 1.0 * frame.height}};
}

bool Textures::is_loaded(std::string_view atlas) const {
  return std::ranges::any_of(
      stacks_, [&](const Stack& stack) { return stack.atlas == atlas && stack.texture.object; });
}

}  // namespace korvath
