// Everything that the game draws checks its own sprite and frames as it is made, and the fighters' tests make
// everything. These tests look at the texels.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "fighters/roster.h"
#include "harness/fight.h"
#include "platform/render/high_color.h"

namespace korvath {
namespace {

// The last command of its kind in the list that passes the test, or null.
template <class Command, class Test>
const Command* last_drawn(const DrawList& list, const Test& test) {
  // The search runs to the end, since a later match replaces an earlier one. The pointer leads
  // into the list's own commands and must not outlive them.
  const Command* found = nullptr;
  for (const DrawCommand& command : list.commands()) {
    const auto* drawn = std::get_if<Command>(&command);
    if (drawn && test(*drawn)) found = drawn;
  }
  return found;
}

class PicturesTest : public testing::Test {
 protected:
  // Calls `visit(point, color)` for each painted texel of a frame; the point is its centre, from the origin.
  template <class Visitor>
  void for_each_texel(const Sprite& sprite, const Frame& frame, const Visitor& visit) {
    if (!pages_.contains(frame.page))
      pages_.emplace(frame.page, read_page(built_catalogue().pages()[frame.page]));
    const Bitmap& page = pages_.at(frame.page);
    const Rect area = sprite.area(frame);
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const Rgba color = page.at(frame.x + x, frame.y + y);
        // A texel's centre lies half a texel in, and a mirrored sprite counts from the right: in a
        // frame 10 wide, column 0 is at 9.5 instead of 0.5. Dividing by a density of 2 then gives
        // 4.75.
        const double across = sprite.mirrored ? frame.width - x - 0.5 : x + 0.5;
        if (color.alpha > 0) visit(area.corner() + Vec2{across, y + 0.5} * (1.0 / sprite.density), color);
      }
    }
  }

  // True if at least one painted texel has its centre in the area, which is measured from the
  // sprite's origin like the points themselves. A blank frame reaches nothing.
  bool reaches(const Sprite& sprite, const Frame& frame, const Rect& area) {
    bool found = false;
    for_each_texel(sprite, frame, [&](Vec2 point, Rgba /*color*/) { found = found || area.contains(point); });
    return found;
  }

 private:
  // Pages by their number in the catalogue, decoded on first use because many frames share one.
  // Each test has its own fixture and so starts with none.
  std::map<int, Bitmap> pages_;
};

TEST_F(PicturesTest, NoFrameIsBlankAndNoFigureOrEffectIsCutOffAtItsEdge) {
  for (const auto& [name, sprite] : built_catalogue().sprites()) {
    const bool stands_free =
        name.starts_with("spr_sfx_") || (name.starts_with("spr_") && name.ends_with("_left"));
    const Vec2 texel = Vec2{1, 1} * (1.0 / sprite.density);
    // The sprite less a border one texel wide, seen from its origin. For a width of 20, an origin
    // at 10 and a density of 2, x runs from -9.5 to 9.5, while a texel in the outermost column has
    // its centre at -9.75 and counts as cut off.
    const Rect inside = Rect::between(texel - sprite.origin, sprite.size - sprite.origin - texel);
    for (const Frame& frame : sprite.frames) {
      ASSERT_GT(frame.width, 0) << name;
      if (!stands_free) continue;
      bool cut_off = false;
      for_each_texel(sprite, frame,
                     [&](Vec2 point, Rgba /*color*/) { cut_off = cut_off || !inside.contains(point); });
      EXPECT_FALSE(cut_off) << name;
    }
  }
}

TEST_F(PicturesTest, OnEachFrameThatMakesAMeleeHitboxThePictureReachesIntoIt) {
  for (int id = 1; id <= roster_size(); ++id) {
    const Fight fight(roster_name(id));
    for (const HitboxRow& row : fight.player().character.hitboxes) {
      const Pose& pose = fight.player().pose(row.action);
      // The end frame is included, so a window that opens only there is still checked.
      for (int frame = 0; frame <= pose.frames.end_frame; ++frame) {
        if (row.aim == Aim::at_target || !row.window.holds(frame)) continue;
        for (const Facing facing : {Facing::left, Facing::right}) {
          const Sprite& sprite = *pose.sprites[facing];
          // The reach starts from a default position instead of the fighter's place in the room,
          // which puts the box in the same coordinates as the texels.
          EXPECT_TRUE(reaches(sprite, sprite.frames[frame], row.reach.from({}, facing).area()))
              << sprite.name << " " << frame;
        }
      }
    }
  }
}

