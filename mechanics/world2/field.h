#pragma once
// World 2's magnet field. Zones and gates switch the hero into float mode (weightless,
// drifting sideways) and out of it; blocks hang in the field and fall when it goes off;
// field markers show where it is and vanish with it; two magnet switches turn it off
// for good or toggle it. The field itself is the global `nogravity`, float mode the
// hero's `magnetico`. The float-off zone also serves the water levels of world 3.
#include "core/solids.h"
#include "mechanics/devices.h"

namespace tarnel {

class objPlayer;

// The hero goes weightless (if it is not already): it drifts on at 3 a frame the way it
// faces, and lets go of any slide wall.
void floatOn(objPlayer& hero);
// The hero is back under gravity (if it was floating), its jump cut disarmed.
void floatOff(objPlayer& hero);

// Shows the field; leaves play for good once the field is off.
class objMagnetico : public engine::Instance {
  TARNEL_OBJECT(objMagnetico, engine::Instance)
  void onStep() override;
};

// A block the field holds up (or, in one level, lifts); it drops at 8 a frame without it.
class objM2Bloco1 : public obj_block {
  TARNEL_OBJECT(objM2Bloco1, obj_block)
  double vspd = 0;
  void onCreate() override;
  void onStep() override;
};

// A weight the field holds where it is; without the field it falls under gravity until it
// rests on a limit marker.
class objM2Bloco3 : public obj_block {
  TARNEL_OBJECT(objM2Bloco3, obj_block)
  double hspd = 0, vspd = 0, grav = 0;
  PauseFreeze savingstats;
  double hspdtemp() const { return savingstats.savedOwn(0); }
  double vspdtemp() const { return savingstats.savedOwn(1); }
  double gravtemp() const { return savingstats.savedOwn(2); }
  void onCreate() override;
  void onStep() override;
  // With no marker under it, it would fall for ever, faster and faster: once it has
  // wholly left the room it is gone.
  void onOutsideRoom() override { destroy(); }
};

// Float-on and float-off zones.
class objGravityIn : public engine::Instance {
  TARNEL_OBJECT(objGravityIn, engine::Instance)
  void touched(engine::Instance& hero);
};
class objGravityOut : public engine::Instance {
  TARNEL_OBJECT(objGravityOut, engine::Instance)
  void touched(engine::Instance& hero);
};

// A gate that turns float mode over, then locks every gate of the room (`canwork` 0) for
// 60 frames. The lockout runs on through a freeze.
class objGravPorta : public engine::Instance {
  TARNEL_OBJECT(objGravPorta, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
  void touched(engine::Instance& hero);
};

// Turns the field off for the rest of the room visit.
class objM2SwitchMag : public OneShotSwitch {
  TARNEL_OBJECT(objM2SwitchMag, OneShotSwitch)
 protected:
  std::string sound() const override { return "sndSwitchGravidade"; }
  void pressed() override;
};

// Turns the field on and off, ignoring touches for 90 frames after each change.
// `active`: 2 ready to switch it on (its state at creation), 3 on and locked, 0 ready to
// switch it off, 1 off and locked.
class objM2SwitchMag2 : public engine::Instance {
  TARNEL_OBJECT(objM2SwitchMag2, engine::Instance)
  double active = 2;
  PauseFreeze savingalarm;  // holds its two timers (alarmtemp1, alarmtemp2) while frozen
  void onCreate() override;
  void onAlarm(int n) override;
  void onEndStep() override;
  void touched(engine::Instance& hero);
};

// The level data of the field.
const RoomTable<double>& fieldBlockLift();       // objM2Bloco1's speed while the field is on
const RoomTable<bool>& gatesStartLocked();       // the levels that begin with the field off
const RoomTable<bool>& airJumpBackOutOfWater();  // world-3 levels where leaving float mode
                                                 // gives back the double jump

}  // namespace tarnel
