/*
 * Gives the audio tests a manager on a silent device with three assets of known length, where time
 * passes when a test calls run.
 */
#pragma once

#include <gmock/gmock.h>

#include "audio/audio_manager.h"
#include "engine/silent_audio.h"
#include "harness/fake_devices.h"

namespace korvath {

struct AudioTest : testing::Test {
  enum Asset { click, half_second, second };

  void run(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      // The device goes first, so the manager notices a sound's end within the step in which it
      // ends.
      device.advance(1.0 / 60);
      manager.update();
    }
  }

  Names names() const {
    Names all;
    for (int row = 0; row < manager.tonlyr_count(); ++row) all.push_back(manager.tonlyr_get_name(row));
    return all;
  }

  static std::optional<double> measure(const std::filesystem::path& file) {
    return file == "music.ogg" ? std::optional(3.0) : std::nullopt;
  }

  // Members are built in this order, and the device and manager take the ones above them.
  std::map<int, SoundAsset> assets{{click, {.name = "click", .seconds = 0.001}},
                                   {half_second, {.name = "half_second", .seconds = 0.5}},
                                   {second, {.name = "second", .seconds = 1}}};
  SilentAudio device{assets, measure};
  FakeSystem system;
  Random random{1};
  AudioManager manager{device, system, random};
};

}  // namespace korvath
