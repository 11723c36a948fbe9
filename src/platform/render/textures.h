#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/catalogue.h"
#include "engine/draw_list.h"
#include "platform/render/gl.h"

namespace korvath {

// The first texel of every texture is white, so that a plain shape can share a draw call with any picture.
struct Texture {
  Size size;
  gl::Object object;
};

// Where a frame lies on a texture, in texels.
struct Picture {
  const Texture* texture = nullptr;
  Rect area;
};

// The catalogue's pages as textures, loaded when they are wanted. The pages of an atlas are stacked into one
// texture as far as the device allows, so that going from one to another costs no draw call.
class Textures {
 public:
  explicit Textures(const Catalogue& catalogue);

  // When the room's atlases are not those of the frame before, drops all others and loads what is missing.
  void prepare(const DrawList& list);
  // Loads the frame's texture if it has to. Like prepare(), it throws a DataError for a damaged page.
  Picture picture(const Frame& frame);
  const Texture& white() const { return white_; }

  bool is_loaded(std::string_view atlas) const;

 private:
  struct Stack {
    std::string_view atlas;
    Texture texture;
    bool named = false;  // by the room of the last frame
  };

  struct Place {
    std::size_t stack = 0;
    int top = 0;
  };

  template <class Predicate>
  void load_if(const Predicate& wanted);

  std::span<const Page> pages_;
  std::vector<Place> places_;  // of each page
  std::vector<Stack> stacks_;
  Texture white_;
};

}  // namespace korvath
