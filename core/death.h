#pragma once
// Death. A lethal contact (or the door crush) marks the hero dead; in its next frame the
// hero is replaced by the death animation objPlayerDead, which plays one of three
// pictures with its sound and counts the death 29 frames later. A hero that leaves the
// room by any edge counts its death at once, with no animation. Either way the death
// costs one unit of the level's deaths budget, adds one to the lifetime count, saves the
// lifetime counters and puts up objRealDeathTran, which restarts the room.
#include "core/freeze.h"
#include "engine/instance.h"

namespace tarnel {

inline constexpr int kDeathHide = 12;   // the picture disappears
inline constexpr int kDeathCount = 29;  // the death is counted

class objPlayerDead : public engine::Instance {
  TARNEL_OBJECT(objPlayerDead, engine::Instance)
  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  void onDraw() override;

  // The pause freeze of its two timers and its animation: the latch, and what timers 0
  // and 1 had left when the level froze (alarmtemp, alarmtemp2).
  PauseFreeze savingalarm;
  bool hidden = false;
};

// The hero's death frame, just before the hero goes: the death animation comes up where
// the hero is.
void heroDies(engine::Instance& hero);
// The hero is wholly outside the room, just before it goes: the death is counted at once.
void heroLeftRoom(engine::Instance& hero);
// The counting both ways share: lifetime deaths + 1, budget − 1, the totals save and the
// overlay that restarts the room, at (x, y).
void countDeath(engine::Room& room, double x, double y);

}  // namespace tarnel
