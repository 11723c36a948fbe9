/*
 * Opens the combo list for a given fighter and facing, scrolls it with Next and Prev, and compares
 * what is drawn with the expected text. The rows are rebuilt from the positions of the labels on
 * the screen, so the checks see what a user would read and not the list's own data. The setup has
 * to be filled in before the room is opened, which open_for does in that order.
 */
#include <algorithm>
#include <map>

#include "fighters/roster.h"
#include "frontend/screen_fixture.h"

namespace korvath {
namespace {

using testing::ElementsAre;

struct ComboListTest : ScreenTest {
  void open_for(std::string_view character, std::optional<Facing> facing) {
    setup().characters.player.character_name = character;
    setup().obj_var_player_character_direction = facing;
    open(RoomId::rm_combo_list);
  }

  // Labels whose centres share a band of 80 pixels, counted from y 150, form one row: a centre at
  // 330 gives 180 / 80, so band 2. The map puts the bands in order from top to bottom, and the
  // words of a row stay in the order in which they were drawn. Titles and buttons outside 150 to
  // 550 are left out.
  std::vector<std::string> rows() {
    std::map<int, std::string> lines;
    for (const Label& one : labels()) {
      const double y = one.ink.centre().y;
      if (y < 150 || y > 550) continue;
      std::string& line = lines[static_cast<int>(y - 150) / 80];
      line += (line.empty() ? "" : " ") + one.text;
    }
    std::vector<std::string> found;
    for (const auto& [row, line] : lines) found.push_back(line);
    return found;
  }
};

TEST_F(ComboListTest, NextAndPrevScrollByOneEntryAndTurnGreyAtTheEnds) {
  open_for("veyl", Facing::left);
  tap("Prev");
  EXPECT_EQ(label("Prev").color, kGrey);
  EXPECT_THAT(rows(), ElementsAre("Attack combo Press ZZZZZZ", "Block Press D", "Chakra charge Press Y",
                                  "Mirrow no Jutsu Hold X Press D",
                                  "Embrel: Blazorb no Jutsu Hold X Press RR Release X"));

  for (int i = 0; i < 3; ++i) tap("Next");
  EXPECT_EQ(label("Next").color, kGrey);
  EXPECT_EQ(label("Prev").color, kBlue);
  // A tap at the end must not be counted. The list stands at its fourth entry, and one Prev has to
  // bring back the third, Chakra charge; a hidden extra step would leave the fourth on top.
  tap("Next");
  EXPECT_EQ(rows().at(3), "Skarn Rivulen Hold X Press DLL Release X");
  tap("Prev");
  EXPECT_EQ(rows().at(0), "Chakra charge Press Y");
}

TEST_F(ComboListTest, TheInputsAreMirroredForAFighterOnTheRight) {
  open_for("tavik", Facing::right);
  for (int i = 0; i < 3; ++i) tap("Next");
  EXPECT_THAT(rows(),
              ElementsAre("Mirrow no Jutsu Hold X Press D", "Charging Bullet Hold X Press LL Release X",
                          "Vorren Hold X Press RR Release X", "Thoril Vorren Hold X Press DRR Release X",
                          "Galeth: Whirlstar Hold X Press DDR Release X"));
}

TEST_F(ComboListTest, EveryFighterOfTheRosterHasItsSpecialMovesListed) {
  for (int name_id = 1; name_id <= roster_size(); ++name_id) {
    open_for(roster_name(name_id), Facing::left);
    for (int i = 0; i < 3; ++i) tap("Next");
    const auto& names = find_character(roster_name(name_id)).special_move_names;
    EXPECT_THAT(names, testing::Each(testing::Ne("")));
    EXPECT_THAT(texts(), testing::IsSupersetOf(std::vector<std::string>(names.begin(), names.end())));
  }
}

TEST_F(ComboListTest, TheFirstFrameShowsNoRowsAndTheSecondShowsFive) {
  const auto boxes = [this] {
    // Rounded corners tell the boxes apart from other rectangles. With five rows of two boxes each
    // the total is 1 + 3 + 10 = 14.
    return std::ranges::count_if(drawn<command::DrawRectangle>(),
                                 [](const auto& one) { return one.corner_radius > 0; });
  };
  open_for("ilvra", Facing::right);
  EXPECT_THAT(texts(), ElementsAre("Combo List", "Next", "Prev", "Back"));
  EXPECT_EQ(boxes(), 1 + 3);  // the header and the buttons
  app->step();
  EXPECT_EQ(rows().size(), 5U);
  EXPECT_EQ(boxes(), 1 + 3 + 5 * 2);
  EXPECT_EQ(label("Next").color, kBlue);
}

TEST_F(ComboListTest, WithoutASavedFacingTheListIsEmpty) {
  open_for("tavik", std::nullopt);
  tap("Next");
  EXPECT_THAT(texts(), ElementsAre("Combo List", "Next", "Prev", "Back"));
  EXPECT_EQ(label("Next").color, kGrey);
}

}  // namespace
}  // namespace korvath
