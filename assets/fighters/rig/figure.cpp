/*
 * Paints one frame of a fighter by laying flat drawings over each other, so the order of the calls
 * is what makes depth. A Skeleton fits the action's pose at that frame to the costume's build and
 * then supplies the spaces for the drawings. Two pairs swap their order with the pose: the belt
 * with the near leg, and the head with the near arm.
 */
#include "fighters/rig/figure.h"

#include "fighters/rig/smear.h"

namespace bake::fighters {
namespace {

constexpr double kWaistHeight = 6;

// Light that ran along a limb would leave it flat, so it is turned to fall across.
Lighting light_across(const Limb& limb, Side side) {
  Point across = quarter_turn(unit(limb.end - limb.root));
  // A limb has two normals; y grows downward, so this keeps the one that points more up and
  // forward.
  if (dot(across, {0.5, -0.87}) < 0) across = across * -1;
  return {.toward_light = unit(across + kTowardSun * 0.7), .dim = side == Side::far};
}

class Figure {
 public:
  Figure(Plate& plate, const Costume& costume, const Action& action, int frame)
      : plate_(plate),
        costume_(costume),
        action_(action),
        frame_(frame),
        skeleton_(costume.build, action.pose_at(frame)) {}

  void paint_from_back_to_front() {
    paint_streamers(Layer::background);
    paint_smears(plate_, action_, frame_);
    paint_arm(Side::far);
    paint_streamers(Layer::behind_legs);
    paint_leg(Side::far);
    paint_streamers(Layer::on_far_leg);
    draw(plate_, costume_.trunk, skeleton_.trunk_space());
    paint_belt_and_near_leg();
    draw(plate_, costume_.collar, skeleton_.collar_space());
    paint_head_and_near_arm();
  }

 private:
  void paint_belt_and_near_leg() {
    const Point waist = skeleton_.in_trunk(0, 0, kWaistHeight);
    // With a leg of 32.5 the knee counts as drawn up within 16.25 of the waist; the thigh then
    // goes over the belt instead of under it.
    const bool knee_drawn_up = length(skeleton_.leg(Side::near).joint - waist) < costume_.build.leg / 2;
    if (knee_drawn_up) paint_belt();
    paint_leg(Side::near);
    paint_streamers(Layer::on_near_leg);
    if (!knee_drawn_up) paint_belt();
  }

  // An arm raised past the ear would hide the face, which tells more than the arm does.
  void paint_head_and_near_arm() {
    // Smaller y is higher, so this asks whether the elbow is above a point 2 units up the neck.
    const bool arm_raised = skeleton_.arm(Side::near).joint.y < skeleton_.collar_space()({0, -2}).y;
    if (!arm_raised) paint_head();
    paint_arm(Side::near);
    if (arm_raised) paint_head();
  }

  void paint_belt() { draw(plate_, costume_.belt, skeleton_.trunk_space()); }
  void paint_head() { draw(plate_, costume_.heads.at(skeleton_.pose().face), skeleton_.head_space()); }

  void paint_arm(Side side) {
    const Limb arm = skeleton_.arm(side);
    draw(plate_, costume_.arm, arm.space(), light_across(arm, side));
    // at() throws if the costume has no drawing for the grip, as it does for a face in
    // paint_head().
    draw(plate_, costume_.hands.at(skeleton_.pose().hand(side).grip), arm.tip);
  }

  void paint_leg(Side side) {
    const Limb leg = skeleton_.leg(side);
    draw(plate_, costume_.foot, leg.tip, {.dim = side == Side::far});
    draw(plate_, costume_.leg, leg.space(), light_across(leg, side));
  }

  void paint_streamers(Layer layer) {
    for (const Streamer& streamer : costume_.streamers) {
      if (streamer.layer != layer) continue;
      draw(plate_, streamer.drawing, streamer_space(streamer, costume_.build, action_, frame_),
           {.dim = streamer.rests_on == Side::far});
    }
  }

  Plate& plate_;
  const Costume& costume_;
  const Action& action_;
  int frame_;
  Skeleton skeleton_;
};

}  // namespace

void paint_figure(Plate& plate, const Costume& costume, const Action& action, int frame) {
  Figure(plate, costume, action, frame).paint_from_back_to_front();
}

}  // namespace bake::fighters