// A clone strikes by its own reckoning, not by its fighter's table, so this watches its blows land. The game
// shows each hitbox as a filled box from its corner when it is debugging.
TEST_F(PicturesTest, OnTheFrameOnWhichAnAssistCloneStrikesItsPictureReachesIntoTheHitbox) {
  Fight fight("tavik");
  fight.game.game_debug() = true;
  const Team& team = fight.player().team;
  std::set<const Instance*> known;
  int blows = 0;
  const auto look = [&] {
    std::set<const Instance*> hitboxes;
    // The test notes each hitbox and then rejects it, so that first() moves on to the next and the
    // set ends up with them all.
    team.clone_hitboxes.first([&](const Instance& hitbox) { return !hitboxes.insert(&hitbox).second; });
    const Body* striker = team.clones.first();
    for (const Instance* hitbox : hitboxes) {
      if (known.contains(hitbox)) continue;
      // A failed ASSERT returns from this lambda alone, which must therefore return nothing. The
      // loops below go on stepping.
      ASSERT_NE(striker, nullptr);
      const DrawList& list = fight.draw();
      const auto* picture = last_drawn<command::DrawSprite>(
          list, [&](const command::DrawSprite& sprite) { return sprite.sprite == striker->sprite; });
      const auto* box = last_drawn<command::DrawRectangle>(list, [&](const command::DrawRectangle& shape) {
        return !shape.style.outline && shape.area.corner() == hitbox->position;
      });
      ASSERT_TRUE(picture && box);
      // Box and picture are both placed in the room, but reaches() measures from the sprite's
      // origin: a box at 130 and a picture at 100 give 30.
      const Vec2 corner = box->area.corner() - picture->position;
      EXPECT_TRUE(
          reaches(*picture->sprite, *picture->frame, {corner.x, corner.y, box->area.width, box->area.height}))
          << picture->sprite->name;
      ++blows;
    }
    // Replacing the set, not adding to it, forgets hitboxes that are gone. A later one at the same
    // address then counts as a new blow, while one that lasts several steps counts once.
    known = hitboxes;
  };

  fight.close_in();
  fight.meters(Side::player).chakra.value = 5000;
  fight.launch(Side::player, 4);
  // Looking comes before stepping, so a hitbox that is there right after the launch is not missed.
  for (int step = 0; step < 200; ++step, fight.step()) look();
  EXPECT_GT(blows, 0) << "the thrown clone struck nothing";

  // The second attack has to add blows of its own to those already counted.
  const int before = blows;
  fight.close_in();
  fight.attack_up_to(Side::player, 2);
  for (int step = 0; step < 60; ++step, fight.step()) look();
  EXPECT_GT(blows, before) << "the leaping clone struck nothing";
}

TEST_F(PicturesTest, AFighterHasOnlyTheColorsOfItsPaletteSoThatTheSwapIsExact) {
  // An array can be ordered, as the set requires. Alpha is part of the key, so a palette color at
  // another opacity is a stray.
  const auto key = [](Rgba color) { return std::array{color.red, color.green, color.blue, color.alpha}; };
  for (int id = 1; id <= roster_size(); ++id) {
    const Fight fight(roster_name(id));
    const Character& character = fight.player().character;
    const Sprite& palette = built_catalogue().sprite(character.obj_var_palette_sprite);
    std::set<std::array<std::uint8_t, 4>> colors;
    for_each_texel(palette, palette.frames[0], [&](Vec2 point, Rgba color) {
      // Only texels less than one unit below the origin count. At a density of 1 with the origin
      // at the top, that is the first row, at 0.5, and not the second, at 1.5.
      if (point.y < 1) colors.insert(key(color));
    });
    ASSERT_LE(colors.size(), 32U);

    for (const AnimationRow& row : character.animations) {
      const Sprite& sprite = *fight.player().pose(row.action).sprites.left;
      // Strays are added up so that a bad sprite fails once, not once for each texel.
      int strays = 0;
      for (const Frame& frame : sprite.frames) {
        for_each_texel(sprite, frame,
                       [&](Vec2 /*point*/, Rgba color) { strays += colors.contains(key(color)) ? 0 : 1; });
      }
      EXPECT_EQ(strays, 0) << sprite.name;
    }
  }
}

TEST_F(PicturesTest, AFightDrawsOnlyFromTheAtlasesThatItsRoomLoadsAndTheyTakeUnder80Megabytes) {
  for (int id = 1; id <= roster_size(); ++id) {
    // The enemy is the next in the roster, and the last fighter meets the first: of three, 3 % 3 +
    // 1 gives 1.
    Fight fight(roster_name(id), roster_name(id % roster_size() + 1));
    const std::vector<std::string>& atlases = fight.game.world().room().atlases;
    const auto loaded = [&](const Page& page) { return std::ranges::count(atlases, page.atlas) > 0; };
    long bytes = 0;
    for (const Page& page : built_catalogue().pages()) {
      // High color takes 2 bytes a texel and true color 4, so a page of 2048 by 2048 comes to 8 or
      // 16 megabytes.
      if (loaded(page)) bytes += (fits_high_color(read_page(page)) ? 2L : 4L) * page.width * page.height;
    }
    EXPECT_LT(bytes, 80L << 20) << roster_name(id);

    // Moves 1 to 4 start at steps 0, 300, 600 and 900, and the steps between let each play out.
    // Chakra is refilled every time, so that no launch has to go without.
    for (int step = 0; step < 4 * 300; ++step) {
      fight.meters(Side::player).chakra.value = 5000;
      step % 300 == 0 ? fight.launch(Side::player, step / 300 + 1) : fight.step();
      for (const DrawCommand& command : fight.draw().commands()) {
        const auto* sprite = std::get_if<command::DrawSprite>(&command);
        // Commands of other kinds leave the pointer null and pass.
        ASSERT_TRUE(!sprite || loaded(built_catalogue().pages()[sprite->frame->page]))
            << sprite->sprite->name;
      }
    }
  }
}

}  // namespace
}  // namespace korvath
