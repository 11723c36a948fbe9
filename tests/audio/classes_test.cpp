/*
 * Exercises audio classes, which list sounds by name, and the random pick that runs through a pool
 * without early repeats. The class tests start from one class holding two sounds and check
 * returned counts as well as effects. The pick tests draw long runs from a fixed seed.
 */
#include "audio/audio_fixture.h"

namespace korvath {
namespace {

using testing::ElementsAre;

struct ClassesTest : AudioTest {
  ClassesTest() {
    manager.tonlyr_class_create("SFX");
    manager.tonlyr_load("a", half_second, "SFX");
    manager.tonlyr_load("b", second, "SFX");
  }
};

TEST_F(ClassesTest, AClassReachesWhicheverSoundsBearItsNamesNow) {
  EXPECT_EQ(manager.tonlyr_class_set_volume("SFX", 0.5), 2);
  EXPECT_FALSE(manager.tonlyr_rename("b", "a"));
  // The class goes on listing "b" after the rename, so playing it counts two names yet leaves "c"
  // silent. A new sound loaded as "b", without a class of its own, is then reached through that
  // old listing.
  EXPECT_TRUE(manager.tonlyr_rename("b", "c"));
  EXPECT_EQ(manager.tonlyr_class_play("SFX"), 2);
  EXPECT_TRUE(manager.tonlyr_is_playing("a"));
  EXPECT_FALSE(manager.tonlyr_is_playing("c"));

  manager.tonlyr_unload("a");
  manager.tonlyr_load("b", click);
  manager.tonlyr_class_set_position("SFX", 1, 2, 3);
  EXPECT_EQ(manager.tonlyr_get_position_z("b"), 3);
  EXPECT_EQ(manager.tonlyr_get_position_z("c"), 0);
}

TEST_F(ClassesTest, AnEmptiedClassKeepsABlankRowUntilItIsFilledAgain) {
  EXPECT_TRUE(manager.tonlyr_class_remove_sound("a", "SFX"));
  EXPECT_FALSE(manager.tonlyr_class_remove_sound("a", "SFX"));
  EXPECT_TRUE(manager.tonlyr_class_remove_sound("b", "SFX"));
  EXPECT_EQ(manager.tonlyr_class_count_sounds("SFX"), 0);
  // The blank row counts as one name stopped though the class has no sounds; adding "b" then fills
  // row 0 instead of opening a second row.
  EXPECT_EQ(manager.tonlyr_class_stop("SFX"), 1);
  EXPECT_EQ(manager.tonlyr_class_resume("SFX"), 0);
  EXPECT_EQ(manager.tonlyr_class_add_sound("b", "SFX"), 0);
  EXPECT_EQ(manager.tonlyr_class_play_unique("SFX", PitchRange{2, 3}), "b");
  EXPECT_THAT(manager.tonlyr_get_pitch("b"), testing::AllOf(testing::Ge(2), testing::Lt(3)));
  manager.tonlyr_class_clear("SFX");
  EXPECT_FALSE(manager.tonlyr_class_play_unique("SFX"));
  EXPECT_THAT(manager.tonlyr_get_classes("b"), ElementsAre(""));
}

TEST_F(ClassesTest, ASecondClassOfTheSameNameIsHiddenUntilTheFirstIsDestroyed) {
  manager.tonlyr_class_create("SFX");
  // Two sounds stopped means that the lookup found the first class; once that is gone, the empty
  // second one answers with 0.
  EXPECT_EQ(manager.tonlyr_class_stop("SFX"), 2);
  manager.tonlyr_class_destroy("SFX");
  EXPECT_EQ(manager.tonlyr_class_count(), 1);
  EXPECT_EQ(manager.tonlyr_class_stop("SFX"), 0);
  EXPECT_FALSE(manager.tonlyr_class_play_unique("SFX"));
}

// One letter for each name.
std::string picks(std::string_view letters, int count) {
  Random random(1);
  Names pool;
  Names last;
  Names held;
  for (const char letter : letters) pool.emplace_back(1, letter);
  std::string picked;
  for (int i = 0; i < count; ++i) picked += tonlyr_ds_list_random_unique(random, pool, last, held);
  return picked;
}

TEST(NoRepeatPick, EachNameComesOnceInACycleWhoseEndIsHeldBackFromTheNextStart) {
  // Each case gives the pool, how many names from a cycle's end are held back, and the first
  // position at which one may return. With "abcdef", the last two names of a cycle stay out of
  // picks 0 to 2 of the next.
  const std::tuple<std::string_view, int, int> cases[] = {
      {"ab", 0, 0}, {"abc", 0, 0}, {"abcd", 1, 2}, {"abcde", 1, 3}, {"abcdef", 2, 3}, {"abcdefgh", 3, 4}};
  for (const auto& [pool, held, guarded] : cases) {
    const int size = static_cast<int>(pool.size());
    const std::string picked = picks(pool, 200 * size);
    bool came_right_after_the_guard = false;
    for (int start = size; start < 200 * size; start += size) {
      const std::string cycle = picked.substr(start, size);
      ASSERT_TRUE(std::ranges::is_permutation(cycle, pool));
      const auto first_repeat =
          cycle.find_first_of(picked.substr(start - std::max(held, 1), std::max(held, 1)));
      ASSERT_GE(first_repeat, guarded) << pool;
      // The bound must also be reached in some cycle, or a pick that holds names back for longer
      // would pass.
      came_right_after_the_guard |= std::cmp_equal(first_repeat, guarded);
    }
    EXPECT_TRUE(came_right_after_the_guard) << pool;
  }
}

TEST(NoRepeatPick, ANameListedTwiceDoesNotDryThePoolUp) {
  // An empty pick would add no letter, so 100 letters from 100 draws mean that none came back
  // empty.
  for (const char* pool : {"aa", "aab", "aaaa", "aabcde", "aabcdefg"})
    EXPECT_EQ(picks(pool, 100).size(), 100) << pool;
}

}  // namespace
}  // namespace korvath
