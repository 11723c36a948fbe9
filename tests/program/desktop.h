#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

#include "platform/bitmap.h"
#include "support/temporary_folder.h"

namespace korvath {

// A shell command that runs in the background, and no longer than this lasts.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // Nothing while it runs; -1 if a signal ended it.
  std::optional<int> status();

 private:
  pid_t id_ = 0;
  std::optional<int> status_;
};

// A virtual X display with a home of its own, on which the real program fills the screen.
class Desktop {
 public:
  explicit Desktop(Size size);

  void launch();
  // Waits for the program to end.
  std::optional<int> exit_status();

  void click(Vec2 on_screen_layer) const;
  void press(const std::string& key) const;

  // Waits until the screen shows the same as `wanted` at nearly all of these pixels. If a key is named, it is
  // pressed now and then meanwhile.
  bool comes_to_show(const Bitmap& wanted, const std::vector<std::size_t>& pixels,
                     const std::string& key) const;

 private:
  void xdotool(const std::string& arguments) const;
  Bitmap screen() const;

  Size size_;
  TemporaryFolder folder_;
  Process server_;
  std::string display_;
  std::optional<Process> program_;
};

// Allows for the rounding of two graphics contexts.
bool look_alike(Rgba a, Rgba b);

}  // namespace korvath
