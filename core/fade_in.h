#pragma once
// The fade-in of the panels' buttons, icons and stars: opacity 0 at creation, then 0.1
// more at every firing of timer 1, one frame apart, until it is whole ten frames later.
// A fading element answers touches from its creation on, whatever its opacity.
#include "engine/instance.h"
#include "engine/util.h"

namespace tarnel {

inline constexpr int kFadeTimer = 1;

inline void fadeInStart(engine::Instance& self) {
  self.imageAlpha = 0;
  self.alarm[kFadeTimer] = 1;
}

// Called from the element's timer handler; true when it was the fade's timer.
inline bool fadeInFired(engine::Instance& self, int timer) {
  if (timer != kFadeTimer) return false;
  if (!engine::atLeast(self.imageAlpha, 1)) {
    self.imageAlpha += 0.1;
    // Ten additions of 0.1 are whole.
    if (engine::approx(self.imageAlpha, 1)) self.imageAlpha = 1;
    self.alarm[kFadeTimer] = 1;
  }
  return true;
}

}  // namespace tarnel
