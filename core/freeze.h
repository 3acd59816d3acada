#pragma once
// The pause freeze. While the global `pause` is 1 the level stands still: every object
// that obeys saves what moves it on its first frozen frame, zeroes it, does nothing
// while frozen, and puts it back on its first running frame.
//
// One piece serves every obeyer. An object keeps a PauseFreeze (its latch and the saved
// copies) and says, through a Plan, which of its values the freeze holds: some of its
// timers, the engine's speeds, gravity, path speed, its animation, and up to four
// speeds of its own. Where in the frame it applies the rule (first thing in its step,
// after its own contact test, at the end of the frame) is the caller's choice: that is
// all the variants differ in.
//
//   PauseFreeze savingstats;
//   void onStep() override {
//     if (savingstats.obey(*this, freeze::kHero, {&hspd, &vspd, &grav})) return;
//     ...
//   }
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/instance.h"
#include "engine/room.h"

namespace tarnel {

class PauseFreeze {
 public:
  // What an obeyer's freeze holds.
  struct Plan {
    uint16_t timers = 0;  // bit n set: timer n is saved and stopped
    bool hspeed = false, vspeed = false, gravity = false;  // the engine's motion
    bool pathSpeed = false;
    // The animation is stopped while frozen and restarted at this speed; NaN leaves the
    // animation alone.
    double runningImageSpeed = std::numeric_limits<double>::quiet_NaN();
  };
  static constexpr int kMaxOwn = 4;

  // Applies the rule once: reads `pause`, saves or restores, and answers whether the
  // object is frozen now (the caller then skips the rest of its logic). `own` are the
  // object's own moving values (its hspd, vspd, grav...), saved and zeroed with the rest.
  bool obey(engine::Instance& self, const Plan& plan, std::initializer_list<double*> own = {});

  // Takes the freeze as the level's `pause` says, without asking (for tests and for the
  // rare object that freezes on its own rule).
  void save(engine::Instance& self, const Plan& plan, std::initializer_list<double*> own = {});
  void restore(engine::Instance& self, const Plan& plan, std::initializer_list<double*> own = {});

  // The latch: true while the values are saved and zeroed.
  bool latched() const { return latched_; }
  // Back to the running state with every saved copy 0, as at creation (persistent
  // obeyers do this at every room start).
  void reset() { *this = PauseFreeze{}; }

  // The saved copies, by the names the level design gives them.
  int savedTimer(int n) const { return timers_[n]; }  // alarmtemp of timer n
  double savedHspeed() const { return hspeed_; }
  double savedVspeed() const { return vspeed_; }
  double savedGravity() const { return gravity_; }
  double savedPathSpeed() const { return pathSpeed_; }
  double savedOwn(int i) const { return own_[i]; }  // hspdtemp, vspdtemp, gravtemp ...

 private:
  bool latched_ = false;
  std::array<int, 12> timers_{};
  double hspeed_ = 0, vspeed_ = 0, gravity_ = 0, pathSpeed_ = 0;
  std::array<double, kMaxOwn> own_{};
};

// The plans of the obeyers of the level.
namespace freeze {
constexpr uint16_t timer(int n) {
  return static_cast<uint16_t>(1u << n);
}

// The hero: its own speeds hspd, vspd, grav; its walk restarts at half speed.
inline constexpr PauseFreeze::Plan kHero{0, false, false, false, false, 0.5};
// The death animation: its two timers; it animates at full speed.
inline constexpr PauseFreeze::Plan kPlayerDead{timer(0) | timer(1), false, false, false, false, 1};
// The level controller's time tick: timer 0 alone.
inline constexpr PauseFreeze::Plan kTimeTick{timer(0)};
// Devices: timers (timed switches at the end of the frame, archers and cannons in it),
// own speeds (doors, saws, spike walls, stones: pass them as `own`), engine speeds
// (cannon balls, arrows, rings), path speed (path saws, the leaper).
constexpr PauseFreeze::Plan timers(uint16_t mask) {
  return {mask};
}
inline constexpr PauseFreeze::Plan kOwnSpeeds{};
inline constexpr PauseFreeze::Plan kEngineSpeeds{0, true, true, false, false};
inline constexpr PauseFreeze::Plan kEngineFall{0, false, true, true, false};
inline constexpr PauseFreeze::Plan kPathSpeed{0, false, false, false, true};
// Any plan with the animation stopped while frozen and restarted at `speed`.
constexpr PauseFreeze::Plan animated(PauseFreeze::Plan p, double speed) {
  p.runningImageSpeed = speed;
  return p;
}
}  // namespace freeze

// The level's one flag.
bool levelFrozen();
void freezeLevel();  // pause = 1
void thawLevel();    // pause = 0

// The camera of a level follows the hero (`objPlayer`) when attached; detached, the
// view stays where it is. Both act on the current room's view.
void detachCamera(engine::Room& room);
void attachCamera(engine::Room& room);
bool cameraAttached(const engine::Room& room);

// The hero's jump lockout, its `ispaused`: while it is 1 no touch starts an action of the
// hero. The hero's timer 0 ends it when it fires; the pause freeze does not stop that
// timer.
void lockJumps(engine::Room& room);  // every hero: ispaused = 1
// Every hero: timer 0 armed, so that touches act again `frames` frames from now.
void unlockJumpsAfter(engine::Room& room, int frames);

}  // namespace tarnel
