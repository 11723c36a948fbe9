/*
 * Lets one side pick a fighter and shows the pick as an idling figure. The arrow pairs hold the
 * ids being chosen; apply_choice() copies them into the shared game setup, and show_choice() picks
 * the preview from that setup. Drawing is split between the room, where the figure stands, and the
 * screen layer, where the tag and arrows lie. A selector without arrows still applies its choice
 * and keeps drawing random fighters, but puts nothing on the screen layer.
 */
#include "frontend/character_selector.h"

#include <fmt/core.h>

#include "fighters/roster.h"

namespace korvath {
namespace {

// Roster ids start at 1, which leaves 0 free for the random choice.
constexpr int kRandomNameId = 0;
constexpr int kLastModeId = 0;  // every fighter has the one mode
constexpr std::string_view kMode = "default";
constexpr ColorPair kTagColors{{255, 8, 8}, {198, 32, 32}};

constexpr double kFeetY = 512;
constexpr double kMiddle = kScreenLayer.centre().x;

struct Layout {
  Vec2 feet;  // in the room; the rest is on the screen layer
  Facing facing;
  double arrows_x;  // half way between the left and the right arrow
  Vec2 tag;
  Vec2 tag_scale;
  Text tag_words;
  Vec2 tag_text;
};

// The figures and the screen layer use different coordinates, so feet and arrows_x are set
// separately and do not match. The player's tag is the enemy's, flipped by a scale of -1.
constexpr BySide<Layout> kLayouts{
    .player = {.feet = {352, kFeetY},
               .facing = Facing::left,
               .arrows_x = 322,
               .tag = {kMiddle - 450, kFeetY - 268},
               .tag_scale = {-1, 1},
               .tag_words = Text::player_1,
               .tag_text = {kMiddle - 550, kFeetY - 200}},
    .enemy = {.feet = {672, kFeetY},
              .facing = Facing::right,
              .arrows_x = 962,
              .tag = {kMiddle + 450, kFeetY - 268},
              .tag_scale = {1, 1},
              .tag_words = Text::computer,
              .tag_text = {kMiddle + 540, kFeetY - 200}},
};

// `box` is the corner of the touch box from the fighter's feet; `picture` counts from between the arrows.
Arrow arrow(const Layout& layout, Vec2 box, Vec2 picture, Vec2 scale) {
  // The player's left name arrow is touched at {352 - 155, 512 - 100} = {197, 412} in the room,
  // but drawn at {322 - 310, 512 - 120} = {12, 392} on the screen layer.
  const Vec2 corner = layout.feet + box;
  return {{corner.x, corner.y, 100, 100}, Vec2{layout.arrows_x, kFeetY} + picture, scale};
}

// The last argument is the highest id. It is roster_size() and not one less, because 0 is taken by
// the random choice.
ArrowPair name_arrows(const Catalogue& catalogue, const Layout& layout, int name_id) {
  return ArrowPair(catalogue.sprite("spr_character_select_buttons"),
                   {.normal = 0, .pressed = 1, .disabled = 4},
                   arrow(layout, {-155, -100}, {-310, -120}, {1, 1}),
                   arrow(layout, {55, -100}, {310, -120}, {-1, 1}), name_id, roster_size());
}

ArrowPair mode_arrows(const Catalogue& catalogue, const Layout& layout, int mode_id) {
  return ArrowPair(catalogue.sprite("spr_character_select_buttons"),
                   {.normal = 2, .pressed = 3, .disabled = 5},
                   arrow(layout, {-50, -205}, {-100, -330}, {1, 1}),
                   arrow(layout, {-50, 5}, {-100, 290}, {1, -1}), mode_id, kLastModeId);
}

}  // namespace

// The arrows start from the ids already in the setup, so a choice made earlier is kept. They read
// setup_, which therefore has to be declared before them in the class.
CharacterSelector::CharacterSelector(const ScreenContext& screen, Side side, bool offers_arrows)
    : Instance(kLayouts[side].feet),
      world_(screen.world),
      setup_(screen.setup),
      random_(screen.random.rules),
      side_(side),
      offers_arrows_(offers_arrows),
      obj_var_name_id_(name_arrows(screen.catalogue, kLayouts[side], setup_.characters[side].name_id)),
      obj_var_mode_id_(mode_arrows(screen.catalogue, kLayouts[side], setup_.characters[side].mode_id)),
      tag_(screen.catalogue.sprite("spr_character_select_tag")),
      tag_text_{screen.catalogue.font("fnt_shogun_clans_24"), screen.language[kLayouts[side].tag_words],
                kLayouts[side].tag_text, kTagColors} {
  const auto add_preview = [&](std::string_view name, std::string_view palette) {
    previews_.push_back({screen.catalogue.sprite(
                             fmt::format("spr_{}_{}_idle_{}", name, kMode, to_string(kLayouts[side].facing))),
                         screen.catalogue.sprite(fmt::format("spr_{}_{}_palette", palette, kMode))});
  };
  // Must be added first: previews_ is indexed by name id, and random is id 0.
  add_preview("random", roster_name(1));  // it has no palette of its own
  for (int id = 1; id <= roster_size(); ++id) add_preview(roster_name(id), roster_name(id));
  show_choice();
}

std::string CharacterSelector::object_name() const {
  return fmt::format("obj_character_select_{}_character_select", to_string(side_));
}

void CharacterSelector::step() {
  // Runs before the new ids are applied. An id that the arrows change in one step enters the setup
  // in the next, and the figure follows one step after that.
  show_choice();
  apply_choice();
  if (offers_arrows_) {
    obj_var_name_id_.step(world_);
    obj_var_mode_id_.step(world_);
  }
}

void CharacterSelector::show_choice() {
  shown_ = &previews_[setup_.characters[side_].name_id];
  animation_.name = Pose::idle;
  // The range wants the last frame, hence one less than the count. It is set anew because previews
  // may differ in length.
  animation_.range = looping(static_cast<int>(shown_->obj_idle_animation.frames.size()) - 1);
}

// A random side draws anew in every step; the match takes whoever was drawn last.
void CharacterSelector::apply_choice() {
  CharacterChoice& choice = setup_.characters[side_];
  choice.name_id = obj_var_name_id_.value();
  choice.mode_id = obj_var_mode_id_.value();
  // The draw changes the name alone. name_id stays 0, so the random figure remains on show and the
  // next step draws again.
  choice.character_name =
      roster_name(choice.name_id == kRandomNameId ? random_.integer(1, roster_size()) : choice.name_id);
  choice.character_mode = kMode;
}

// By the ids, so two random sides mirror each other whoever they have drawn.
bool CharacterSelector::mirrors_player() const {
  // Binds by position, so it relies on the player being declared before the enemy.
  const auto& [player, enemy] = setup_.characters;
  return side_ == Side::enemy && player.name_id == enemy.name_id && player.mode_id == enemy.mode_id;
}

void CharacterSelector::draw(DrawList& list) const {
  SpriteStyle style;
  // Just the enemy changes colours, so two equal choices can be told apart.
  if (mirrors_player()) style.swap = scr_palette_swap_set(shown_->obj_var_palette_sprite, kSecondCostume);
  list.sprite(shown_->obj_idle_animation, animation_.position(), position, style);
}

void CharacterSelector::draw_on_screen(DrawList& list) const {
  if (!offers_arrows_) return;
  list.sprite(tag_, 0, kLayouts[side_].tag, {.scale = kLayouts[side_].tag_scale});
  tag_text_.draw(list);
  obj_var_name_id_.draw(list);
  obj_var_mode_id_.draw(list);
}

}  // namespace korvath
