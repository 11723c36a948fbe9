#include <algorithm>

#include <gmock/gmock.h>

#include "support/shell.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A copy of the real program, with data that a test is free to damage.
class StartTest : public testing::Test {
 protected:
  StartTest() { fs::copy_file(KORVATH_PROGRAM, folder_ / "korvath-feud"); }

  void copy_data() const { fs::copy(KORVATH_DATA_DIR, folder_ / "data", fs::copy_options::recursive); }

  // A game that does start is asked to quit after a while, which it does with status 0.
  void expect_failure_naming(const std::string& cause, const std::string& video = "offscreen") const {
    const Outcome outcome =
        run_command("env -u DISPLAY -u WAYLAND_DISPLAY ALSOFT_DRIVERS=null SDL_VIDEODRIVER=" + video +
                    " XDG_DATA_HOME=. timeout --preserve-status 60 " + shell_word(folder_ / "korvath-feud"));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(cause));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }

  TemporaryFolder folder_;
};

TEST_F(StartTest, MissingDataEndsItWithOneLine) {
  expect_failure_naming("data is missing");
  copy_data();
  remove_all(folder_ / "data/sounds");
  expect_failure_naming("is missing");
}

TEST_F(StartTest, DamagedDataEndsItWithOneLine) {
  copy_data();
  for (const auto& picture : fs::directory_iterator(folder_ / "data/pictures")) resize_file(picture, 100);
  expect_failure_naming(".png");
  resize_file(folder_ / "data/catalogue.json", 100);
  expect_failure_naming("catalogue.json");
}

TEST_F(StartTest, NoDisplayEndsItWithOneLine) {
  copy_data();
  expect_failure_naming("no usable display", "x11");
}

}  // namespace
}  // namespace korvath
