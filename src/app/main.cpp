/*
 * Starts the program on a desktop and drives the game until it ends or the window is closed. main
 * reports failures, run builds the parts and play loops over them: read events, take the steps
 * that are due, draw once, sleep until the next step.
 */
#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>
#include <thread>

#include <SDL.h>

#include "app/game.h"
#include "platform/audio/openal_audio.h"
#include "platform/event_translator.h"
#include "platform/file_storage.h"
#include "platform/host.h"
#include "platform/render/renderer.h"
#include "platform/step_clock.h"
#include "platform/window.h"

namespace korvath {
namespace {

using Clock = std::chrono::steady_clock;

// An icon is optional: without the sprite or a frame in it, the window is left as it is.
void show_icon(Window& window, const Catalogue& catalogue) {
  const auto icon = catalogue.sprites().find("spr_icon");
  if (icon == catalogue.sprites().end() || icon->second.frames.empty()) return;
  const Frame& frame = icon->second.frames.front();
  window.set_icon(catalogue.pages().at(frame.page), frame);
}

// Tells whether the window is to stay open.
bool pass_on_events(const Window& window, EventTranslator& translator) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // Leaves later events in the queue, since play ends here.
    if (event.type == SDL_QUIT) return false;
    translator.translate(event, window.size());
  }
  return true;
}

void play(Game& game, Window& window, Renderer& renderer) {
  EventTranslator translator(game.input());
  DrawList list;
  StepClock clock(Clock::now());
  // Events are read after the wait and just before the step, so that the very next step sees them.
  while (game.running() && pass_on_events(window, translator)) {
    // May be 0, which draws the same state again, or several after a delay, which share one
    // drawing. If the game ends in the first of three steps, the other two are dropped.
    const int steps = clock.take_due_steps(Clock::now(), game.steps_per_second());
    for (int step = 0; step < steps && game.running(); ++step) game.step();
    game.draw(list);
    // Drawing counts in pixels, while events are translated by the window's size; the two differ
    // on dense displays.
    renderer.draw(list, window.size_in_pixels());
    window.present();
    std::this_thread::sleep_until(clock.next_step());
  }
}

// Each object is declared after those it refers to and so destroyed before them. The game in
// particular must go before the audio device, in which its sound manager still frees emitters.
void run(System& system) {
  const Catalogue catalogue = Catalogue::load(find_data_folder());
  Window window(Window::Place::desktop);
  show_icon(window, catalogue);
  Renderer renderer(catalogue);
  FileStorage storage(find_user_folder());
  NoAdvertisements advertisements;
  const std::unique_ptr<AudioDevice> audio = open_audio(catalogue.sounds(), system);
  Game game(catalogue, {system, storage, advertisements, *audio}, std::random_device{}());
  play(game, window, renderer);
}

}  // namespace
}  // namespace korvath

int main(int /*argc*/, char** /*argv*/) {
  // Stands outside the try block so that it can still report once everything in run has been
  // destroyed.
  korvath::HostSystem system;
  try {
    korvath::run(system);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    system.report(error.what());
    return EXIT_FAILURE;
  }
}
