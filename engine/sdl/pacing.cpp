#include "engine/sdl/pacing.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

int FixedStep::advance(double seconds) {
  // A stall (a dragged window, a debugger) counts as a quarter second at most.
  pending_ += std::clamp(seconds, 0.0, 0.25);
  int frames = 0;
  // The small slack absorbs rounding, so that 60 Hz renders give a frame every second one.
  while (pending_ + 1e-9 >= step_ && frames < maxCatchUp_) {
    pending_ = std::max(0.0, pending_ - step_);
    ++frames;
  }
  if (pending_ >= step_) pending_ = std::fmod(pending_, step_);
  return frames;
}

}  // namespace engine::sdl
