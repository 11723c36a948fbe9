#include <sstream>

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
  return run_command(shell_word(KORVATH_DRIVE) + " " + arguments, script);
}

TEST(DriveTest, PrintsValuesOnOneLineAndSetsThem) {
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

TEST(DriveTest, TheProgramReadsSettingsTakesShotsAndPrintsNothingElse) {
  const TemporaryFolder folder;
  folder.write(SettingsFile::kName, "[Sound]\nSFX volume=20\n");
  const Outcome outcome = run_drive("--seed 7 --settings " + shell_word(folder.path()),
                                    "print sfx_volume\nshot " + (folder / "title.png").string());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output + outcome.errors, "20\n");
  EXPECT_NO_THROW(read_page({.file = folder / "title.png", .width = 1280, .height = 720}));
}

TEST(DriveTest, TheProgramsStatusTellsABadScriptFromAFailure) {
  const Outcome unknown = run_drive("", "print sound\njump\nprint sound\n");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.output, "1\n");
  EXPECT_THAT(unknown.errors, HasSubstr("line 2"));
  EXPECT_EQ(run_drive("--seed", "").status, 2);
  EXPECT_EQ(run_drive("", "shot no/such/folder.png").status, 1);
}

}  // namespace
}  // namespace korvath
