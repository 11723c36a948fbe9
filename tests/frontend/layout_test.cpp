/*
 * Opens the screens one after another and checks the geometry of what they draw: labels stay on
 * the screen, keep clear of each other and do not cross the edge of a box. The checks work on the
 * rectangles and sprites of the current frame, so they have to be repeated after each scroll or
 * change of room. Glyphs and texture atlases are checked along the way, since a missing one
 * depends on the language or the room.
 */
#include "fighters/roster.h"
#include "frontend/screen_fixture.h"

namespace korvath {
namespace {

constexpr double kOutline = 1;

Rect grown(const Rect& area, double by) {
  return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

// The comparisons are strict, so areas that merely share an edge do not meet.
bool meet(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Two opposite corners are enough, because both areas are upright rectangles.
bool holds(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.corner()) && outer.contains({inner.right(), inner.bottom()});
}

struct LayoutTest : ScreenTest {
  void check_labels() {
    const std::vector<Label> all = labels();
    for (const Label& one : all) {
      const Rect ink = grown(one.ink, kOutline);
      EXPECT_TRUE(holds(kScreenLayer, ink)) << one.text;
      for (const char32_t code : characters_of(one.text))
        EXPECT_TRUE(one.font->glyphs.contains(code)) << one.text;
      check_boxes(one.text, ink);
      for (const Label& other : all) {
        const bool logo = one.text == "Revael" || other.text == "Revael";  // it is meant to overlap
        EXPECT_TRUE(&other == &one || logo || !meet(ink, other.ink)) << one.text << " meets " << other.text;
      }
    }
  }

  // A label is wholly inside a black box or wholly outside it, and clear of switches and knobs.
  void check_boxes(const std::string& text, const Rect& ink) {
    for (const auto& box : drawn<command::DrawRectangle>()) {
      // Text may lie inside a black box or one that fills the screen. Any other box, such as a
      // switch, must not be touched at all.
      const bool ground = box.style.color == kBlack || box.area == kScreenLayer;
      EXPECT_TRUE(!meet(box.area, ink) || (ground && holds(box.area, ink))) << text << " crosses a box";
    }
  }

  // A picture from any other atlas would be loaded in the middle of a frame.
  void check_atlases() {
    for (const auto& one : drawn<command::DrawSprite>()) {
      EXPECT_THAT(app->game.world().room().atlases,
                  testing::Contains(built_catalogue().pages()[one.frame->page].atlas));
    }
  }

  // Ends because take_character removes what it reads from the front of the view.
  static std::u32string characters_of(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += take_character(text);
    return codes;
  }
};

TEST_F(LayoutTest, NoLabelLeavesItsBoxOrTouchesANeighbourInEitherLanguage) {
  for (const std::string language : {"English", "Russian"}) {
    // The widest values that the sliders can show.
    restart_with("[Game]\nLanguage=" + language +
                 "\n[Sound]\nSFX volume=100\n[Input]\nVkey button transparency=1\n");
    // Walks the room numbers from the start menu to the end of kRoomNames, so a room appended
    // there is checked without a change here. The numbers must match the order of the names.
    for (auto id = static_cast<std::size_t>(RoomId::rm_start_menu); id < kRoomNames.size(); ++id) {
      if (static_cast<RoomId>(id) == RoomId::rm_stage) continue;
      SCOPED_TRACE(language + " " + std::string(kRoomNames[id]));
      open(static_cast<RoomId>(id));
      check_labels();
      check_atlases();
    }
  }
}

TEST_F(LayoutTest, NoKeyOverprintsAWordInAnyFightersComboList) {
  for (int name_id = 1; name_id <= roster_size(); ++name_id) {
    for (const Facing facing : {Facing::left, Facing::right}) {
      SCOPED_TRACE(roster_name(name_id));
      setup().characters.player.character_name = roster_name(name_id);
      setup().obj_var_player_character_direction = facing;
      open(RoomId::rm_combo_list);
      // The rows are first drawn in the second frame; without this step the labels checked would
      // be just the title and the buttons.
      app->step();
      ASSERT_EQ(label("Next").color, kBlue) << "this fighter has no combo list";
      check_labels();
      // Scrolls on to the entries that did not fit on the first page.
      for (int i = 0; i < 3; ++i) tap("Next");
      check_labels();
    }
  }
}

}  // namespace
}  // namespace korvath
