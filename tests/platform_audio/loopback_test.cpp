/*
 * Plays sounds through an AudioManager into a device that mixes to memory, and judges the mix by
 * its level and pitch. The fixture writes pure tones to a temporary folder, run() updates the
 * manager and advances the device in turn, and listen() runs on and measures what came out. Time
 * is counted in steps and not by a clock: 60 steps are one second of sound. The last tests turn to
 * the game's own sounds and to a machine without a sound card.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <thread>

#include <gmock/gmock.h>
#include <sndfile.hh>
#include <unistd.h>

#include "audio/audio_manager.h"
#include "harness/headless_game.h"
#include "platform/audio/loopback_audio.h"
#include "platform/audio/openal_audio.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kRate = LoopbackAudio::kRate;
constexpr double kLoud = 0.5;
constexpr double kSilence = 0.001;
constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
enum Asset { low, high };

// What a stretch of the mix sounds like, given that it is one tone.
struct Heard {
  // The samples alternate between left and right. A mix without samples has peak 0 and no usable
  // pitch, as the division is 0 / 0.
  explicit Heard(const std::vector<float>& mix) {
    int rises = 0;
    for (std::size_t i = 2; i < mix.size(); i += 2) {
      left = std::max<double>(left, std::abs(mix[i]));
      right = std::max<double>(right, std::abs(mix[i + 1]));
      // One rise through zero is one cycle. Both sides are added up, so that a tone on a single
      // side counts as well.
      rises += mix[i - 2] + mix[i - 1] <= 0 && mix[i] + mix[i + 1] > 0 ? 1 : 0;
    }
    // Two samples make a frame, so the mix lasts size / (2 * kRate) seconds. Over the 11 steps
    // that listen() judges by default, one rise more or less makes 60 / 11 = 5.5 hertz, which a
    // tolerance of 8 allows for.
    hertz = rises * 2.0 * kRate / static_cast<double>(mix.size());
  }
  double peak() const { return std::max(left, right); }

  double left = 0;
  double right = 0;
  double hertz = 0;
};

struct LoopbackTest : testing::Test {
  LoopbackTest() {
    create_directories(folder);
    assets[low] = {low, "low", write_tone("low.wav", kWav, 1, 440, 440), 1};
    assets[high] = {high, "high", write_tone("high.ogg", kOgg, 1, 1000, 1000), 1};
    manager.tonlyr_initialize();
  }
  ~LoopbackTest() override { remove_all(folder); }

  // The tone changes half way.
  fs::path write_tone(const char* name, int format, int seconds, double first_hertz, double second_hertz) {
    std::vector<double> tone(static_cast<std::size_t>(seconds) * kRate);
    for (std::size_t i = 0; i < tone.size(); ++i) {
      const double hertz = i < tone.size() / 2 ? first_hertz : second_hertz;
      // The change comes after whole cycles of both tones: 2 seconds hold 600 at 300 hertz and
      // 1200 at 600, so the wave has no jump.
      tone[i] = kLoud * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate);
    }
    // The temporary handle closes the file at the end of the statement, so it is complete on
    // return.
    SndfileHandle((folder / name).string(), SFM_WRITE, format, 1, kRate).write(tone.data(), std::ssize(tone));
    return folder / name;
  }

  void run(int steps) {
    for (int i = 0; i < steps; ++i) {
      manager.update();
      device.advance(1.0 / 60);
    }
  }

  // The first step is not judged: OpenAL smooths a change over.
  Heard listen(int steps = 12) {
    run(1);
    // Drops the first step together with whatever earlier runs left in the mix.
    device.take_mix();
    run(steps - 1);
    return Heard(device.take_mix());
  }

  fs::path folder = fs::temp_directory_path() / ("korvath_sounds_" + std::to_string(getpid()));
  std::map<int, SoundAsset> assets;
  // Built while assets is still empty. The constructor and the tests fill the map later, so the
  // device has to look at the map itself and not at a copy.
  LoopbackAudio device{assets};
  FakeSystem system;
  Random random{1};
  AudioManager manager{device, system, random};
};

TEST_F(LoopbackTest, ASoundIsHeardAtFullLevelOnBothSidesUntilItEnds) {
  manager.tonlyr_load("tone", low);
  EXPECT_LT(listen().peak(), kSilence);
  manager.tonlyr_play("tone");
  // 59 steps stop just short of the tone's full second; the two that follow carry it past the end.
  const Heard heard = listen(59);
  EXPECT_NEAR(heard.left, kLoud, 0.01);
  EXPECT_NEAR(heard.right, kLoud, 0.01);
  EXPECT_NEAR(heard.hertz, 440, 3);
  EXPECT_TRUE(manager.tonlyr_is_playing("tone"));
  run(2);
  EXPECT_LT(listen().peak(), kSilence);
  EXPECT_FALSE(manager.tonlyr_is_playing("tone"));
}

TEST_F(LoopbackTest, ALoopGoesOnAndFollowsVolumeFadeAndPitch) {
  manager.tonlyr_load("tone", low);
  manager.tonlyr_play("tone", true);
  run(200);
  manager.tonlyr_set_volume("tone", 0.5);
  manager.tonlyr_set_pitch("tone", 1.5);
  const Heard changed = listen();
  EXPECT_NEAR(changed.peak(), kLoud / 2, 0.01);
  EXPECT_NEAR(changed.hertz, 660, 8);

  manager.tonlyr_set_volume("tone", 0, 60);
  run(30);
  // Half way through the fade from 0.5 the volume is 0.25. Only one step is judged, since the
  // level keeps falling.
  EXPECT_NEAR(listen(2).peak(), kLoud / 4, 0.01);
  run(30);
  EXPECT_LT(listen().peak(), kSilence);
}

TEST_F(LoopbackTest, PauseResumeSeekAndStopActOnAssetsAndStreamsAlike) {
  const fs::path file = write_tone("two.wav", kWav, 4, 300, 600);
  assets[7] = {7, "two", file, 4};
  manager.tonlyr_load("asset", 7);
  manager.tonlyr_load("stream", file);
  for (const char* name : {"asset", "stream"}) {
    SCOPED_TRACE(name);
    manager.tonlyr_play(name);
    run(60);
    manager.tonlyr_pause(name);
    // A pause of five seconds, longer than the file; the position afterwards is still the second
    // played before it plus the half second after it.
    EXPECT_LT(listen(300).peak(), kSilence);
    manager.tonlyr_resume(name);
    EXPECT_NEAR(listen(30).hertz, 300, 8);
    EXPECT_NEAR(manager.tonlyr_get_track_position(name), 1.5, 0.001);

    manager.tonlyr_pause(name);
    manager.tonlyr_set_track_position(name, 3);
    EXPECT_LT(listen().peak(), kSilence);
    manager.tonlyr_resume(name);
    EXPECT_NEAR(listen(30).hertz, 600, 8);
    manager.tonlyr_restore_all();  // must not restart what is running
    EXPECT_NEAR(manager.tonlyr_get_track_position(name), 3.5, 0.001);

    manager.tonlyr_stop(name);
    EXPECT_LT(listen().peak(), kSilence);
    EXPECT_EQ(manager.tonlyr_get_track_position(name), 0);
  }
}

TEST_F(LoopbackTest, AStreamPlaysToItsEndOrRoundAndRound) {
  manager.tonlyr_load("music", write_tone("music.ogg", kOgg, 4, 300, 600));
  EXPECT_EQ(manager.tonlyr_get_track_duration("music"), 4);
  manager.tonlyr_play("music");
  EXPECT_NEAR(listen(120).hertz, 300, 2);
  EXPECT_NEAR(listen(119).hertz, 600, 2);
  EXPECT_TRUE(manager.tonlyr_is_playing("music"));
  run(2);
  EXPECT_LT(listen().peak(), kSilence);
  EXPECT_FALSE(manager.tonlyr_is_playing("music"));

  manager.tonlyr_play("music", true);
  // Eight seconds are two whole rounds, so the next second is the first of the file again.
  run(480);
  EXPECT_NEAR(listen(60).hertz, 300, 3);
  EXPECT_NEAR(manager.tonlyr_get_track_position("music"), 1, 0.001);
  device.advance(3);  // a stall, in which it runs dry
  EXPECT_GT(listen().peak(), kLoud / 2);
  manager.tonlyr_unload("music");
  EXPECT_LT(listen().peak(), kSilence);
}

TEST_F(LoopbackTest, DistanceDirectionAndSpeedAreHeard) {
  manager.tonlyr_load("tone", low);
  // Full level up to 50, falling evenly to nothing at 150: at 100 it is 1 - 50 / 100 = 0.5.
  manager.tonlyr_set_falloff("tone", 50, 150, 1);
  manager.tonlyr_set_position("tone", 50, 0, 0);
  manager.tonlyr_play("tone", true);
  const Heard near = listen();
  EXPECT_GT(near.right, 4 * near.left);
  EXPECT_NEAR(near.right, kLoud, 0.01);

  manager.tonlyr_set_position("tone", 100, 0, 0);
  EXPECT_NEAR(listen().right, near.right / 2, 0.01);
  manager.tonlyr_listener_set_position(-50, 0, 0);
  run(1);
  EXPECT_LT(listen().peak(), kSilence);
  manager.tonlyr_listener_set_position(50, 0, 0);
  // Facing the other way puts the sound on the left.
  manager.tonlyr_listener_set_orientation(0, 0, 1, 0, 1, 0);
  EXPECT_NEAR(listen().left, near.right, 0.01);

  manager.tonlyr_listener_reset();
  manager.tonlyr_set_velocity("tone", 34.33, 0, 0);  // away, at a tenth of the speed of sound
  // Moving away at a tenth of the speed of sound divides the pitch by 1 + 0.1, which gives 400
  // hertz.
  EXPECT_NEAR(listen(60).hertz, 440 / 1.1, 3);
}

TEST_F(LoopbackTest, AFlurryOfHitsDoesNotClip) {
  manager.tonlyr_load("hit", low);
  // Twelve equal tones in step would add up to a peak of 6.
  for (int i = 0; i < 12; ++i) manager.tonlyr_play("hit");
  run(30);
  // Judged from the start of the mix, unlike in listen(), so the onset counts too.
  const double peak = Heard(device.take_mix()).peak();
  EXPECT_GT(peak, kLoud);
  EXPECT_LE(peak, 1.0001);
}

TEST_F(LoopbackTest, TheLowestPriorityGivesWayWhenTheChannelsRunOut) {
  manager.tonlyr_load("minor", low, "", 1);
  manager.tonlyr_load("major", high, "", 2);
  manager.tonlyr_set_channel_number(1);
  for (const char* name : {"minor", "major", "minor"}) manager.tonlyr_play(name);
  EXPECT_NEAR(listen().hertz, 1000, 8);
  EXPECT_FALSE(manager.tonlyr_is_playing("minor"));
}

TEST_F(LoopbackTest, AGroupLoadsInTheBackgroundAndLeavesSharedAssetsWhenItGoes) {
  manager.tonlyr_load("kept", low);
  manager.tonlyr_load("shared", low, "", 0, 3);
  manager.tonlyr_load("own", high, "", 0, 4);
  // A sound in a group of its own isn't ready at once, and until then playing it is refused.
  EXPECT_EQ(manager.tonlyr_play("own"), AudioManager::kRefused);
  for (int tries = 0; tries < 10'000 && !manager.tonlyr_is_loaded("own"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    device.advance(0);
  }
  manager.tonlyr_play("own");
  EXPECT_NEAR(listen().hertz, 1000, 8);

  manager.tonlyr_group_unload(3);
  manager.tonlyr_group_unload(4);
  EXPECT_FALSE(manager.tonlyr_group_is_loaded(4));
  // Without its file the sound can only come from data that is still loaded.
  remove(assets[low].file);
  manager.tonlyr_play("kept");
  EXPECT_NEAR(listen().hertz, 440, 8);
}

TEST_F(LoopbackTest, ADamagedFileIsRefusedAndAddsNoRow) {
  for (const Asset asset : {low, high}) {
    const fs::path& file = assets[asset].file;
    // The sizes fall, because resize_file() would pad a file with zeros to make it longer.
    for (const auto size : {file_size(file) * 9 / 10, std::uintmax_t{30}, std::uintmax_t{0}}) {
      resize_file(file, size);
      EXPECT_THAT([&] { manager.tonlyr_load("cut", asset); },
                  ThrowsMessage<DataError>(HasSubstr(file.string())));
    }
  }
  // A file given by its path is refused through the return value, where a damaged asset throws.
  std::ofstream(folder / "words.ogg") << "no sound at all";
  EXPECT_EQ(manager.tonlyr_load("words", folder / "words.ogg"), AudioManager::kRefused);
  EXPECT_EQ(manager.tonlyr_load("absent", folder / "absent.ogg"), AudioManager::kRefused);
  EXPECT_EQ(manager.tonlyr_count(), 0);
}

TEST_F(LoopbackTest, AGameIsHeardAtItsVolumeSettingAndNotThroughAnothersDevice) {
  LoopbackAudio other(assets);
  HeadlessGame headless({.audio = &other});
  headless.game.sound().load("sfx", low, "SFX Player");
  headless.game.sound().play("sfx");
  // listen() advances the fixture's own device, while the game plays into the other.
  EXPECT_LT(listen().peak(), kSilence);
  headless.step(10);
  EXPECT_NEAR(Heard(other.take_mix()).peak(), 0.75 * kLoud, 0.01);
}

TEST(OpenAlAudio, EverySoundOfTheGameCanBeDecoded) {
  LoopbackAudio device(built_catalogue().sounds());
  device.advance(0);  // hands the long ones to the background
  for (const auto& [number, sound] : built_catalogue().sounds()) {
    EXPECT_NO_THROW(device.add_asset(number, kDefaultGroup)) << sound.name;
  }
}

// In a process of its own, because OpenAL chooses its drivers only once.
TEST(OpenAlAudioDeathTest, WithoutASoundCardOneLineSaysSoAndSoundsStillTakeTheirTime) {
  // Starts the program anew for the child instead of only forking it, so OpenAL has not been set
  // up there yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto play_without_card = [] {
    setenv("ALSOFT_DRIVERS", "none", 1);
    const std::map<int, SoundAsset> assets{{0, {.seconds = 1}}};
    FakeSystem system;
    const auto device = open_audio(assets, system);
    const PlaybackId playback = device->play(0, device->create_emitter(), false, 0);
    device->advance(0.5);
    // Exit code 0 takes both a single report and a position that followed the half second.
    std::_Exit(system.reports.size() == 1 && device->track_position(playback) == 0.5 ? 0 : 1);
  };
  // The pattern demands that nothing be printed to the error output.
  EXPECT_EXIT(play_without_card(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace korvath
