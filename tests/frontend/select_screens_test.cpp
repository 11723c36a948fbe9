/*
 * Checks the character select and the stage select by tapping their arrows and reading the drawn
 * previews and the game setup. Each test starts in the character select with tavik on both sides.
 * The choices stand in a row of random, tavik, veyl and ilvra that does not wrap round, so surplus
 * taps stay at its end.
 */
#include <set>

#include "frontend/screen_fixture.h"

namespace korvath {
namespace {

using testing::ElementsAre;

struct SelectScreensTest : ScreenTest {
  SelectScreensTest() { open(RoomId::rm_character_select); }

  // The two extra steps run once after the last tap, not after each one.
  void tap_arrow(Vec2 arrow, int times = 1) {
    for (int i = 0; i < times; ++i) app->tap(arrow);
    app->step(2);
  }

  // The names come in drawing order, the player's preview before the enemy's.
  std::vector<std::string> previews() {
    std::vector<std::string> names;
    for (const auto& preview : sprites("_idle_")) names.push_back(preview.sprite->name);
    return names;
  }

  static auto frame_of(const command::DrawSprite& one) { return one.frame - one.sprite->frames.data(); }
};

TEST_F(SelectScreensTest, TheChoicesShowOnTheStageSelectFromItsFirstFrameAndAreDroppedByBack) {
  tap_arrow(kNext.player);
  tap_arrow(kNext.enemy, 5);
  tap("Next");
  EXPECT_THAT(previews(), ElementsAre("spr_veyl_default_idle_left", "spr_ilvra_default_idle_right"));

  // The stage select has no fighter arrow here, so veyl must stay; in the character select this
  // tap would lead on to ilvra.
  tap_arrow(kNext.player);
  tap_arrow(kNextStage, 2);
  EXPECT_EQ(setup().characters.player.character_name, "veyl");
  EXPECT_EQ(setup().obj_var_stage, Stage::desert_night);
  EXPECT_EQ(sprites("bg_desert_night_moon").size(), 1U);
  tap_arrow(kPreviousStage, 2);
  EXPECT_EQ(setup().obj_var_stage, Stage::training_field);

  tap_arrow(kNextStage);
  tap("Back");
  // Back in the character select this point must do nothing, or the stage would no longer be the
  // training field.
  tap_arrow(kNextStage);
  EXPECT_THAT(previews(), ElementsAre("spr_tavik_default_idle_left", "spr_tavik_default_idle_right"));
  EXPECT_EQ(setup().obj_var_stage, Stage::training_field);
}

TEST_F(SelectScreensTest, EveryEnabledArrowAnswersAllOverItsPicture) {
  for (const RoomId room : {RoomId::rm_character_select, RoomId::rm_stage_select}) {
    open(room);
    const auto arrows = sprites("buttons");
    for (std::size_t i = 0; i < arrows.size(); ++i) {
      const command::DrawSprite& arrow = arrows[i];
      const bool enabled = arrow.style.alpha == 1;
      for (const double inset : {0.02, 0.98}) {
        const Vec2 size = arrow.sprite->size * inset;
        // The inset is multiplied by the signed scale, so the point stays on the picture even if
        // it is mirrored: a width of 100 at scale -1 and inset 0.98 gives -98.
        touch(arrow.position + Vec2{size.x * arrow.style.scale.x, size.y * arrow.style.scale.y});
        EXPECT_EQ(frame_of(sprites("buttons")[i]), enabled ? 1 : frame_of(arrow)) << to_string(room) << i;
        // The finger slides off before it lifts, so the arrow is not triggered and the later
        // arrows are still checked on an unchanged screen.
        touch({640, 10});
        lift();
        EXPECT_EQ(frame_of(sprites("buttons")[i]), frame_of(arrow));
      }
    }
  }
}

TEST_F(SelectScreensTest, ARandomSideDrawsAmongAllThreeFightersInEveryStep) {
  tap_arrow(kPrevious.enemy, 3);
  // A set drops repeated names and sorts the rest, hence the alphabetical order expected below.
  std::set<std::string> drawn_names;
  for (int step = 0; step < 60; ++step) {
    app->step();
    drawn_names.insert(setup().characters.enemy.character_name);
  }
  EXPECT_THAT(drawn_names, ElementsAre("ilvra", "tavik", "veyl"));
  EXPECT_THAT(previews(), ElementsAre("spr_tavik_default_idle_left", "spr_random_default_idle_right"));
}

TEST_F(SelectScreensTest, APreviewLoopsThroughItsIdleFrames) {
  tap_arrow(kPrevious.player);
  // Loop lengths of random, tavik, veyl and ilvra in that order; 60 steps must be enough to show
  // the longest.
  for (const std::size_t frames : {8, 4, 6, 6}) {
    std::set<const Frame*> seen;
    for (int step = 0; step < 60; ++step) {
      app->step();
      seen.insert(sprites("_idle_left").at(0).frame);
    }
    EXPECT_EQ(seen.size(), frames);
    tap_arrow(kNext.player);
  }
}

TEST_F(SelectScreensTest, TheComputerWearsTheSecondCostumeOnlyInAMirrorPairing) {
  const auto costume = [&] { return sprites("_idle_right").at(0).style.swap; };
  const auto second = [](const char* palette) { return PaletteSwap{&built_catalogue().sprite(palette), 1}; };

  EXPECT_EQ(costume(), second("spr_tavik_default_palette"));
  EXPECT_EQ(sprites("_idle_left").at(0).style.swap, PaletteSwap{});
  tap_arrow(kNext.enemy);
  EXPECT_EQ(costume(), PaletteSwap{});
  tap_arrow(kNext.player);
  EXPECT_EQ(costume(), second("spr_veyl_default_palette"));

  // Two taps back from veyl pass tavik and end at random on both sides, which still counts as a
  // mirror pairing and uses tavik's palette.
  for (const Side side : kSides) tap_arrow(kPrevious[side], 2);
  tap("Next");
  EXPECT_EQ(costume(), second("spr_tavik_default_palette"));
}

}  // namespace
}  // namespace korvath
