#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "harness/headless_game.h"

namespace korvath {

// A text as the player sees it: without the copies that make its outline.
struct Label {
  std::string text;
  const Font* font;
  Color color;  // of its top left corner
  Rect ink;
};

inline constexpr Color kBlue{10, 163, 227};
inline constexpr Color kPurple{140, 29, 221};
inline constexpr Color kOrange{252, 169, 17};
inline constexpr Color kGrey{140, 140, 140};

// The middles of the select screens' arrows.
inline constexpr BySide<Vec2> kPrevious{{110, 492}, {750, 492}};
inline constexpr BySide<Vec2> kNext{{530, 492}, {1170, 492}};
inline constexpr Vec2 kPreviousStage{100, 370};
inline constexpr Vec2 kNextStage{1180, 370};

// Works the screens as a player does: by what they show, and with one finger.
class ScreenTest : public testing::Test {
 protected:
  ScreenTest() { restart(); }

  // Starts the game anew with the same settings file.
  void restart() { app.emplace(HeadlessOptions{.storage = &storage}); }
  void restart_with(std::string settings_file);
  // Enters a room and runs its first step.
  void open(RoomId room);

  Settings& settings() { return app->game.settings(); }
  GameSetup& setup() { return app->game.setup(); }
  const std::string& file() { return storage.files["KF_Revael.ini"]; }

  // One step each.
  void touch(Vec2 point);
  void lift();

  void drag(Vec2 from, Vec2 to);
  void tap(std::string_view text) { app->tap(label(text).ink.centre()); }

  template <class Command>
  std::vector<Command> drawn() {
    std::vector<Command> found;
    for (const DrawCommand& command : app->draw().commands()) {
      if (const auto* wanted = std::get_if<Command>(&command)) found.push_back(*wanted);
    }
    return found;
  }

  std::vector<command::DrawSprite> sprites(std::string_view part_of_name);
  std::vector<Label> labels();
  std::vector<std::string> texts();
  Label label(std::string_view text);

  MemoryStorage storage;
  std::optional<HeadlessGame> app;
};

}  // namespace korvath
