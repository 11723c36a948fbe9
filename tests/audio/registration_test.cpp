/*
 * Covers how sounds enter, leave and are copied within the manager's table, how a group loads and
 * unloads, and two list helpers that split a string and delete a row. Most failures show as return
 * values, such as -1 from a load or 0 from a copy, but an unknown asset number throws.
 */
#include "audio/audio_fixture.h"

namespace korvath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RegistrationTest = AudioTest;

TEST_F(RegistrationTest, TheFirstRegistrationOfANameHolds) {
  manager.tonlyr_class_create("SFX");
  manager.tonlyr_class_create("Player");
  // The unknown class and the empty piece between the two spaces are dropped, leaving "SFX" alone.
  EXPECT_EQ(manager.tonlyr_load("a", second, "Unknown  SFX"), 0);
  EXPECT_EQ(manager.tonlyr_load("a", click, "Player"), -1);
  EXPECT_EQ(manager.tonlyr_get_asset_name("a"), "second");
  EXPECT_THAT(manager.tonlyr_get_classes("a"), ElementsAre("SFX"));

  // The fixture knows no length for this file, so the load fails. Neither this nor the throwing
  // load below leaves an entry behind.
  EXPECT_EQ(manager.tonlyr_load("b", "absent.ogg"), -1);
  EXPECT_THROW(manager.tonlyr_load("c", 99), DataError);
  EXPECT_THAT(names(), ElementsAre("a"));
  EXPECT_THAT(system.reports, IsEmpty());
}

TEST_F(RegistrationTest, UnloadingClosesTheGapAndANumberFindsTheTopmostEntryOfItsAsset) {
  manager.tonlyr_load("a", click);
  for (const char* name : {"b", "c", "d"}) manager.tonlyr_load(name, second);
  const PlaybackId playback = manager.tonlyr_play("d");
  // The number stands for the first row with that asset, "b". The playback of "d" ends as well,
  // since stopping reaches the whole asset.
  EXPECT_TRUE(manager.tonlyr_unload(second));
  EXPECT_TRUE(device.is_over(playback));
  EXPECT_THAT(names(), ElementsAre("a", "c", "d"));
  EXPECT_EQ(manager.tonlyr_get_index("d"), 2);
  EXPECT_EQ(manager.tonlyr_get_index("b"), -1);
  EXPECT_EQ(manager.tonlyr_get_name(3) + manager.tonlyr_get_name(-1), "");
}

TEST_F(RegistrationTest, ACopyTakesValuesAndClassesButItsEmitterIsFresh) {
  manager.tonlyr_class_create("SFX");
  manager.tonlyr_load("a", second, "SFX SFX", 7);
  manager.tonlyr_set_pitch("a", 2);
  manager.tonlyr_set_volume("a", 0, 4);
  const PlaybackId playback = manager.tonlyr_play("a", true);
  EXPECT_EQ(manager.tonlyr_copy("a", "b"), 1);
  EXPECT_EQ(manager.tonlyr_copy("a", "b"), 0);
  // The copy takes over the playback number but not the playing state, nor the fade to 0: its
  // volume is still 1 after six steps.
  EXPECT_EQ(manager.tonlyr_get_channel("b"), playback);
  EXPECT_EQ(manager.tonlyr_get_priority("b"), 7);
  EXPECT_EQ(manager.tonlyr_get_pitch("b"), 2);
  EXPECT_EQ(manager.tonlyr_get_classes_number("b"), 2);
  EXPECT_FALSE(manager.tonlyr_is_playing("b") || manager.tonlyr_is_looping("b"));

  manager.tonlyr_play("b");
  run(6);
  EXPECT_EQ(manager.tonlyr_get_volume("b"), 1);
  // Six steps give 0.1 s, so the emitter runs at pitch 1 despite the stored 2. Setting 2 again
  // reaches it, and six more steps add 0.2 s.
  EXPECT_DOUBLE_EQ(manager.tonlyr_get_track_position("b"), 0.1);
  manager.tonlyr_set_pitch("b", 2);  // the stored value, but news to the emitter
  run(6);
  EXPECT_DOUBLE_EQ(manager.tonlyr_get_track_position("b"), 0.3);
}

TEST_F(RegistrationTest, AGroupPlaysOnceLoadedAndGoesWithItsLastSound) {
  for (const char* name : {"a", "b"}) manager.tonlyr_load(name, second, "", 0, 5);
  manager.tonlyr_load("stream", "music.ogg", "", 0, 5);
  manager.tonlyr_load("c", second, "", 0, 5);
  EXPECT_EQ(manager.tonlyr_play("a"), -1);
  EXPECT_FALSE(manager.tonlyr_is_playing("a"));
  // The group is not loaded until a step has passed.
  run();
  EXPECT_GT(manager.tonlyr_play("a"), 0);

  manager.tonlyr_unload("a");
  EXPECT_TRUE(manager.tonlyr_is_loaded("b"));
  // Unloading the group takes "b" and "c" but leaves the stream, which was loaded from a file and
  // not by asset number.
  EXPECT_TRUE(manager.tonlyr_group_unload(5));
  EXPECT_FALSE(manager.tonlyr_group_is_loaded(5));
  EXPECT_THAT(names(), ElementsAre("stream"));
  EXPECT_EQ(manager.tonlyr_copy("stream", "twin"), 0);
  EXPECT_TRUE(manager.tonlyr_group_unload(0));
  EXPECT_FALSE(manager.tonlyr_group_unload(0));
}

TEST(Lists, SplittingKeepsEmptyPieces) {
  EXPECT_THAT(tonlyr_string_split(",a,,b,"), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(tonlyr_string_split("a::b", "::"), ElementsAre("a", "b"));
  EXPECT_THAT(tonlyr_string_split("a b", ""), ElementsAre("a b"));
  EXPECT_THAT(tonlyr_string_split(""), ElementsAre(""));
}

TEST(Lists, ARowOutsideTheTableIsNotDeletedAndTheLastOneIsBlanked) {
  Names table{"a", "b"};
  EXPECT_FALSE(tonlyr_ds_grid_delete_y(table, 2) || tonlyr_ds_grid_delete_y(table, -1));
  EXPECT_TRUE(tonlyr_ds_grid_delete_y(table, 0));
  EXPECT_THAT(table, ElementsAre("b"));
  // The last row is blanked and the result is false, so the table keeps one row.
  EXPECT_FALSE(tonlyr_ds_grid_delete_y(table, 0));
  EXPECT_THAT(table, ElementsAre(""));
}

}  // namespace
}  // namespace korvath
