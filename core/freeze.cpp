/*
 * Stops and resumes level objects around the global pause flag. An object calls obey in its
 * frames: the first frozen call moves the planned values into the PauseFreeze and clears them,
 * later frozen calls change nothing, and the first running call writes them back. The plan and the
 * own list must be the same, in the same order, for save and restore. The remaining functions
 * handle the flag, the camera's target and the hero's jump lock.
 */
#include "core/freeze.h"

#include <cmath>

#include "core/globals.h"
#include "core/hero.h"
#include "engine/kind.h"

namespace tarnel {

void PauseFreeze::save(engine::Instance& self, const Plan& plan,
                       std::initializer_list<double*> own) {
  for (int n = 0; n < 12; ++n) {
    if (!(plan.timers & (1u << n))) continue;
    timers_[n] = self.alarm[n];
    // -1 stops the timer; one with 20 frames left is saved as 20 and resumes from there.
    self.alarm[n] = -1;
  }
  if (plan.hspeed) {
    hspeed_ = self.hspeed;
    self.hspeed = 0;
  }
  if (plan.vspeed) {
    vspeed_ = self.vspeed;
    self.vspeed = 0;
  }
  if (plan.gravity) {
    gravity_ = self.gravity;
    self.gravity = 0;
  }
  if (plan.pathSpeed) {
    pathSpeed_ = self.pathSpeed;
    self.pathSpeed = 0;
  }
  int i = 0;
  for (double* v : own) {
    // A fifth value would be neither saved nor cleared.
    if (i == kMaxOwn) break;
    own_[i++] = *v;
    *v = 0;
  }
  if (!std::isnan(plan.runningImageSpeed)) self.imageSpeed = 0;
  latched_ = true;
}

void PauseFreeze::restore(engine::Instance& self, const Plan& plan,
                          std::initializer_list<double*> own) {
  for (int n = 0; n < 12; ++n)
    if (plan.timers & (1u << n)) self.alarm[n] = timers_[n];
  if (plan.hspeed) self.hspeed = hspeed_;
  if (plan.vspeed) self.vspeed = vspeed_;
  if (plan.gravity) self.gravity = gravity_;
  if (plan.pathSpeed) self.pathSpeed = pathSpeed_;
  int i = 0;
  for (double* v : own) {
    if (i == kMaxOwn) break;
    *v = own_[i++];
  }
  // The speed comes from the plan, not from a saved copy: the hero's walk resumes at 0.5 whatever
  // it was before.
  if (!std::isnan(plan.runningImageSpeed)) self.imageSpeed = plan.runningImageSpeed;
  latched_ = false;
}

bool PauseFreeze::obey(engine::Instance& self, const Plan& plan,
                       std::initializer_list<double*> own) {
  if (levelFrozen()) {
    // Saved once per freeze, so the zeros never overwrite what was saved.
    if (!latched_) save(self, plan, own);
    return true;
  }
  if (latched_) restore(self, plan, own);
  return false;
}

bool levelFrozen() {
  return G().pause != 0;
}
void freezeLevel() {
  G().pause = 1;
}
void thawLevel() {
  G().pause = 0;
}

void detachCamera(engine::Room& room) {
  room.view().follow = nullptr;
}
void attachCamera(engine::Room& room) {
  // Holds the kind rather than one instance, so no hero is looked up here.
  room.view().follow = &engine::kindOf<objPlayer>();
}
bool cameraAttached(const engine::Room& room) {
  return room.view().follow != nullptr;
}

void lockJumps(engine::Room& room) {
  room.each<objPlayer>([](objPlayer& hero) { hero.ispaused = 1; });
}

void unlockJumpsAfter(engine::Room& room, int frames) {
  room.each<objPlayer>([frames](objPlayer& hero) { hero.alarm[0] = frames; });
}

}  // namespace tarnel
