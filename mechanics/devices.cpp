/*
 * Walks devices pixel by pixel against marker objects, and turns a touch into a subclass's action.
 * Timed and one-shot switches both set active to refuse further presses; alarm 0 clears it in the
 * first, and nothing here clears it in the second. Triggers fire and remove themselves instead.
 */
#include "mechanics/devices.h"

#include <cmath>

#include "core/hero.h"
#include "engine/room.h"
#include "engine/util.h"

namespace tarnel {

void stepToLimit(engine::Instance& self, double& s, Axis axis, const engine::Kind& marker,
                 AtLimit rule) {
  const int steps = engine::stepCount(s);
  for (int i = 0; i < steps; ++i) {
    // The sign is read again at each step because Bounce and Slow change s. At speed 4 with a
    // marker after two free pixels, Bounce spends the third step turning and the fourth going
    // back, ending one pixel ahead with s at -4.
    const int d = engine::sign(s);
    if (d == 0) return;
    const double nx = axis == Axis::Horizontal ? self.x + d : self.x;
    const double ny = axis == Axis::Vertical ? self.y + d : self.y;
    if (!self.placeMeeting(nx, ny, marker)) {
      self.x = nx;
      self.y = ny;
      continue;
    }
    switch (rule) {
      case AtLimit::Stop:
        s = 0;
        return;
      case AtLimit::Bounce:
        s = -s;
        break;
      case AtLimit::Slow:
        s -= d;
        break;  // towards 0 by one for each blocked step
    }
  }
}

void stepToLimits(engine::Instance& self, double& hspd, double& vspd, const engine::Kind& marker,
                  AtLimit rule) {
  // The horizontal walk then tests from the new y.
  stepToLimit(self, vspd, Axis::Vertical, marker, rule);
  stepToLimit(self, hspd, Axis::Horizontal, marker, rule);
}

double distanceToHero(const engine::Instance& self) {
  return self.room().distanceToKind(self, engine::kindOf<objPlayer>());
}

void soundInRange(const engine::Instance& self, const std::string& sound, double range,
                  int priority) {
  if (distanceToHero(self) < range) self.game().audio().playSound(sound, priority);
}

void faceMotion(engine::Instance& self) {
  const double dx = self.x - self.xprevious;
  // The absolute value keeps the size: a scale of -2 moving right becomes 2.
  if (dx != 0) self.imageXscale = engine::sign(dx) * std::fabs(self.imageXscale);
}

// ---- timed switch ----------------------------------------------------------------------

void TimedSwitch::onCreate() {
  imageSpeed = 0;
  imageIndex = idleFrame();
}

void TimedSwitch::touched(engine::Instance&) {
  onAnyTouch();
  const std::optional<int> time = pressTime();
  // A touch while pressed does not restart the countdown.
  if (!time || active != 0) return;
  active = 1;
  alarm[0] = *time;
  imageIndex = pressedFrame();
  game().audio().playSound(sound(), 1);
  pressed();
}

void TimedSwitch::onAlarm(int n) {
  if (n == 0) {
    // Cleared first, so released() finds the switch already idle.
    active = 0;
    imageIndex = idleFrame();
    released();
  } else if (n == 1) {
    timer1();
  }
}

void TimedSwitch::onEndStep() {
  savingalarm.obey(*this, freeze::timers(frozenTimers()));
}

// ---- one-shot switch and touch trigger -------------------------------------------------

void OneShotSwitch::onCreate() {
  imageSpeed = 0;
  imageIndex = idleFrame();
}

void OneShotSwitch::touched(engine::Instance&) {
  if (active != 0 || !worksHere()) return;
  active = 1;
  imageIndex = pressedFrame();
  game().audio().playSound(sound(), 1);
  pressed();
}

void TouchTrigger::touched(engine::Instance&) {
  if (inTable()) {
    fire();
    destroy();
  } else if (!stayOutsideTable()) {
    // Outside its table the trigger goes without firing.
    destroy();
  }
}

}  // namespace tarnel
