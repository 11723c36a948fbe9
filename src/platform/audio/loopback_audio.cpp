/*
 * Renders into memory as many frames as the elapsed time calls for, instead of leaving the pace to
 * a sound card.
 */
#include "platform/audio/loopback_audio.h"

#include <cmath>
#include <stdexcept>

namespace korvath {
namespace {

std::unique_ptr<AlContext> open_loopback() {
  std::unique_ptr<AlContext> context = AlContext::open_loopback(LoopbackAudio::kRate);
  if (!context) throw std::runtime_error("OpenAL has no loopback device");
  return context;
}

}  // namespace

LoopbackAudio::LoopbackAudio(const std::map<int, SoundAsset>& assets)
    : OpenAlDevice(open_loopback(), assets) {}

void LoopbackAudio::advance(double seconds) {
  frames_due_ += seconds * kRate;
  const long frames = std::max(std::lround(frames_due_), 0L);
  // A step of 1/64 second is 689.0625 frames: 689 are mixed and 0.0625 is carried over. After
  // rounding up, the remainder is negative and comes off the next step.
  frames_due_ -= static_cast<double>(frames);
  mix_.resize(mix_.size() + 2 * frames);
  context().render(std::span(mix_).last(2 * frames));
  // Comes after the mix, so that sounds which ended in it are released now.
  OpenAlDevice::advance(seconds);
}

}  // namespace korvath
