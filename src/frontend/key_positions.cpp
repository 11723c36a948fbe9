/*
 * Builds the room where the player drags the touch keys to new places. At each step the editor
 * picks a group on a press, moves it while the touch is held, and writes the coordinates to the
 * settings file when the touch ends. The drag changes the shared settings directly, so the
 * coloured handles, whose areas are worked out from them, follow the finger. Each step ends by
 * pushing the groups back inside the field, dragged or not.
 */
#include <algorithm>
#include <optional>

#include "frontend/builders.h"
#include "frontend/widgets/panel.h"
#include "frontend/widgets/text_button.h"
#include "match/touch_keys.h"

namespace korvath {
namespace {

// The keys are kept inside it.
constexpr Rect kField = Rect::between({16, 16}, {kScreenLayer.width - 16, kScreenLayer.height - 100});
constexpr double kHandleAlpha = 0.4;

struct GroupHandle {
  KeyGroup group;
  Color color;
};

// Where they overlap, a press takes the later one.
constexpr GroupHandle kHandles[] = {
    {kDigitalCross, kBluePair.first},
    {kXButton, kGreenPair.first},
    {kZButton, kPurplePair.first},
};

// Shows the touch keys, and lets the player drag their three groups about.
class KeyPositionEditor final : public Widget {
 public:
  explicit KeyPositionEditor(const ScreenContext& screen)
      : Widget("obj_vkey_controller"),
        touch_(screen.world.input().first_touch()),
        settings_(screen.settings),
        file_(screen.settings_file),
        keys_(screen.catalogue, settings_, file_) {}

  void step() override {
    if (touch_.pressed) grab();
    if (drag_ && touch_.held) follow(*drag_);
    // The second condition ends a drag whose touch is no longer held although no release was
    // reported, so a stale drag cannot carry over to the next touch.
    if (touch_.released || (drag_ && !touch_.held)) drop();
    for (const auto& [group, color] : kHandles) {
      const Rect area = group.area(settings_);
      // The group's own size is taken off the upper limit because the coordinate is its corner: a
      // group 100 wide may go no further right than 100 before the field's edge.
      keep_between(group.x, kField.x, kField.right() - area.width);
      keep_between(group.y, kField.y, kField.bottom() - area.height);
    }
  }

  void draw_on_screen(DrawList& list) const override {
    if (!keys_.visible()) return;
    keys_.draw(list);
    for (const auto& [group, color] : kHandles) {
      list.rounded_rectangle(group.area(settings_), kCornerRadius, {.color = color, .alpha = kHandleAlpha});
    }
  }

 private:
  struct Drag {
    KeyGroup group;
    Vec2 offset;  // from the finger to the group's corner
  };

  void grab() {
    for (const auto& [group, color] : kHandles) {
      const Rect area = group.area(settings_);
      // The loop goes on after a hit, which is how a later group replaces an earlier one. With the
      // finger at (300, 200) and the corner at (280, 150) the offset is (-20, -50), so the group
      // does not jump to the finger.
      if (area.contains(touch_.position)) drag_ = Drag{group, area.corner() - touch_.position};
    }
  }

  void follow(const Drag& drag) {
    settings_.*drag.group.x = touch_.position.x + drag.offset.x;
    settings_.*drag.group.y = touch_.position.y + drag.offset.y;
  }

  void drop() {
    drag_.reset();
    file_.write({kDigitalCross.x, kDigitalCross.y, kXButton.x, kXButton.y, kZButton.x, kZButton.y});
  }

  // Sizes edited into the file by hand can make a group larger than the field; `low` wins then.
  void keep_between(Setting coordinate, double low, double high) {
    // std::clamp needs its lower bound to be no greater than the upper one. With low 16 and high
    // 10 the upper bound becomes 16, and so does the result.
    const double limited = std::clamp(settings_.*coordinate, low, std::max(low, high));
    // This runs for both coordinates of each group at every step, so the file is written only when
    // a value really had to move.
    if (equals(limited, settings_.*coordinate)) return;
    settings_.*coordinate = limited;
    file_.write({coordinate});
  }

  const Touch& touch_;
  Settings& settings_;
  SettingsFile& file_;
  // Built from settings_ and file_, so it must stay declared below them: members are initialised
  // in the order of declaration.
  TouchKeys keys_;
  std::optional<Drag> drag_;
};

}  // namespace

void build_key_positions(const ScreenContext& screen) {
  set_up_menu_room(screen);
  // Comes after set_up_menu_room, which replaces the whole list of atlases.
  screen.world.room().atlases.emplace_back("hud");

  auto& panel = screen.world.create<Panel>("obj_control_settings_gamepad_panel");
  panel.add_box(kField);
  panel.add_box(Rect::between(from_centre(-kScreenLayer.width / 2, 269), from_centre(0, 331)));
  panel.add_caption({screen.catalogue.font(kPanelFont),
                     screen.language[Text::drag_to_change_position],
                     {kScreenLayer.width / 3.5, kScreenLayer.centre().y + 304},
                     kGreenPair});

  screen.world.create<KeyPositionEditor>(screen);
  add_button(screen, {"obj_control_settings_gamepad_button_back", Text::control_settings_back,
                      from_centre(300, 300), kPurplePair, screen.go_to(RoomId::rm_control_settings)});
}

}  // namespace korvath
