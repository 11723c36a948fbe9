#pragma once

#include "techniques/brushes/energy.h"
#include "techniques/picture.h"

namespace bake {

// A move object is placed before its fighter moves, so during a run it is seen one stride behind its place.
constexpr Point seen_in_run(Point place) {
  constexpr double kStride = 18;
  return place - Point{kStride, 0};
}

// What the phases of one move object have in common.
struct MoveObject {
  std::string name;
  Element element;
  Blend blend;

  // Unless told otherwise, the game holds a phase at the fighter's feet.
  Picture phase(const std::string& phase_name, int number, int frames, const Format& format,
                const HeatPainter& paint, const Staging& staging = {{{0, 0}}}) const {
    return {name + "_" + phase_name, number, frames, format, glowing(element, paint), staging, blend};
  }
};

}  // namespace bake
