/*
 * Paints the two trees at the sides of the stage, each with a fence behind it and loose leaves
 * drifting in front. A Tree holds the data of one tree, and paint_tree turns it into a picture in
 * depth order: ground shadow, rear crowns, wood, front crowns, grass. The old tree also gets a
 * boulder, a rope and sunbeams, whose fixed coordinates match its own and have to move with it.
 * Each tree has its own fixed seed, so changes to one leave the random details of the other alone.
 */
#include "paint/texture.h"
#include "stages/plants.h"
#include "stages/stones.h"
#include "stages/training_field/layers.h"
#include "stages/training_field/palette.h"

namespace bake::training_field {
namespace {

struct Crown {
  Point centre;
  Point radii;
  // The crowns behind the wood have lower tones than those in front, 0.2 to 0.26 against 0.4 to
  // 0.58 in the old tree, which sets them back.
  double tone;
};

struct Tree {
  Foliage foliage;
  Ramp bark;
  std::vector<Crown> behind;
  // Painted in list order. The trunk stands last in both trees, so that it covers the places where
  // boughs and roots begin.
  std::vector<Limb> limbs;
  std::vector<Crown> in_front;
  Point foot;
};

// Thin shoots from the outer part of a bough, reaching up into the leaves.
void paint_twigs(Canvas& canvas, Random& random, const Limb& limb, const Ramp& bark) {
  const Path spine = curve(limb.through);
  const Point heading = spine.back() - spine.front();
  if (heading.y > 0) return;  // a root, or a bough that droops
  // Four shoots a limb, at 0.5, 0.63, 0.76 and 0.89 of its length.
  for (double t = 0.5; t < 0.9; t += 0.13) {
    const Point root = along(spine, t);
    const Point reach{std::copysign(random.between(8, 24), heading.x), -random.between(12, 26)};
    // The middle point has covered 65% of the way across but 40% of the way up, so the shoot
    // leaves the bough sideways and then bends upwards.
    const Path twig = curve({root, root + Point{reach.x * 0.65, reach.y * 0.4}, root + reach});
    fill(canvas, tapered(roughened(twig, 1.2, 9, 4), 2.8, 0.2), bark(0.3));
  }
}

void paint_leaf_shadows(Canvas& wood, Color shadow) {
  const Saved saved(wood);
  // ATOP paints only where the canvas already has something, which keeps the shadows on the wood.
  // Saved confines the operator to this function.
  cairo_set_operator(wood.cairo(), CAIRO_OPERATOR_ATOP);
  shade(wood, [&](Point at) {
    // The second term makes shade denser with height: it adds 1 at y = 225, nothing at 335 and
    // takes off 1 at 445. The narrow smoothstep then turns the sum into patches with a slightly
    // soft edge, at most 0.36 opaque.
    const double cover = noise(at.x / 13, (at.y + 0.4 * at.x) / 7, 5) + (335 - at.y) / 110;
    return faded(shadow, 0.36 * smoothstep(-0.06, 0.06, cover));
  });
}

void paint_sunbeams(Canvas& canvas) {
  // Point serves here as a plain pair of the beam's x and its width.
  for (const auto& [x, width] : {Point{196, 15}, {232, 7}, {268, 22}, {318, 9}}) {
    // Three nested beams soften the edge, because their opacities add up towards the middle: at
    // the brightest height the rim has 0.075, the next zone about 0.14 and the core about 0.21.
    for (const double spread : {1.0, 0.7, 0.4}) {
      fill(canvas, tapered({{x, 280}, {x - 112, 486}}, width * spread, 1.8 * width * spread),
           Ink::linear({0, 280}, {0, 478},
                       {{0, faded(kSunlight, 0)}, {0.3, faded(kSunlight, 0.075)}, {1, faded(kSunlight, 0)}}));
    }
  }
}

void paint_tree(Canvas& canvas, Random& random, const Tree& tree) {
  const auto paint_crowns = [&](const std::vector<Crown>& crowns) {
    for (const auto& [centre, radii, tone] : crowns)
      paint_crown(canvas, random, tree.foliage, centre, radii, tone);
  };
  glow(canvas, tree.foot, 80, 12, faded(kShadow, 0.7));
  paint_crowns(tree.behind);
  // The wood gets a layer of its own. Painted straight onto the canvas, the leaf shadows would
  // also land on the crowns behind and on everything else already there.
  layer(canvas, 0, 1, [&](Canvas& wood) {
    // Twigs of all limbs go first, so that any limb can cover their roots.
    for (const Limb& limb : tree.limbs) paint_twigs(wood, random, limb, tree.bark);
    for (const Limb& limb : tree.limbs) paint_limb(wood, random, limb, tree.bark, tree.foliage.light_side);
    paint_leaf_shadows(wood, tree.bark(0));
    tint(wood, Ink::vertical(260, 400, faded(tree.bark(0.05), 0.3), faded(tree.bark(0.05), 0)));
    // Green from the grass, over the last 40 units above the foot.
    tint(wood, Ink::vertical(tree.foot.y - 40, tree.foot.y, faded(kGrass(0.3), 0), faded(kGrass(0.3), 0.5)));
  });
  paint_crowns(tree.in_front);
  // Later tufts stand lower, by up to 6.4, and are lighter, from 0.3 to 0.48, so the nearer ones
  // overlap the farther ones.
  for (int i = 0; i < 90; ++i) {
    const Point foot = tree.foot + Point{random.spread(62), i / 14.0};
    paint_tuft(canvas, random, kGrass, foot, random.between(4, 10), 0.3 + i / 500.0);
  }
}

void paint_drifting_leaves(Canvas& canvas, Random& random, const Ramp& colors, Point corner, Point size) {
  for (int i = 0; i < 26; ++i) {
    const Point at = point_in(random, corner, size);
    const Color color = colors(random.between(0.6, 0.95));
    paint_leaf(canvas, at, 2.8, random.spread(2), color);
  }
}

// The straw rope and paper streamers of a tree that is held sacred.
void paint_sacred_rope(Canvas& canvas) {
  const Path rope = curve({{42, 396}, {56, 404}, {76, 406}, {94, 400}});
  stroke(canvas, placed(rope, {-0.5, 3}), 5, faded(kWood(0), 0.45));
  for (const double t : {0.24, 0.54, 0.84}) {
    // From the lowest fold to the top one, because each is up to 5.6 tall but only 4.4 below its
    // neighbour, and the upper has to overlap the lower.
    for (int fold = 2; fold >= 0; --fold) {
      // Odd folds sit 2.2 to the right of even ones and are greyer, which gives the zigzag: the
      // offsets are -1, 1.2 and -1.
      const Point top = along(rope, t) + Point{fold % 2 * 2.2 - 1, 2.5 + 4.4 * fold};
      fill(canvas, placed({{-1.4, 0}, {2.6, 0.6}, {1.4, 5.6}, {-2.6, 5}}, top),
           fold % 2 ? rgb(0xc8ccd0) : rgb(0xf2efe4));
    }
  }
  // Seventeen tilted ovals, each overlapping the last and lighter than it, make up the strands.
  // They come after the streamers.
  for (double t = 0; t <= 1; t += 0.062) {
    const Path twist = placed(ellipse({}, 3.8, 1.9), along(rope, t), 1, -0.9);
    stroke_around(canvas, twist, 0.8, kStraw(0.05));
    fill(canvas, twist, kStraw(0.3 + 0.55 * t));
  }
}

void paint_fence(Canvas& canvas, Random& random, double left, double right) {
  // The rails are at the same two heights as the lashings below; change them together. They go
  // first, so that the posts stand in front.
  for (const double y : {441.0, 451.0}) {
    paint_limb(canvas, random, {{{left - 6, y}, {right + 6, y + 1}}, 3, 2.6}, kWood.hazed(kAir, 0.12), -1);
  }
  // A post lands exactly on `right` only if the span is a multiple of 28. Both fences are 112
  // long, which gives five posts.
  for (double x = left; x <= right; x += 28) {
    paint_limb(canvas, random, {{{x, 463}, {x + random.spread(1.5), 433}}, 5, 4}, kWood.hazed(kAir, 0.08),
               -1);
    for (const double y : {441.0, 451.0}) stroke(canvas, {{x - 2, y - 1}, {x + 2, y + 2}}, 1, kStraw(0.7));
    paint_tuft(canvas, random, kGrass, {x, 464}, 8, 0.5);
  }
}

}  // namespace

// The fence goes first, to stand behind the trunk. The rope has to follow the tree, since it lies
// on the finished bark, and the sunbeams come after both so that they fall across wood and leaves
// alike.
void paint_old_tree(Canvas& canvas) {
  Random random(41);
  paint_fence(canvas, random, 122, 234);
  paint_tree(canvas, random,
             {.foliage = {kLeaves, 5.4, 16, 1},
              .bark = kWood,
              .behind = {{{60, 110}, {120, 100}, 0.24},
                         {{200, 190}, {100, 60}, 0.26},
                         {{40, 262}, {80, 46}, 0.2},
                         {{180, 270}, {60, 24}, 0.24}},
              .limbs = {{{{80, 330}, {128, 296}, {196, 286}, {258, 268}, {330, 272}}, 24, 3},
                        {{{200, 286}, {236, 296}, {272, 296}}, 6, 1.5},
                        {{{72, 330}, {36, 280}, {-10, 250}}, 26, 12},
                        {{{84, 270}, {130, 210}, {200, 170}, {270, 150}}, 22, 5},
                        {{{66, 440}, {96, 466}, {134, 478}}, 28, 3},
                        {{{56, 440}, {32, 466}, {-2, 478}}, 28, 4},
                        {{{62, 480}, {64, 420}, {76, 350}, {80, 270}, {66, 190}, {84, 90}}, 66, 18}},
              .in_front = {{{312, 258}, {52, 17}, 0.56},
                           {{280, 297}, {28, 4}, 0.46},
                           {{220, 240}, {58, 22}, 0.5},
                           {{10, 214}, {52, 30}, 0.4},
                           {{72, 146}, {26, 12}, 0.42},
                           {{134, 212}, {26, 12}, 0.44},
                           {{282, 150}, {62, 30}, 0.58},
                           {{140, 172}, {60, 28}, 0.48},
                           {{206, 84}, {74, 36}, 0.58},
                           {{44, 100}, {66, 32}, 0.44},
                           {{104, 26}, {92, 36}, 0.56}},
              .foot = {64, 477}});
  paint_boulder(canvas, random, {138, 478}, {26, 13}, kStone);
  paint_sacred_rope(canvas);
  paint_sunbeams(canvas);
  paint_drifting_leaves(canvas, random, kLeaves, {120, 300}, {250, 110});
}

// The petals drift in a box from x = 792 to 962 and from y = 320 to 450, below the left half of
// the crown.
void paint_blossom_tree(Canvas& canvas) {
  Random random(52);
  paint_fence(canvas, random, 818, 930);
  paint_tree(
      canvas, random,
      {.foliage = {kBlossom, 3.8, 10, -1},
       .bark = kWood.hazed(kBlossom(0), 0.25),
       .behind = {{{980, 190}, {74, 74}, 0.34}, {{900, 262}, {56, 28}, 0.38}, {{1000, 292}, {44, 26}, 0.3}},
       .limbs = {{{{962, 372}, {924, 326}, {872, 308}, {820, 284}}, 17, 2.5},
                 {{{880, 310}, {856, 326}, {830, 330}}, 5, 1.2},
                 {{{962, 350}, {996, 304}, {1030, 280}}, 18, 9},
                 {{{954, 280}, {916, 226}, {862, 196}}, 12, 3},
                 {{{972, 448}, {948, 470}, {916, 478}}, 20, 2},
                 {{{980, 448}, {1000, 470}, {1026, 478}}, 20, 3},
                 {{{976, 480}, {978, 426}, {960, 366}, {952, 290}, {972, 210}, {960, 130}}, 44, 8}},
       .in_front = {{{838, 274}, {32, 12}, 0.68},
                    {{832, 326}, {20, 4}, 0.66},
                    {{902, 292}, {24, 8}, 0.62},
                    {{1004, 250}, {36, 20}, 0.56},
                    {{872, 200}, {46, 22}, 0.7},
                    {{956, 214}, {28, 12}, 0.6},
                    {{964, 168}, {30, 9}, 0.58},
                    {{908, 226}, {14, 6}, 0.6},
                    {{936, 138}, {52, 24}, 0.72},
                    {{1002, 100}, {46, 30}, 0.66}},
       .foot = {974, 477}});
  paint_drifting_leaves(canvas, random, kBlossom, {792, 320}, {170, 130});
}

}  // namespace bake::training_field
