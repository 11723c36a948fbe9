/*
 * Fills the stage room for one match. build_stage_room() creates the Arena first, because the
 * instances made after it take it or parts of it by reference, and at the end hands back handles
 * to the two that the pause needs. The scenery's flash, the floor outline and the camera read the
 * shared state afresh whenever they draw or step.
 */
#include "match/stage_room.h"

#include "fighters/core/fighter.h"
#include "fighters/core/level.h"
#include "match/stage_layers.h"

namespace korvath {
namespace {

constexpr int kSceneryDepth = 1000;
constexpr Rect kView{0, 0, 640, 360};

// The asset finds the sound in the catalogue; the name is what it is loaded and looped under.
struct Ambience {
  std::string_view name;
  std::string_view asset;
};

// One for each stage, in their order.
constexpr Ambience kAmbiences[] = {{"Birds", "snd_birds"}, {"Wind", "snd_wind"}};

class Scenery final : public Instance {
 public:
  explicit Scenery(const Arena& arena)
      : Instance({}, kSceneryDepth),
        layers_(arena.catalogue, arena.setup.obj_var_stage),
        flash_(arena.match.flash) {
    // Every stage's ambience is loaded, but only that of the current stage is looped. Pause
    // resumes the class "Ambient" by name, so the two strings must match.
    for (const auto& [name, asset] : kAmbiences)
      arena.sound.load(name, arena.catalogue.sound(asset).number, "Ambient");
    arena.sound.loop(kAmbiences[static_cast<std::size_t>(arena.setup.obj_var_stage)].name);
  }

  std::string object_name() const override { return "obj_stage_background_controller"; }
  void draw(DrawList& list) const override { layers_.draw(list); }
  void draw_on_screen(DrawList& list) const override {
    // Laid over the whole screen layer at each draw. flash_ is a reference, so color and alpha are
    // the match's current ones.
    list.rectangle(kScreenLayer, {.color = flash_.color, .alpha = flash_.alpha});
  }

 private:
  StageLayers layers_;
  const StageFlash& flash_;
};

// The level is solid without it; this only shows where.
class FloorOutline final : public Instance {
 public:
  // Kept as a reference, so a change of the flag shows at the next draw.
  explicit FloorOutline(const bool& game_debug) : game_debug_(game_debug) {}

  std::string object_name() const override { return "obj_level_system_floor"; }
  void draw(DrawList& list) const override {
    if (game_debug_) list.rectangle(level::kFloor.area(), {.color = kBlack, .outline = true});
  }

 private:
  const bool& game_debug_;
};

// Stays midway between the fighters, at the height of the player's, or of the computer's while it casts.
class Camera final : public Instance {
 public:
  explicit Camera(const Arena& arena) : teams_(arena.teams) {}

  std::string object_name() const override { return "obj_camera"; }
  // Gives the camera its place at once, before the first end_step() has run.
  void on_room_start() override { end_step(); }

  void end_step() override {
    const Fighter& player = *teams_.player.fighter;
    const Fighter& enemy = *teams_.enemy.fighter;
    // Fighters at x 100 and 300 put the camera at 200. Only the height depends on who is frozen.
    position = {(player.position.x + enemy.position.x) / 2, (player.frozen() ? enemy : player).position.y};
  }

 private:
  const BySide<Team>& teams_;
};

std::vector<std::string> atlases_of_match(const GameSetup& setup) {
  std::vector<std::string> atlases{"fonts", "hud", "effects", std::string(to_string(setup.obj_var_stage))};
  for (const Side side : kSides) {
    // Each side adds two atlases; when both play the same character, its names are listed twice.
    const std::string& name = setup.characters[side].character_name;
    atlases.insert(atlases.end(), {name, name + "_moves"});
  }
  return atlases;
}

}  // namespace

StageRoom build_stage_room(const StageContext& context) {
  World& world = context.fight.world;
  auto& arena = world.create_shared<Arena>(context.fight);
  Room& room = world.room();
  room.size = level::kSize;
  room.view = kView;
  room.atlases = atlases_of_match(context.setup);

  world.create<Scenery>(arena);
  world.create<FloorOutline>(arena.game_debug);
  auto& controller =
      world.create<MatchController>(arena, context.setup, context.language, context.advertisements);
  auto& touch_controller = world.create<TouchController>(world, arena.catalogue, context.settings,
                                                         context.settings_file, arena.match);
  room.followed = Handle<Instance>(world.create<Camera>(arena));
  return {Handle(controller), Handle(touch_controller)};
}

}  // namespace korvath
