/*
 * Feeds scripts to the command driver and compares its answers with the expected text.
 * answers_to() runs the driver inside the test, where a ScriptError reaches the caller, and its
 * longer form leaves the game for the test to examine afterwards. run_drive() starts the separate
 * program through a shell instead, which shows its options, its exit status and its error output
 * as well.
 */
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "support/shell.h"

namespace korvath {
namespace {

using testing::HasSubstr;

std::string answers_to(const std::string& script, HeadlessGame& headless) {
  std::istringstream commands(script);
  std::ostringstream answers;
  Driver(headless, answers).run(commands);
  return answers.str();
}

std::string answers_to(const std::string& script) {
  HeadlessGame headless;
  return answers_to(script, headless);
}

Outcome run_drive(const std::string& arguments, std::string_view script) {
  // The script becomes the program's standard input. The program runs in a temporary folder of its
  // own, so relative paths in a script are resolved there.
  return run_command(shell_word(KORVATH_DRIVE) + " " + arguments, script);
}

TEST(DriveTest, PrintsValuesOnOneLineAndSetsThem) {
  // The script also covers untidy input: a blank line gives no answer, leading spaces and a
  // carriage return are dropped, and the last line needs no newline.
  EXPECT_EQ(
      answers_to("print room sfx_volume vkey_button_transparency game_state obj_var_pause\n"
                 "\n"
                 "set cha_attr_enemy_temp_health -12.5\n"
                 "set game_winner draw\n"
                 "set language -\n"
                 "  print  cha_attr_enemy_temp_health cha_attr_player_temp_health game_winner language\r\n"
                 "count obj_initialization\n"
                 "count obj_nothing"),
      "rm_start_menu 75 0.35 - 0\n-12.5 0 draw -\n1\n0\n");
}

TEST(DriveTest, EntersRoomsAndMatches) {
  EXPECT_EQ(answers_to("room rm_options\nprint room\nmatch practice veyl ilvra desert_night\n"
                       "print room obj_var_game_type obj_var_player_character_name "
                       "obj_var_enemy_character_name obj_var_stage\n"),
            "rm_options\nrm_stage practice veyl ilvra desert_night\n");
}

TEST(DriveTest, KeysAndTouchesAreSeenByTheNextStep) {
  HeadlessGame headless;
  // "step 0" runs nothing, so the first answer is still 0. Key 84 then stays down for two steps
  // but toggles the value once, to 1; only after a release does the next press turn it back to 0.
  EXPECT_EQ(answers_to("down 84\nstep 0\nprint game_debug\nstep 2\nprint game_debug\n"
                       "up 84\ndown 84\nstep\nprint game_debug\n"
                       "touch 0 12.5 700\ntouch 1 5 5\nstep\nlift 0\nstep\n",
                       headless),
            "0\n1\n0\n");
  EXPECT_TRUE(headless.game.input().first_touch().released);
  EXPECT_EQ(headless.game.input().first_touch().position, (Vec2{12.5, 700}));
}

TEST(DriveTest, ALineThatMakesNoSenseIsNamedByItsNumber) {
  for (const std::string line : {"jump",
                                 "print",
                                 "print room nothing",
                                 "set nothing 1",
                                 "set room rm_stage",
                                 "set sound",
                                 "set sound nan",
                                 "set sound 1x",
                                 "set special_move 2",
                                 "set game_state over",
                                 "room rm_nowhere",
                                 "down 256",
                                 "up Z",
                                 "touch 10 0 0",
                                 "lift -1",
                                 "step -1",
                                 "step 1.5",
                                 "step 1 2",
                                 "match duel veyl veyl desert_night",
                                 "match practice veyl nobody desert_night",
                                 "match practice veyl veyl moon"}) {
    EXPECT_THAT([&] { answers_to("step\n\n" + line); },
                testing::ThrowsMessage<ScriptError>(testing::StartsWith("line 3: ")))
        << line;
  }
}

// Scripts that a developer would type, played through the same driver as the program's.

TEST(DriveTest, AForwardDashFromTheStartingPlacesStopsAtTheOpponentAndHitsOnce) {
  constexpr int kStart = 352;
  constexpr int kOpponent = 672;
  constexpr int kWidth = 32;                 // every fighter's mask
  constexpr int kDashSpeed = 32;             // a forward dash, per step
  constexpr double kBlow = 20 * 3.5;         // a plain blow: 20 times the body strength
  constexpr int kStop = kOpponent - kWidth;  // one pixel short of touching
  std::string script = "match practice tavik tavik training_field\nstep 20\ndown 16\nstep\nup 16\n";
  // The key acts from the step after the press; the dash lasts 16 steps.
  std::string expected;
  // The first position is 352 + 32 = 384, and the ninth is 352 + 288 = 640, which is kStop. The
  // other 11 answers stay at 640, the last four of them after the dash has ended.
  for (int step = 1; step <= 16 + 4; ++step) {
    script += "step\nprint obj_player_pa.x\n";
    expected += std::to_string(std::min(kStart + step * kDashSpeed, kStop)) + "\n";
  }
  script += "print cha_attr_enemy_health cha_attr_player_stamina player_combo_counter\n";
  // This expects "9930 800 1": one blow of 70 has landed, though the fighter stayed beside the
  // opponent for several steps of the dash.
  expected += fmt::format("{} {} 1\n", 10000 - kBlow, 1200 - 400);
  EXPECT_EQ(answers_to(script), expected);
}

TEST(DriveTest, APlayerWhoDoesNothingLosesAndComesBackToTheMainMenu) {
  std::string script = "match vs_battle tavik tavik training_field\n";
  // These 36,000 steps are an upper bound, not the length of the match: they must cover the defeat
  // and the way back to the menu. The winner and the health can still be read there.
  for (int minute = 0; minute < 10; ++minute) script += "step 3600\n";
  EXPECT_EQ(answers_to(script + "print room game_winner cha_attr_player_health\n"), "rm_main_menu enemy 0\n");
}

TEST(DriveTest, TheSameSeedAndKeysGiveTheSameFightWithSoundOnOrOff) {
  std::string fight = "match vs_battle tavik veyl training_field\n";
  // A round takes 6 steps, with one more in every 7th and every 11th round: 900 + 21 + 13 = 934
  // steps in all.
  for (int round = 1; round <= 150; ++round) {
    fight += "down 90\nstep\nup 90\nstep 5\n";
    if (round % 7 == 0) fight += "down 16\nstep\nup 16\n";
    if (round % 11 == 0) fight += "down 38\nstep\nup 38\n";
    fight +=
        "print obj_player_pa.x obj_enemy_pa.x cha_attr_player_health cha_attr_enemy_health "
        "obj_enemy_pa.cha_var_state\n";
  }
  // This closing line holds the two healths alone, so that the last check can recognise a fight in
  // which nobody was hurt.
  fight += "print cha_attr_player_health cha_attr_enemy_health\n";
  // "set" prints no answer, so the two outputs can be compared whole although their scripts differ
  // in the first line.
  const Outcome heard = run_drive("--seed 9", "set sound 1\n" + fight);
  const Outcome silent = run_drive("--seed 9", "set sound 0\n" + fight);
  EXPECT_EQ(heard.status, 0);
  EXPECT_EQ(silent.output, heard.output);
  EXPECT_FALSE(heard.output.ends_with("\n10000 10000\n"));  // blows were exchanged
}

TEST(DriveTest, TheProgramReadsSettingsTakesShotsAndPrintsNothingElse) {
  const TemporaryFolder folder;
  folder.write(SettingsFile::kName, "[Sound]\nSFX volume=20\n");
  // The picture gets a full path because the program's own working folder is gone by the time
  // run_drive() returns.
  const Outcome outcome = run_drive("--seed 7 --settings " + shell_word(folder.path()),
                                    "print sfx_volume\nshot " + (folder / "title.png").string());
  EXPECT_EQ(outcome.status, 0);
  // The first test prints 75 without a settings file, so 20 must come from the file. Joining the
  // two streams also shows that no error was written.
  EXPECT_EQ(outcome.output + outcome.errors, "20\n");
  EXPECT_NO_THROW(read_page({.file = folder / "title.png", .width = 1280, .height = 720}));
}

TEST(DriveTest, TheProgramsStatusTellsABadScriptFromAFailure) {
  // The single answer shows that commands before the bad line are carried out and those after it
  // are not.
  const Outcome unknown = run_drive("", "print sound\njump\nprint sound\n");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.output, "1\n");
  EXPECT_THAT(unknown.errors, HasSubstr("line 2"));
  EXPECT_EQ(run_drive("--seed", "").status, 2);
  EXPECT_EQ(run_drive("", "shot no/such/folder.png").status, 1);
}

}  // namespace
}  // namespace korvath
