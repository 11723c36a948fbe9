/*
 * Holds the settings that speak combines: a voice says who speaks, and a delivery bends that
 * voice's pitch and force over the line. The first number of each curve point is a share of the
 * utterance, so a delivery fits a line of any length. Tunes are factors and not hertz, so every
 * delivery can go with every voice.
 */
#pragma once

#include "sounds/speech.h"

// The cast, and the ways in which any of them may say a line.
namespace bake::sound {

// The pitch is multiplied by the delivery's tune: at the 1.42 peak of kBattleCry this voice
// reaches about 295 hertz, kVeyl 159 and kIlvra 433.
constexpr Voice kTavik = {.pitch = 208, .tract = 1.08, .breath = 0.25, .rasp = 0.4, .press = 0.9};
constexpr Voice kVeyl = {.pitch = 112, .tract = 0.93, .breath = 0.4, .rasp = 0.25, .press = 0.7};
constexpr Voice kIlvra = {.pitch = 305, .tract = 1.19, .breath = 0.3, .rasp = 0.4, .press = 1};

inline const Delivery kHop = {
    .tune = {{0, 0.85}, {0.7, 1.1}, {1, 1.05}}, .force = {{0, 0.9}, {0.5, 1}, {1, 0.7}}, .strain = 0.2};

// The strain multiplies the voice's rasp, so the same delivery growls more in a rough voice than
// in a smooth one.
inline const Delivery kJab = {
    .tune = {{0, 0.95}, {0.35, 1.12}, {1, 0.82}}, .force = {{0, 1}, {0.5, 1}, {1, 0.55}}, .strain = 0.4};

inline const Delivery kHeave = {.tune = {{0, 0.92}, {0.4, 1.28}, {0.65, 1.2}, {1, 0.88}},
                                .force = {{0, 0.9}, {0.55, 1}, {1, 0.55}},
                                .strain = 0.6};

inline const Delivery kBattleCry = {.tune = {{0, 0.9}, {0.3, 1.36}, {0.65, 1.42}, {1, 0.95}},
                                    .force = {{0, 0.8}, {0.25, 1}, {0.7, 1}, {1, 0.5}},
                                    .strain = 0.8};

// Pitch and force both build until late in the line, from the weakest start of all the deliveries.
inline const Delivery kGathering = {.tune = {{0, 0.7}, {0.4, 0.88}, {0.85, 1.14}, {1, 1.04}},
                                    .force = {{0, 0.6}, {0.8, 1}, {1, 0.5}},
                                    .strain = 0.9};

// The pitch only falls, and full strain brings out all of the voice's rasp.
inline const Delivery kGrunt = {
    .tune = {{0, 1.1}, {0.25, 1.02}, {1, 0.6}}, .force = {{0, 1}, {0.4, 0.95}, {1, 0.55}}, .strain = 1};

inline const Delivery kYelp = {
    .tune = {{0, 1.1}, {0.25, 1.45}, {1, 0.78}}, .force = {{0, 1}, {0.4, 1}, {1, 0.5}}, .strain = 0.8};

// The highest peak of any delivery: 1.62 takes kIlvra to about 494 hertz.
inline const Delivery kScream = {.tune = {{0, 1.15}, {0.18, 1.62}, {0.55, 1.35}, {1, 0.75}},
                                 .force = {{0, 0.9}, {0.2, 1}, {0.6, 0.85}, {1, 0.3}},
                                 .strain = 1};

// A move's name, stressed at its start or at its end, or left hanging because more is to follow.
inline const Delivery kCallFirst = {.tune = {{0, 1}, {0.28, 1.38}, {0.5, 1.25}, {1, 0.85}},
                                    .force = {{0, 0.95}, {0.3, 1}, {0.8, 0.9}, {1, 0.6}},
                                    .strain = 0.5};

// Two humps with a dip at 0.42. The second is higher and louder, which puts the stress on the end.
inline const Delivery kCallLast = {
    .tune = {{0, 0.98}, {0.15, 1.2}, {0.42, 1.02}, {0.62, 1.42}, {0.8, 1.3}, {1, 0.88}},
    .force = {{0, 0.9}, {0.42, 0.88}, {0.6, 1}, {0.85, 0.95}, {1, 0.6}},
    .strain = 0.5};

// The tune ends on its highest point instead of falling, so the line sounds unfinished.
inline const Delivery kCallOpen = {.tune = {{0, 0.88}, {0.3, 1.12}, {0.55, 1.02}, {1, 1.16}},
                                   .force = {{0, 0.9}, {0.3, 1}, {1, 0.8}},
                                   .strain = 0.35};

inline const Delivery kCheer = {.tune = {{0, 1}, {0.2, 1.25}, {0.4, 1.05}, {0.6, 1.55}, {1, 1.05}},
                                .force = {{0, 0.9}, {0.6, 1}, {1, 0.55}},
                                .strain = 0.2};

// The pitch dips early, wavers, and then drops to 0.66, well below where it began.
inline const Delivery kScorn = {.tune = {{0, 1.15}, {0.2, 0.85}, {0.45, 1.05}, {0.7, 0.95}, {1, 0.66}},
                                .force = {{0, 0.85}, {0.6, 0.9}, {1, 0.65}},
                                .strain = 0.4};

inline const Delivery kLaugh = {.tune = {{0, 1.1}, {0.15, 1.28}, {0.55, 1.02}, {1, 0.74}},
                                .force = {{0, 1}, {0.7, 0.9}, {1, 0.55}},
                                .strain = 0.3};

}  // namespace bake::sound
