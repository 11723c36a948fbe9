/*
 * Sets up the room that character select and stage select have in common. Both get the same stage
 * selector and one character selector for each side; the flag handed to each selector and the
 * header's text depend on what is being chosen.
 */
#include "frontend/select_room.h"

#include "fighters/roster.h"
#include "frontend/character_selector.h"
#include "frontend/stage_selector.h"
#include "frontend/widgets/panel.h"

namespace korvath {
namespace {

// With this view every arrow's picture lies over its touch box.
constexpr Vec2 kRoomSize{1024, 576};
// Centred across the room, as 192 + 640 / 2 is half of 1024, and resting on its lower edge, as 216
// + 360 is 576.
constexpr Rect kView{192, 216, 640, 360};
constexpr double kHeaderOverhang = 100;

}  // namespace

void set_up_select_room(const ScreenContext& screen, Choosing choosing) {
  Room& room = screen.world.room();
  room.size = kRoomSize;
  room.view = kView;
  room.atlases = {"fonts", "menus"};
  // Name ids start at 1, so the last one equals roster_size().
  for (int name_id = 1; name_id <= roster_size(); ++name_id) room.atlases.emplace_back(roster_name(name_id));
  for (const Stage stage : kStageChoices) room.atlases.emplace_back(to_string(stage));

  screen.world.create<StageSelector>(screen, choosing == Choosing::stage);
  for (const Side side : kSides) {
    screen.world.create<CharacterSelector>(screen, side, choosing == Choosing::characters);
  }
  if (choosing == Choosing::characters) {
    add_header(screen, "obj_character_select_panel", Text::select_character, kHeaderOverhang);
  } else {
    add_header(screen, "obj_stage_select_panel", Text::select_stage, kHeaderOverhang);
  }
}

}  // namespace korvath
