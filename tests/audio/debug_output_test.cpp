/*
 * Checks the exact text and order of the manager's debug messages, which arrive in the fake
 * system's reports. Reading them through the fixture empties the list, so a check sees just what
 * was said since the previous reading.
 */
#include "audio/audio_fixture.h"

namespace korvath {
namespace {

using testing::ElementsAre;

struct DebugOutputTest : AudioTest {
  DebugOutputTest() {
    // Debug mode is switched on after this, so creating the class leaves no message in the first
    // check.
    manager.tonlyr_class_create("SFX");
    manager.tonlyr_set_debug_mode(1);
  }
  Names lines() { return std::exchange(system.reports, {}); }
};

TEST_F(DebugOutputTest, TheLifeOfASoundIsToldInOrder) {
  manager.tonlyr_load("a", click, "SFX Odd");
  EXPECT_THAT(lines(), ElementsAre(R"(Tonlyr: Created sound with name "a" [0])",
                                   R"(Tonlyr: Added sound with name "a" to audio class "SFX" [0, 0])",
                                   R"(Tonlyr: Added sound "a" under audio class "SFX")",
                                   R"(Tonlyr: Error, could not find class with name "Odd")",
                                   R"(Tonlyr: Cannot add sound "a" to non-existent class "Odd", you need to )"
                                   "create that class first before adding the sound"));
  manager.tonlyr_set_volume("a", 0.5, 1);
  manager.tonlyr_play("a");
  // Two steps cover both ends: the click is shorter than one step, and a fade of one step shows
  // its start value first and its target in the second.
  run(2);
  manager.tonlyr_unload("a");
  EXPECT_THAT(
      lines(),
      ElementsAre(R"(Tonlyr: Playing sound "a", looping "0")", R"(Tonlyr: sound "a" has ended its playback)",
                  R"(Tonlyr: sound "a" has ended fading its volume to 0.5)", R"(Tonlyr: Stopping sound "a")",
                  R"(Tonlyr: Removed sound with name "a")"));
}

TEST_F(DebugOutputTest, TheLookupComplainsOnlyOfATableWithEntriesAndSomeOperationsComplainAgain) {
  const std::string missing = R"(Tonlyr: Error, could not find sound with name "x")";
  // The table is still empty, so the lookup says nothing here; the one message about "x" comes
  // from playing it.
  manager.tonlyr_get_pitch("x");
  manager.tonlyr_play("x");
  manager.tonlyr_stop_all();
  EXPECT_THAT(lines(), ElementsAre(missing, "Tonlyr: Warning, no sounds in Audio database"));

  manager.tonlyr_load("a", click);
  manager.tonlyr_class_add_sound("x", "SFX");
  lines();
  manager.tonlyr_get_pitch("x");
  manager.tonlyr_class_stop("SFX");
  // One message is from reading the pitch and two are from stopping "x" through its class, which
  // still counts it in the total.
  EXPECT_THAT(lines(), ElementsAre(missing, missing, missing,
                                   R"(Tonlyr: Stopped all sounds with class "SFX", 1 in total)"));
  manager.tonlyr_rename("x", "y");
  EXPECT_THAT(lines(), ElementsAre(R"(Tonlyr: Renaming sound with name "x" to "y")", missing, missing));
  // An asset number that no entry uses is reported as if it were a name, here "2".
  manager.tonlyr_stop(second);
  EXPECT_THAT(lines(), ElementsAre(R"(Tonlyr: Error, could not find sound with name "2")",
                                   R"(Tonlyr: Error, could not find sound with name "2")"));

  // A mode of 0.5 counts as off.
  manager.tonlyr_set_debug_mode(0.5);
  manager.tonlyr_play("x");
  EXPECT_THAT(lines(), ElementsAre());
}

}  // namespace
}  // namespace korvath
