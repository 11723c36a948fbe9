/*
 * Assembles a calm and a hurt portrait from a fighter's own pieces and shared eyes. Both stack
 * face, mood, eyes and hair over the bust; the hurt one shuts the near eye, narrows the far one
 * and tips the head while the bust stays still.
 */
#include "fighters/rig/close_up.h"

namespace bake::fighters {
namespace {

using enum Material;

constexpr Point kNearEye = {22.5, 25.5};
constexpr Point kFarEye = {36.2, 25.3};
constexpr double kFarEyeWidth = 0.64;
constexpr Point kNape = {24, 40};
constexpr double kFlinch = -9;  // degrees

// Eyes are drawn round their middle, with x toward the nose. `gaze` is where the pupil is.
Drawing open_eye(double gaze) {
  const Drawing eyeball = {
      patch(ink, "0,-3.6 2.5,-0.4 0,2.9 -2.5,-0.4"),
      patch(iris, "0,-1.4 2,-0.6 1.5,1.6 0,2.4 -1.5,1.6 -2,-0.6"),
      patch(ink, "0,-2.2 1,-0.5 0,1.2 -1,-0.5"),
      patch(white, "0.4,-1.8! 1.6,-1.8! 1.6,-0.6! 0.4,-0.6!"),
  };
  // A negative gaze also mirrors the eyeball, which cancels the mirroring of the far eye. Its
  // highlight, here from -2.1 to -0.9, thus ends up on the same side as the near one's.
  return joined({{blot(white, "-4.6,-1.4! -1,-2.8 2.6,-2.2 4.6,1! 1.4,2.5 -2.6,1.9")},
                 placed(eyeball, rigid_space({gaze, 0}, 0, {std::copysign(1.0, gaze), 1})),
                 {blot(ink, "-6,-1.9! -1.4,-3.6 2.8,-2.9 5,1.1! 2.4,-1.7 -1.2,-2.2 -3.9,-1.2! -3.4,1.5!")}});
}

Drawing shut_eye() {
  return {blot(ink, "-5.2,-2.2! 0,-1.6 4.8,0.9! 0,1 -4.6,2.6! -1.6,0!")};
}

Drawing eyes(const CloseUp& close_up, const Drawing& near, double squint) {
  const double height = close_up.eye_height;
  return joined(
      {placed(near, rigid_space(kNearEye, close_up.eye_slant, {1, height})),
       placed(open_eye(-0.5), rigid_space(kFarEye, -close_up.eye_slant, {-kFarEyeWidth, height * squint}))});
}

}  // namespace

Portraits portraits_of(const CloseUp& close_up) {
  const Drawing calm =
      joined({close_up.face, close_up.calm, eyes(close_up, open_eye(1.2), 1), close_up.hair});
  const Drawing hurt = joined({close_up.face, close_up.hurt, eyes(close_up, shut_eye(), 0.7), close_up.hair});
  // The turn is about the origin, so the nape is moved there first. It lands at 25,40, one unit
  // forward of where it was.
  const Space flinch = [turn = rigid_space(kNape + Point{1, 0}, kFlinch)](Point p) {
    return turn(p - kNape);
  };
  return {joined({close_up.bust, calm}), joined({close_up.bust, placed(hurt, flinch)})};
}

}  // namespace bake::fighters
