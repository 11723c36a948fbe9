#pragma once

#include "bake/image.h"
#include "fighters/paint/geometry.h"
#include "fighters/paint/palette.h"

namespace bake::fighters {

struct Paint {
  Material material = Material::none;
  Tone tone = Tone::base;

  bool operator==(const Paint&) const = default;
};

// An oversized picture that records materials and tones in place of colours, so that nothing ever blends.
class Plate {
 public:
  static constexpr int kSamples = 3;  // to each side of a texel

  // Keeps all painting inside a shape for as long as it lives.
  class Stencil {
   public:
    Stencil(Plate& plate, const Path& shape);
    ~Stencil();
    Stencil(const Stencil&) = delete;
    Stencil& operator=(const Stencil&) = delete;

   private:
    cairo_t* cairo_;
  };

  explicit Plate(const Format& format);

  void fill(const Path& shape, Paint paint);
  void line(const Path& path, Paint paint, double width);
  // Puts whatever is there into its shade tone, unless it is darker already.
  void darken(const Path& shape);

  Paint sample(int x, int y) const {
    const std::uint32_t code = samples_->at(x, y);
    return {static_cast<Material>(code >> 16 & 0xff), static_cast<Tone>(code >> 8 & 0xff)};
  }

 private:
  Canvas canvas_;
  const Image* samples_ = &canvas_.image();
};

}  // namespace bake::fighters
