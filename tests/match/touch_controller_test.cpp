/*
 * Tests the touch controller in a world that holds nothing else. start() writes the layout to the
 * settings file and enters the stage, which creates the controller. After that codes_held_at()
 * tells which key codes a finger produces and pictures() what is drawn. The controller is given
 * the fixture's own match state, so a test can change it between two steps without playing a
 * fight.
 */
#include "match/touch_controller.h"

#include <gmock/gmock.h>

#include "harness/headless_game.h"

namespace korvath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kPauseKey{640, 64};
constexpr Vec2 kDefaultZButton{1060, 420};

// The controller alone in its room, so that the state of the match can be set at will.
struct TouchControllerTest : testing::Test {
  // May be called again within a test: the file is replaced and the room entered anew.
  void start(const std::string& layout = "") {
    storage.files["KF_Revael.ini"] = "[Input]\n" + layout;
    world.enter(RoomId::rm_stage);
    world.step();
  }

  // Finger 0 stays down afterwards, so a later call moves it to the next point. The codes come in
  // rising order because all 256 are tried in turn.
  std::vector<int> codes_held_at(Vec2 point) {
    world.input().touch_at(0, point);
    world.step();
    std::vector<int> codes;
    for (int code = 0; code < 256; ++code) {
      if (world.input().held(static_cast<Key>(code))) codes.push_back(code);
    }
    return codes;
  }

  std::vector<command::DrawSprite> pictures() {
    DrawList list;
    world.draw(list);
    std::vector<command::DrawSprite> found;
    for (const DrawCommand& command : list.commands()) {
      if (const auto* picture = std::get_if<command::DrawSprite>(&command)) found.push_back(*picture);
    }
    return found;
  }

  MemoryStorage storage;
  FakeSystem system;
  Settings settings;
  SettingsFile file{settings, storage, system};
  MatchState match{.game_state = GameState::game_start};
  // Declared last, because the room's builder uses the members above it; they are built before the
  // world and destroyed after it.
  World world{
      [this](RoomId) { world.create<TouchController>(world, built_catalogue(), settings, file, match); }};
};

TEST_F(TouchControllerTest, EachKeyHoldsItsCodeUnderItsPicture) {
  // Size 2 gives keys with a side of 80, and a spacing of 4 puts them 84 apart: 100, 184, 268.
  start("Vkey button size=2\nVkey button spacing=4\nVkey digital cross X=100\nVkey digital cross Y=200\n");
  struct Case {
    std::string name;
    Vec2 corner;
    int code;
  };
  const Case cases[] = {
      {"left_air", {100, 200}, 79},  {"up", {184, 200}, 38},   {"right_air", {268, 200}, 80},
      {"left", {100, 284}, 37},      {"y", {184, 284}, 88},    {"right", {268, 284}, 39},
      {"left_dash", {100, 368}, 32}, {"down", {184, 368}, 40}, {"right_dash", {268, 368}, 16},
      {"x", {1136, 227}, 67},        {"z", {1003, 360}, 90},
  };
  const auto drawn = pictures();
  for (const auto& [name, corner, code] : cases) {
    SCOPED_TRACE(name);
    const Sprite& sprite = built_catalogue().sprite("spr_vkey_" + name + "_button");
    const auto picture = std::ranges::find(drawn, &sprite, &command::DrawSprite::sprite);
    // Stops here if the key is not drawn, as the end iterator must not be read.
    ASSERT_NE(picture, drawn.end());
    EXPECT_EQ(picture->position, corner);
    // The frame's index is the key size from the layout.
    EXPECT_EQ(picture->frame, &sprite.frames[2]);
    EXPECT_THAT(codes_held_at(corner + Vec2{1, 1}), ElementsAre(code));
    EXPECT_THAT(codes_held_at(corner + Vec2{79, 79}), ElementsAre(code));
    // 82 lies in the gap between 80 and 84, where no key may answer.
    EXPECT_THAT(codes_held_at(corner + Vec2{82, 40}), IsEmpty());
  }
}

TEST_F(TouchControllerTest, TheKeysShowOnlyInTheOpenFightButActAllAlong) {
  struct Case {
    GameState state;
    bool special_move;
    std::size_t pictures;
    bool can_pause;
  };
  start();
  // 12 pictures are the eleven keys and the pause key. Where 1 is expected only the pause key is
  // drawn, yet the Z button must still give its code 90.
  for (const Case& moment : {Case{GameState::before_fight, false, 1, true},
                             {GameState::game_start, false, 12, true},
                             {GameState::game_start, true, 1, true},
                             {GameState::game_end, false, 0, false}}) {
    match.game_state = moment.state;
    match.special_move = moment.special_move;
    EXPECT_THAT(codes_held_at(kDefaultZButton), ElementsAre(90));
    EXPECT_EQ(codes_held_at(kPauseKey) == std::vector{8}, moment.can_pause);
    EXPECT_EQ(pictures().size(), moment.pictures);
  }
}

TEST_F(TouchControllerTest, WithTheKeysSwitchedOffThePauseKeyRemains) {
  // Switching the keys off takes away both their pictures and their touch areas, unlike the hiding
  // during a cast.
  start("Vkey button visible=0\n");
  EXPECT_THAT(codes_held_at(kDefaultZButton), IsEmpty());
  EXPECT_THAT(codes_held_at(kPauseKey), ElementsAre(8));
  EXPECT_EQ(pictures().size(), 1U);
}

TEST_F(TouchControllerTest, AWildSizeKeepsTheKeySideAndDrawsAFrameThatExists) {
  // The size is limited to the frames 0 to 8 and loses its fraction, so 2.5 shows frame 2. None of
  // these values may change the side of 128, whereas a plain 2 gives 80.
  for (const auto& [size, frame] : {std::pair{"1e300", 8}, {"-3", 0}, {"2.5", 2}}) {
    start(std::string("Vkey button transparency=40\nVkey button size=") + size);
    const command::DrawSprite key = pictures().front();
    EXPECT_EQ(settings.vkey_button_sprite_size, 128);
    EXPECT_EQ(key.frame, &key.sprite->frames[frame]);
    // A stored 40 is drawn with the full alpha of 1.
    EXPECT_EQ(key.style.alpha, 1);
  }
}

}  // namespace
}  // namespace korvath
