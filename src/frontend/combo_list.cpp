#include <algorithm>
#include <utility>
#include <vector>

#include "frontend/builders.h"
#include "frontend/combo_table.h"
#include "frontend/widgets/panel.h"
#include "frontend/widgets/text_button.h"

namespace korvath {
namespace {

// From the middle of the screen.
constexpr double kNameX = -586;
constexpr double kInputX = -72;
constexpr double kTextInset = 10;  // below the top of the row

// The room that is left for the X key behind "Hold", and for each key of an input.
constexpr double kHoldKeyRoom = 48;
constexpr double kKeyRoom = 50;

// The player's fighter's moves, five at a time.
class ComboList final : public Widget {
 public:
  explicit ComboList(const ScreenContext& screen)
      : Widget("obj_combo_list_combo"),
        language_(screen.language),
        word_font_(screen.catalogue.font(kPanelFont)),
        spacing_font_(screen.catalogue.font(kButtonFont)),
        key_font_(screen.catalogue.font("fnt_combo_list_48")),
        setup_(screen.setup) {}

  bool can_scroll(int by) const {
    return obj_var_combo_list_id_ + by >= 0 &&
           obj_var_combo_list_id_ + by + kPanelRows <= std::ssize(obj_var_combo_list_);
  }
  void scroll(int by) { obj_var_combo_list_id_ += by; }

  // The rows are counted before the list is filled, so the first frame shows none.
  void step() override {
    obj_var_combo_list_max_size_ = std::min(static_cast<int>(obj_var_combo_list_.size()), kPanelRows);
    obj_var_combo_list_ = combos_of_player(setup_);
  }

  void draw_on_screen(DrawList& list) const override {
    for (int row = 0; row < obj_var_combo_list_max_size_; ++row) {
      const Rect name_box = row_box(row, -600, -110);
      draw_box(list, name_box);
      draw_box(list, row_box(row, -90, 600));
      const int entry = obj_var_combo_list_id_ + row;
      if (entry >= std::ssize(obj_var_combo_list_)) continue;
      const Combo& combo = obj_var_combo_list_[static_cast<std::size_t>(entry)];
      const Vec2 middle{kScreenLayer.centre().x, name_box.y + kTextInset};
      draw_words(list, combo.obj_var_combo_name, middle + Vec2{kNameX, 0});
      draw_input(list, combo, middle + Vec2{kInputX, 0});
    }
  }

 private:
  void draw_words(DrawList& list, std::string_view words, Vec2 corner) const {
    scr_draw_text_outline(list, {word_font_, words, kBluePair}, corner);
  }

  // A word is given the room that it would take in the wider font of the buttons, and the keys behind it are
  // pulled back into that room. Moves the pen to the end of the word's room.
  void draw_instruction(DrawList& list, Text word, std::string_view keys, double pull_back, Vec2& pen) const {
    draw_words(list, language_[word], pen);
    pen.x += spacing_font_.width(language_[word]);
    list.text(key_font_, keys, pen - Vec2{pull_back, 0});
  }

  void draw_input(DrawList& list, const Combo& combo, Vec2 pen) const {
    if (combo.obj_var_combo_preparation) {
      draw_instruction(list, Text::hold, "X", 16, pen);
      pen.x += kHoldKeyRoom;
    }
    draw_instruction(list, Text::press, combo.input, 24, pen);
    if (combo.obj_var_combo_release) {
      pen.x += kKeyRoom * static_cast<double>(combo.input.size()) - 8;
      draw_instruction(list, Text::release, "X", 32, pen);
    }
  }

  const Language& language_;
  const Font& word_font_;
  const Font& spacing_font_;
  const Font& key_font_;
  const GameSetup& setup_;
  std::vector<Combo> obj_var_combo_list_;
  int obj_var_combo_list_id_ = 0;        // the entry in the first row
  int obj_var_combo_list_max_size_ = 0;  // the rows shown
};

void add_scroll_button(const ScreenContext& screen, TextButtonPlan plan, ComboList& combos, int by) {
  plan.action = [&combos, by] { combos.scroll(by); };
  plan.condition = [&combos, by] { return combos.can_scroll(by); };
  add_button(screen, std::move(plan));
}

}  // namespace

void build_combo_list(const ScreenContext& screen) {
  set_up_menu_room(screen);
  add_header(screen, "obj_combo_list_panel", Text::combo_list_title).advertise(screen.advertisements);
  auto& combos = screen.world.create<ComboList>(screen);
  add_scroll_button(screen,
                    {"obj_combo_list_button_next", Text::combo_list_next, from_centre(-300, 300), kBluePair},
                    combos, 1);
  add_scroll_button(screen,
                    {"obj_combo_list_button_prev", Text::combo_list_prev, from_centre(0, 300), kBluePair},
                    combos, -1);
  add_button(screen, {"obj_combo_list_button_back", Text::combo_list_back, from_centre(300, 300), kBluePair,
                      screen.go_to(RoomId::rm_pause_menu)});
}

}  // namespace korvath
