// The real program is played with real mouse and key events. A headless twin is played alongside, and tells
// what has to appear in the window: so the test waits for no fixed time, and knows nothing of the art.

#include "frontend/screen_fixture.h"
#include "frontend/widgets/panel.h"
#include "platform/offscreen_display.h"
#include "program/desktop.h"

namespace korvath {
namespace {

constexpr Rect kEnemysMeters{700, 0, 580, 130};

class PlayThroughTest : public ScreenTest, public testing::WithParamInterface<Size> {
 protected:
  void launch() {
    desktop_.launch();
    restart();
    seen_ = Bitmap(GetParam());
    await("the title");
    click(kScreenLayer.centre(), "the main menu");
  }

  void click(Vec2 point, std::string_view outcome) {
    desktop_.click(point);
    app->tap(point);
    await(outcome);
  }

  void choose(std::string_view text) { click(label(text).ink.centre(), text); }

  void pause_with(const std::string& key) {
    desktop_.press(key);
    app->press(Key::back);
    await("the pause menu");
  }

  // The key may have to be repeated, because it is refused until the fighter has landed.
  void dash_at_the_enemy() {
    app->press(Key::dash_right);
    await("the health that a dash takes", kEnemysMeters, "Shift_L");
  }

  void exit() {
    desktop_.click(label("Exit").ink.centre());
    EXPECT_EQ(desktop_.exit_status(), 0);
  }

  // Waits for what has changed in the twin's picture, once that has settled, apart from what keeps moving.
  void await(std::string_view outcome, const Rect& area = kScreenLayer, const std::string& key = "") {
    const Bitmap settled = twin_after(300);
    const auto [width, height] = GetParam();
    const Letterbox box = Letterbox::within(GetParam());
    std::vector<std::size_t> changed;
    for (int y = 0, i = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x, ++i) {
        const bool inside = area.contains(box.to_screen_layer({1.0 * x, 1.0 * y}));
        if (inside && !look_alike(settled.pixels[i], seen_.pixels[i])) changed.push_back(i);
      }
    }
    for (int glance = 0; glance < 8; ++glance) {
      const Bitmap later = twin_after(173);
      std::erase_if(changed, [&](std::size_t i) { return later.pixels[i] != settled.pixels[i]; });
    }
    if (changed.empty() || !desktop_.comes_to_show(settled, changed, key)) {
      throw std::runtime_error("the window never showed this: " + std::string(outcome));
    }
    seen_ = settled;
  }

  Bitmap seen_{GetParam()};

 private:
  Bitmap twin_after(int steps) {
    app->step(steps);
    return display_.render(app->draw());
  }

  Desktop desktop_{GetParam()};
  OffscreenDisplay display_{built_catalogue(), GetParam()};
};

TEST_P(PlayThroughTest, FromTheTitleThroughAMatchToTheExitAndASettingOutlastsIt) {
  const auto open_audio_settings = [&] {
    choose("Options");
    choose("Audio Settings");
  };

  launch();
  for (const char* button : {"Play Game", "Practice", "Next", "Start"}) choose(button);
  dash_at_the_enemy();
  ASSERT_EQ(app->game.match().sides.enemy.health.value, 10000 - 70);
  pause_with("Escape");
  choose("Return to Game");
  pause_with("BackSpace");
  choose("Return to Main Menu");

  open_audio_settings();
  const Bitmap with_sound = seen_;
  click(row_centre(0), "the sound switched off");
  ASSERT_EQ(settings().sound, 0);
  choose("Back");
  choose("Back");
  exit();

  launch();
  open_audio_settings();
  seen_ = with_sound;
  await("the sound still switched off");
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayThroughTest,
                         testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2560, 1080},
                                         Size{1920, 1080}));

}  // namespace
}  // namespace korvath
