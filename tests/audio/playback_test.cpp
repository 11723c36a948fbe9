/*
 * Follows sounds from start to end in steps of a sixtieth of a second, through pauses, suspension,
 * a channel limit and fades. Several checks compare the device's playbacks with the manager's
 * entries, which can disagree until the manager updates.
 */
#include "audio/audio_fixture.h"

namespace korvath {
namespace {

using PlaybackTest = AudioTest;

TEST_F(PlaybackTest, ASoundPlaysForItsLengthDividedByItsPitch) {
  // Steps are seconds times 60 divided by pitch: 0.5 s gives 30, and 1 s at pitch 0.5 gives 120.
  // The click lasts less than a step and is gone after one.
  const std::tuple<Asset, double, int> cases[] = {
      {half_second, 1, 30}, {second, 2, 30}, {second, 0.5, 120}, {click, 1, 1}};
  for (const auto& [asset, pitch, steps] : cases) {
    manager.tonlyr_load("a", asset);
    manager.tonlyr_set_pitch("a", pitch);
    manager.tonlyr_play("a");
    run(steps - 1);
    EXPECT_TRUE(manager.tonlyr_is_playing("a")) << steps;
    run();
    EXPECT_FALSE(manager.tonlyr_is_playing("a")) << steps;
    manager.tonlyr_unload("a");
  }
}

TEST_F(PlaybackTest, StartingAgainIsNotMistakenForTheEnd) {
  manager.tonlyr_load("a", second);
  const PlaybackId first = manager.tonlyr_play("a");
  run(10);
  manager.tonlyr_play("a");
  // No time passes before this update, so the new playback cannot have ended; the first one runs
  // on beside it.
  manager.update();
  EXPECT_TRUE(manager.tonlyr_is_playing("a"));
  EXPECT_FALSE(device.is_over(first));
}

TEST_F(PlaybackTest, PausesAndStopsReachEveryNameOfAnAsset) {
  manager.tonlyr_load("mine", half_second);
  manager.tonlyr_load("theirs", half_second);
  manager.tonlyr_play("theirs", true);
  // 66 steps are 1.1 s, which leaves the half-second loop at 0.1 s. Pausing "mine" freezes that
  // playback too, and the six steps after the resume bring it to 0.2 s.
  run(66);
  manager.tonlyr_pause("mine");
  run(100);
  // The entry that was paused is the one to resume, although both names share the asset.
  EXPECT_FALSE(manager.tonlyr_resume("theirs"));
  EXPECT_TRUE(manager.tonlyr_resume("mine"));
  run(6);
  EXPECT_NEAR(manager.tonlyr_get_track_position("theirs"), 0.2, 1e-9);
  manager.tonlyr_stop("mine");
  run();
  EXPECT_FALSE(manager.tonlyr_is_playing("theirs"));
}

TEST_F(PlaybackTest, APausedEntryPlaysButItsEndGoesUnnoticedUntilItIsResumed) {
  manager.tonlyr_load("a", half_second);
  manager.tonlyr_pause_all();
  const PlaybackId playback = manager.tonlyr_play("a");
  run(60);
  EXPECT_TRUE(device.is_over(playback));
  EXPECT_TRUE(manager.tonlyr_is_playing("a"));
  manager.tonlyr_resume_all();
  run();
  EXPECT_FALSE(manager.tonlyr_is_playing("a"));
}

TEST_F(PlaybackTest, SuspendingAndRestoringLeavePausedSoundsAlone) {
  manager.tonlyr_load("running", second);
  manager.tonlyr_load("paused", half_second);
  for (const char* name : {"running", "paused"}) manager.tonlyr_play(name);
  manager.tonlyr_pause("paused");
  manager.tonlyr_suspend_all();
  run(100);
  EXPECT_TRUE(manager.tonlyr_is_suspended("running") && manager.tonlyr_is_playing("running"));
  EXPECT_FALSE(manager.tonlyr_is_suspended("paused"));
  manager.tonlyr_restore_all();
  run(6);
  EXPECT_DOUBLE_EQ(manager.tonlyr_get_track_position("running"), 0.1);
  EXPECT_EQ(manager.tonlyr_get_track_position("paused"), 0);
}

TEST_F(PlaybackTest, TheOldestOfTheLowestPriorityGivesWay) {
  manager.tonlyr_load("major", second, "", 2);
  manager.tonlyr_load("minor", second, "", 1);
  manager.tonlyr_set_channel_number(2);
  // The third start needs one of two channels. The major sound is older but outranks the minor
  // ones, so the first minor playback ends.
  const PlaybackId playbacks[] = {manager.tonlyr_play("major"), manager.tonlyr_play("minor"),
                                  manager.tonlyr_play("minor")};
  for (const int i : {0, 1, 2}) EXPECT_EQ(device.is_over(playbacks[i]), i == 1);
}

TEST_F(PlaybackTest, AFadeFollowsItsCurveAndOverridesWhatIsSetMeanwhile) {
  manager.tonlyr_load("a", second);
  manager.tonlyr_set_volume_all(0, 4);
  manager.tonlyr_set_pitch_all(3, 4, [](double time, double start, double change, double duration) {
    return start + change * time / duration;
  });
  // The first step shows the start value, so a fade of 4 steps needs five. The volume follows the
  // default curve, the pitch the straight line given above: 1 + 2 * 1 / 4 = 1.5 in the second
  // step. The 0.9 set before each step holds in the sixth, when the fade is over.
  const std::pair<double, double> expected[] = {{1, 1},         {0.84375, 1.5}, {0.5, 2},
                                                {0.15625, 2.5}, {0, 3},         {0.9, 3}};
  for (const auto& [volume, pitch] : expected) {
    manager.tonlyr_set_volume("a", 0.9);
    run();
    EXPECT_EQ(manager.tonlyr_get_volume("a"), volume);
    EXPECT_EQ(manager.tonlyr_get_pitch("a"), pitch);
  }
}

TEST_F(PlaybackTest, AFadeToThePresentValueWaitsAndALongOneArrives) {
  manager.tonlyr_load("a", second);
  manager.tonlyr_set_volume("a", 1, 4);
  // Ten steps do not use up this fade of 4, as the value already equals the target; it is still
  // there to override the 0.2 set next.
  run(10);
  manager.tonlyr_set_volume("a", 0.2);
  run();
  EXPECT_EQ(manager.tonlyr_get_volume("a"), 1);

  manager.tonlyr_set_volume("a", 0.1, 3600);
  // One step more than the fade's length, for the start value.
  run(3601);
  EXPECT_EQ(manager.tonlyr_get_volume("a"), 0.1);
}

}  // namespace
}  // namespace korvath
