/*
 * Turns each square of 3 by 3 plate samples into one texel. It picks a material and tone for the
 * square, writes that exact palette colour, and afterwards inks the solid texels that touch a
 * clear one. A texel with too little cover is not written, so whatever the image held there stays.
 */
#include "fighters/paint/print.h"

#include <algorithm>
#include <limits>
#include <span>

namespace bake::fighters {
namespace {

constexpr int kSamplesPerTexel = Plate::kSamples * Plate::kSamples;
// How much worse an in-between tone counts than one that was painted there. More is crisper, less is
// smoother.
constexpr double kUnpaintedHandicap = 1.6;

using Channels = std::array<double, 3>;

Channels channels(Colour colour) {
  return {1.0 * (colour >> 16), 1.0 * (colour >> 8 & 0xff), 1.0 * (colour & 0xff)};
}

double difference(const Channels& a, const Channels& b) {
  constexpr Channels kWeights = {3, 5, 2};
  double sum = 0;
  for (int i = 0; i < 3; ++i) sum += kWeights[i] * (a[i] - b[i]) * (a[i] - b[i]);
  return sum;
}

Channels average(std::span<const Paint> samples, const Palette& palette) {
  Channels mean{};
  for (const Paint& sample : samples) {
    const Channels colour = channels(palette.colour(sample.material, sample.tone));
    for (int i = 0; i < 3; ++i) mean[i] += colour[i] / static_cast<double>(samples.size());
  }
  return mean;
}

// Smooths an edge as a pixel artist does: with a darker tone of one of the materials that meet there.
Paint best_match(std::span<const Paint> samples, const Palette& palette) {
  // The list must not be empty; texel_paint passes at least five samples.
  if (std::ranges::count(samples, samples[0]) == std::ssize(samples)) return samples[0];
  const Channels mean = average(samples, palette);
  Paint best;
  double least = std::numeric_limits<double>::max();
  for (const Paint& sample : samples) {
    // Tries the sample's own tone and the darker ones. The handicap multiplies a squared error: an
    // unpainted tone at 100 counts as 160 and loses to a painted one at 150.
    for (int darker = static_cast<int>(sample.tone); darker < kTones; ++darker) {
      const Tone tone = static_cast<Tone>(darker);
      const double error = difference(mean, channels(palette.colour(sample.material, tone))) *
                           (tone == sample.tone ? 1 : kUnpaintedHandicap);
      if (error >= least) continue;
      least = error;
      best = {sample.material, tone};
    }
  }
  return best;
}

Paint texel_paint(const Plate& plate, const Palette& palette, int x, int y) {
  std::array<Paint, kSamplesPerTexel> samples;
  std::size_t covered = 0;
  for (int row = 0; row < Plate::kSamples; ++row) {
    for (int column = 0; column < Plate::kSamples; ++column) {
      const Paint sample = plate.sample(x * Plate::kSamples + column, y * Plate::kSamples + row);
      if (sample.material != Material::none) samples[covered++] = sample;
    }
  }
  // More than half must be covered: five samples of nine are enough, while four leave the texel
  // clear.
  return 2 * covered > kSamplesPerTexel ? best_match({samples.data(), covered}, palette) : Paint{};
}

bool borders_on_nothing(const Image& image, int x, int y) {
  const auto clear = [&](int u, int v) {
    // Clamping turns a neighbour beyond the image into the texel itself, so a figure cut off by
    // the edge gets no ink there.
    return image.at(std::clamp(u, 0, image.width() - 1), std::clamp(v, 0, image.height() - 1)) == 0;
  };
  return clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1);
}

}  // namespace

void print(const Plate& plate, const Palette& palette, Image& image) {
  std::vector<std::pair<int, int>> solid;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Paint paint = texel_paint(plate, palette, x, y);
      if (paint.material == Material::none) continue;
      image.at(x, y) = kOpaque | palette.colour(paint.material, paint.tone);
      if (paint.material != Material::smear) solid.emplace_back(x, y);
    }
  }
  // Inking waits until all texels are painted, since those to the right and below would still look
  // clear. Ink is opaque and so makes no new borders. Smears are not inked, but they do count as
  // cover for their neighbours.
  for (const auto& [x, y] : solid) {
    if (borders_on_nothing(image, x, y)) image.at(x, y) = kOpaque | palette.colour(Material::ink, Tone::base);
  }
}

}  // namespace bake::fighters
