/*
 * Works the audio, control and key position screens by touch and compares the settings in memory
 * with the stored file. A restart builds a new game on the same storage, so what is read
 * afterwards must have come from the file. The points on sliders and switches come from track(),
 * and change_every_setting() supplies a state in which each setting differs from its default.
 */
#include "frontend/screen_fixture.h"

namespace korvath {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

// A point on the slider of a row; its track runs from 0 to 250.
constexpr Vec2 track(int row, double offset) {
  return {515 + offset, 182.0 + 80 * row};
}

constexpr Vec2 flipswitch(int row) {
  return track(row, 125);
}

struct SettingsScreensTest : ScreenTest {
  void change_every_setting() {
    open(RoomId::rm_audio_settings);
    app->tap(flipswitch(0));
    // The knobs start at 188, about 75% of 250. Row 2 ends at 50, and 50 / 250 gives the 20 in
    // changed_sound.
    for (const int row : {1, 2, 3}) drag(track(row, 188), track(row, 25 * row));

    open(RoomId::rm_control_settings);
    drag(track(1, 250), track(1, 125));
    drag(track(2, 250), track(2, 100));
    // 72.5 / 250 = 0.29, from a default of 0.35 with its knob near 88.
    drag(track(3, 88), track(3, 72.5));
    app->tap(flipswitch(4));
    tap("Position");
    // Each drag moves its group by the distance between the two points. The cross goes by {10,
    // -20} from {16, 240} to {26, 220}, and the two buttons move 100 each way from {1136, 227} and
    // {1003, 360}.
    drag({100, 300}, {110, 280});
    drag({1140, 230}, {1040, 130});
    drag({1010, 370}, {910, 470});
    tap("Back");
    // The keys are switched off last, because Position does not react while they are off.
    app->tap(flipswitch(0));
  }

  // Reads through the key table's member pointers, so the values come in the table's order;
  // changed_sound and changed_input have to follow it.
  std::vector<double> section(std::string_view name, const Settings& values) {
    std::vector<double> found;
    for (const SettingKey& key : setting_keys()) {
      if (key.section == name) found.push_back(values.*key.setting);
    }
    return found;
  }

