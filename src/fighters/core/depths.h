#pragma once

// Smaller depths are drawn on top. Everything here stays bright while a freeze darkens the stage.
namespace korvath::depths {

inline constexpr int kBehindFighters = -108;
inline constexpr int kLog = -109;
inline constexpr int kFighter = -110;
inline constexpr int kCasting = -112;
inline constexpr int kAttacking = -114;
inline constexpr int kMoveObject = -120;
inline constexpr int kEffect = -125;
inline constexpr int kHitbox = -130;

}  // namespace korvath::depths
