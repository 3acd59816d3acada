#pragma once
// Smooth motion between logic frames. The game thinks 30 times a second; the screen
// refreshes at 60, 120 or 144 Hz. Each render shows a picture between the last two
// logic frames, matching draw calls by their tag. This only changes what is shown:
// the simulation never sees it.
#include "engine/draw.h"

namespace engine::sdl {

// Moves larger than this (in room units, on either axis) are teleports: shown at once.
inline constexpr double kMaxInterpolatedJump = 64;

// The picture a fraction t (0 = previous, 1 = current) of the way from `previous` to
// `current`. Commands are paired by tag (the n-th command of a tag with the n-th of
// the same tag) and type; unpaired commands and commands drawing into a surface stay
// as they are in `current`. With `continuous` false (the room changed) the result is
// `current` unchanged.
Frame interpolateFrames(const Frame& previous, const Frame& current, double t, bool continuous);

// The angle a fraction t of the way from a to b, turning the short way round.
double lerpAngle(double a, double b, double t);

}  // namespace engine::sdl
