#pragma once
// The fixed step: logic frames at the game's rate whatever the display's refresh. A
// render that comes late is simply skipped in between; logic frames are caught up, a
// few at a time at most, and past that the game slows down rather than spiralling.
namespace engine::sdl {

class FixedStep {
 public:
  explicit FixedStep(double framesPerSecond, int maxCatchUp = 4)
      : step_(1.0 / framesPerSecond), maxCatchUp_(maxCatchUp) {}
  // Time passed since the last call, in seconds; returns how many logic frames to run now.
  int advance(double seconds);
  // How far the picture is between the last two logic frames, in [0, 1).
  double fraction() const { return pending_ / step_; }

 private:
  double step_;
  int maxCatchUp_;
  double pending_ = 0;
};

}  // namespace engine::sdl
