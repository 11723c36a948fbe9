/*
 * Runs a virtual X server and the game's program as child processes, sends the program pointer and
 * key events through xdotool, and reads the picture back from the server's framebuffer file. The
 * constructor waits for the server and records its display number, which launch() and each xdotool
 * call pass on in DISPLAY. launch() has to come before exit_status(), which dereferences program_.
 */
#include "program/desktop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <unistd.h>

#include "platform/letterbox.h"
#include "support/shell.h"

namespace korvath {
namespace {

using namespace std::chrono_literals;

// Patient enough for a busy machine under the sanitizers.
template <class Condition>
bool eventually(const Condition& condition) {
  for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

}  // namespace

Process::Process(const std::string& command) {
  // exec lets the command replace the shell, so id_ is the command's own process and signals and
  // exit codes are not the shell's.
  const std::string line = "exec " + command;
  const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
  if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    throw std::runtime_error("cannot start " + command);
  }
}

Process::~Process() {
  // Once there is a status the child has been reaped, and its id may already belong to another
  // process.
  if (status()) return;
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

std::optional<int> Process::status() {
  if (int code = 0; !status_ && waitpid(id_, &code, WNOHANG) == id_) {
    status_ = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
  }
  return status_;
}

// The folder is declared before the server that writes into it, so destruction ends the program
// first, then the server, then the folder.
Desktop::Desktop(Size size)
    : size_(size),
      server_(fmt::format("Xvfb -br -screen 0 {}x{}x24 -nocursor -noreset -fbdir {} -displayfd 1 >{}",
                          size.width, size.height, shell_word(folder_.path()),
                          shell_word(folder_ / "display"))) {
  // The newline shows that the number is complete: without it, 1 might be read where 12 is being
  // written.
  if (!eventually([&] { return folder_.read("display").ends_with('\n'); })) {
    throw std::runtime_error("Xvfb does not start");
  }
  display_ = fmt::format("DISPLAY=:{}", std::stoi(folder_.read("display")));
}

void Desktop::launch() {
  program_.emplace(fmt::format("env {} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_DATA_HOME={} {}", display_,
                               shell_word(folder_.path()), shell_word(KORVATH_PROGRAM)));
  // Until its first frame the program may still set the window's size itself.
  const auto lit = [](Rgba pixel) { return !look_alike(pixel, {}); };
  eventually([&] { return std::ranges::any_of(screen().pixels, lit); });
  xdotool(fmt::format("search --name 'Korvath Feud' windowsize {} {} windowmove 0 0 windowfocus", size_.width,
                      size_.height));
}

std::optional<int> Desktop::exit_status() {
  eventually([&] { return program_->status().has_value(); });
  return program_->status();
}

void Desktop::click(Vec2 on_screen_layer) const {
  const Letterbox box = Letterbox::within(size_);
  const Vec2 point =
      Vec2{1.0 * box.left, 1.0 * box.top} + on_screen_layer * (box.size.width / kScreenLayer.width);
  xdotool(fmt::format("mousemove {:.0f} {:.0f} mousedown 1 sleep 0.1 mouseup 1", point.x, point.y));
}

void Desktop::press(const std::string& key) const {
  xdotool(fmt::format("keydown {0} sleep 0.1 keyup {0}", key));
}

bool Desktop::comes_to_show(const Bitmap& wanted, const std::vector<std::size_t>& pixels,
                            const std::string& key) const {
  return eventually([&] {
    if (!key.empty()) xdotool("key " + key + " sleep 2");
    const Bitmap shown = screen();
    const auto right = [&](std::size_t i) { return look_alike(shown.pixels[i], wanted.pixels[i]); };
    // Strictly more than 95% must match: 191 of 200 pixels, but all of 10, as 950 / 100 is cut to
    // 9. With no pixels this never holds.
    return std::ranges::count_if(pixels, right) > std::ssize(pixels) * 95 / 100;
  });
}

void Desktop::xdotool(const std::string& arguments) const {
  const Outcome outcome = run_command(fmt::format("{} timeout 60 xdotool {}", display_, arguments));
  if (outcome.status != 0) throw std::runtime_error("xdotool " + arguments + ": " + outcome.errors);
}

// The server keeps its screen at the end of a file, as blue, green, red and a spare byte.
Bitmap Desktop::screen() const {
  Bitmap bitmap(size_);
  const auto bytes = static_cast<std::streamsize>(bitmap.pixels.size() * sizeof(Rgba));
  std::ifstream file(folder_ / "Xvfb_screen0", std::ios::binary);
  // Seeking back from the end skips the file's header without knowing its length.
  file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(bitmap.pixels.data()), bytes);
  for (Rgba& pixel : bitmap.pixels) std::swap(pixel.red, pixel.blue);
  return bitmap;
}

bool look_alike(Rgba a, Rgba b) {
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) <= 8;
}

}  // namespace korvath