  const std::vector<double> changed_sound{0, 10, 20, 30};
  const std::vector<double> changed_input{0, 4, 96, 2, 0.29, 1, 26, 220, 1036, 127, 903, 460};
};

TEST_F(SettingsScreensTest, EverySettingSurvivesARestart) {
  change_every_setting();
  EXPECT_THAT(texts(), Contains("29%"));
  restart();
  open(RoomId::rm_control_settings);
  EXPECT_THAT(texts(), IsSupersetOf({"Off", "4", "2", "29%", "On"}));
  EXPECT_EQ(section("Sound", settings()), changed_sound);
  EXPECT_EQ(section("Input", settings()), changed_input);
}

TEST_F(SettingsScreensTest, EachDefaultButtonRestoresItsOwnSectionForGood) {
  change_every_setting();
  // A copy is needed, as file() returns a reference to text that the Default button rewrites.
  const std::string changed = file();

  tap("Default");
  app->step();
  EXPECT_THAT(texts(), IsSupersetOf({"On", "8", "5", "35%", "Off"}));
  restart();
  EXPECT_EQ(section("Input", settings()), section("Input", {}));
  EXPECT_EQ(section("Sound", settings()), changed_sound);

  restart_with(changed);
  open(RoomId::rm_audio_settings);
  tap("Default");
  // Compares from the [Input] heading to the end of the file, so restoring the sound must leave
  // that part as it was, byte for byte.
  EXPECT_EQ(file().substr(file().find("[Input]")), changed.substr(changed.find("[Input]")));
  restart();
  EXPECT_EQ(section("Sound", settings()), section("Sound", {}));
}

TEST_F(SettingsScreensTest, DefaultWritesKeysThatAreMissingOrHoldRubbishButOnlyOnce) {
  for (const char* before : {"", "[Sound]\nSound=1\nSFX volume=loud\nVoice volume=75\nAmbient volume=75\n"}) {
    // Reset before the restart, so that a write while starting or opening the room would be
    // counted too.
    storage.writes = 0;
    restart_with(before);
    open(RoomId::rm_audio_settings);
    EXPECT_EQ(storage.writes, 0);
    tap("Default");
    // The first tap writes although the values in use are the defaults already, because the file
    // lacks them; the second finds nothing left to write.
    tap("Default");
    EXPECT_THAT(file(), HasSubstr("Sound=1\nSFX volume=75\nVoice volume=75\nAmbient volume=75\n"));
    EXPECT_EQ(storage.writes, 1);
  }
}

TEST_F(SettingsScreensTest, ASliderFollowsADragFromItsKnobAndStoresAtTheRelease) {
  open(RoomId::rm_audio_settings);
  // 32 left of the knob's middle is too far to take hold of it, so the move to 0 has no effect.
  drag(track(1, 188 - 32), track(1, 0));
  EXPECT_EQ(settings().sfx_volume, 75) << "the press missed the knob";

  touch(track(1, 188 + 20));
  EXPECT_EQ(settings().sfx_volume, 75);
  // Once held, the knob takes the finger's own place, limited to the track: 208 / 250 gives 83,
  // 400 gives 100, and 93 / 250 gives 37. Row 5 shows that the finger may leave the row.
  for (const auto& [offset, volume] : {std::pair{188 + 20, 83}, {400, 100}, {-90, 0}, {93, 37}}) {
    touch(track(5, offset));
    EXPECT_EQ(settings().sfx_volume, volume);
  }
  EXPECT_EQ(storage.writes, 0);
  lift();
  EXPECT_THAT(file(), HasSubstr("SFX volume=37\n"));
}

TEST_F(SettingsScreensTest, NoDragOutlivesItsTouch) {
  Input& input = app->game.input();
  const std::function<void()> endings[] = {
      [&] {  // within the step of its press
        input.touch_at(0, track(1, 188));
        lift();
      },
      [&] {  // by a loss of the focus
        touch(track(1, 188));
        input.release_all();
        app->step();
      },
      [&] {  // within the step of the next press
        touch(track(1, 188));
        input.lift(0);
      },
  };
  open(RoomId::rm_audio_settings);
  for (const auto& end_touch : endings) {
    end_touch();
    // If the slider were still held, x = 30 would lie far left of its track and set the volume to
    // 0.
    drag({20, 20}, {30, 20});
    EXPECT_EQ(settings().sfx_volume, 75);
  }
}

TEST_F(SettingsScreensTest, PositionIsGreyAndInertUntilTheKeysAreSwitchedOn) {
  // 7 is neither 0 nor 1: Position stays inert with it, and the first flip stores 0.
  restart_with("[Input]\nVkey button visible=7\n");
  open(RoomId::rm_control_settings);
  touch(label("Position").ink.centre());
  EXPECT_EQ(label("Position").color, kGrey);
  lift();
  ASSERT_EQ(app->room(), RoomId::rm_control_settings);

  app->tap(flipswitch(0));
  EXPECT_THAT(file(), HasSubstr("visible=0"));
  touch(flipswitch(0));
  // The switch stores its value at the press, but Position turns blue only after the finger has
  // lifted.
  EXPECT_THAT(file(), HasSubstr("visible=1"));
  EXPECT_EQ(label("Position").color, kGrey);
  lift();
  EXPECT_EQ(label("Position").color, kBlue);
}

TEST_F(SettingsScreensTest, TheKeysAreKeptInsideTheField) {
  open(RoomId::rm_control_settings_gamepad);
  EXPECT_THAT(file(), HasSubstr("Vkey digital cross Y=226\n")) << "720 - 100 - 394";

  // The move would take the cross to {1095, -174}; the margins hold it at {870, 16}. Its side of
  // 394 is three keys of 128 and two gaps of 5.
  drag({200, 400}, {1279, 0});
  restart();
  EXPECT_EQ(settings().vkey_digital_cross_x, 1280 - 16 - 394);
  EXPECT_EQ(settings().vkey_digital_cross_y, 16);
}

TEST_F(SettingsScreensTest, ACrossLargerThanTheFieldStaysAtItsTopLeftCorner) {
  // With a spacing of 1000 the cross is 2384 wide, so its right limit falls below the left one and
  // the left one must win. Twice 1e308 exceeds the range of a double.
  for (const std::string spacing : {"1000", "1e308"}) {
    restart_with("[Input]\nVkey digital cross X=50\nVkey button spacing=" + spacing);
    open(RoomId::rm_control_settings_gamepad);
    EXPECT_THAT(file(), testing::AllOf(HasSubstr("cross X=16\n"), HasSubstr("cross Y=16\n"))) << spacing;
  }
}

TEST_F(SettingsScreensTest, APressOnTwoGroupsOfKeysTakesTheLaterOne) {
  restart_with("[Input]\nVkey X button X=100\nVkey X button Y=300\n");
  open(RoomId::rm_control_settings_gamepad);
  // The point lies on the cross and on the moved X button; the button takes the drag and goes from
  // 100 to 600.
  drag({150, 350}, {650, 350});
  // This press is above the button's new place and meets no key, so nothing may move.
  drag({640, 100}, {700, 50});
  EXPECT_EQ(settings().vkey_x_button_x, 600);
  EXPECT_EQ(settings().vkey_digital_cross_x, 16);
}

}  // namespace
}  // namespace korvath
