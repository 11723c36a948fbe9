/*
 * Checks how settings are read from and written to an ini file held in memory, and how texts fall
 * back to English. Reads must tolerate damaged values; writes must spare content that the game
 * does not know, skip needless work and cope with storage that fails.
 */
#include "core/settings.h"

#include <gmock/gmock.h>

#include "core/language.h"
#include "harness/fake_devices.h"

namespace korvath {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

struct SettingsTest : testing::Test {
  std::string& contents() { return storage.files["KF_Revael.ini"]; }

  Settings settings;
  MemoryStorage storage;
  FakeSystem system;
  SettingsFile file{settings, storage, system};
};

TEST_F(SettingsTest, OnlyAFiniteNumberReplacesTheDefault) {
  const std::pair<const char*, double> cases[] = {
      {"30", 30},  {"\"12.500000\"", 12.5}, {"-4000", -4000}, {"nan", 75},
      {"inf", 75}, {"1e999", 75},           {"0,5", 75},      {"loud", 75},
      {"", 75}};
  for (const auto& [text, expected] : cases) {
    // Back to the defaults, so that a rejected text yields 75 and not the previous case's value.
    settings = {};
    contents() = "[Sound]\nSFX volume="s + text + "\n";
    file.read_all();
    EXPECT_EQ(settings.sfx_volume, expected) << text;
  }
  EXPECT_EQ(storage.writes, 0);
}

TEST_F(SettingsTest, AWriteKeepsWhatTheGameDoesNotKnowEvenBeyondGarbage) {
  // The suffix s keeps the zero byte; a plain literal would end there, before the [Mod] section
  // that must survive.
  contents() = "\xEF\xBB\xBF[Game]\nLanguage=Russian\n\0\xFF\xFE\n[Mod]\nHat=tall\n"s;
  settings.vkey_button_transparency = 0.29;
  file.write({&Settings::vkey_button_transparency});
  EXPECT_THAT(contents(), HasSubstr("Hat=tall"));

  settings = {};
  file.read_all();
  EXPECT_EQ(settings.language, "Russian");
  EXPECT_EQ(settings.vkey_button_transparency, 0.29);
}

TEST_F(SettingsTest, NothingIsWrittenUnlessAValueChanged) {
  contents() = "[Sound]\nSound=1\n";
  // The file already holds this value, so nothing is written; of the next two calls just the first
  // finds a change.
  file.write({&Settings::sound});
  settings.sound = 0;
  file.write({&Settings::sound});
  file.write({&Settings::sound});
  EXPECT_EQ(storage.writes, 1);
}

TEST_F(SettingsTest, AFailedWriteWarnsOnceAndKeepsTheNewValue) {
  contents() = "[Sound]\nSound=1\n";
  storage.writable = false;
  settings.sound = 0;
  file.write({&Settings::sound});
  file.write({&Settings::sound});
  // The file still says 1, but reading must not bring that back over the value that could not be
  // saved.
  file.read({&Settings::sound});
  EXPECT_EQ(settings.sound, 0);
  EXPECT_EQ(system.reports.size(), 1U);

  storage.writable = true;
  // Writing another setting carries the unsaved one along.
  file.write({&Settings::sfx_volume});
  EXPECT_THAT(contents(), HasSubstr("Sound=0"));
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNotOverwritten) {
  storage.readable = false;
  settings.sound = 0;
  // Writing without knowing the old contents would lose them, so an unreadable file stops the
  // write.
  file.write({&Settings::sound});
  EXPECT_EQ(storage.writes, 0);
}

TEST(LanguageTest, ATextThatALanguageLacksIsTheEnglishOne) {
  Settings settings{.language = "Russian"};
  const Language language(settings);
  EXPECT_EQ(language[Text::touch_to_start], "ПРОДОЛЖИТЬ");
  EXPECT_EQ(language[Text::collection], "Коллекции");
  EXPECT_EQ(language[Text::options], "Options");

  settings.language = "Klingon";
  for (int number = 0; number <= 82; ++number) EXPECT_FALSE(language[static_cast<Text>(number)].empty());
}

}  // namespace
}  // namespace korvath
