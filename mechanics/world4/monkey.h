#pragma once
// The monkey of world 4. It stands until the hero passes its trigger, then walks, turning
// back at the turn markers. The first hero to reach a monkey makes it pull: every rope
// block drops out of the level, the hero loses its air jump until it next lands, and the
// monkey holds its pulling pose for the rest of the attempt. Only one pull per attempt,
// whatever the number of monkeys (the global `pux`).
#include "mechanics/devices.h"

namespace tarnel {

class objMonkey : public engine::Instance {
  TARNEL_OBJECT(objMonkey, engine::Instance)
  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  void onEndStep() override;
  void limitContact(engine::Instance& limit);
  void heroContact(engine::Instance& hero);

  // Timer 0 (the end of the pull) as alarmtemp and the walking speed as hspeedtemp while
  // the level is frozen.
  PauseFreeze savingalarm;
  double alarmtemp() const { return savingalarm.savedTimer(0); }
  double hspeedtemp() const { return savingalarm.savedHspeed(); }
  // The pull is over: the monkey holds frame 4 of its pulling image, still.
  bool holding = false;
};

// Sets every monkey of its room walking, at its room's speed.
class objM4MonkeyT : public TouchTrigger {
  TARNEL_OBJECT(objM4MonkeyT, TouchTrigger)
 protected:
  bool inTable() const override;
  bool stayOutsideTable() const override { return true; }
  void fire() override;
};

// A block held up by the monkey's rope: solid until the pull takes it out of play.
class objCordaBlock : public engine::Instance {
  TARNEL_OBJECT(objCordaBlock, engine::Instance)
};

}  // namespace tarnel
