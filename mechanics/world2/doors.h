#pragma once
// World 2's sliding doors and their switches. A switch moves every door of its colour
// out of the way for its room's time, then sends them back, often more slowly. Doors
// slide until their next pixel would meet a limit marker, so the level's markers say
// how far they open and close. Doors are solid, and a door that slides into the hero
// crushes it. In a few rooms the first switch also takes away or brings back a
// no-slide zone or a barrier block.
#include "core/solids.h"
#include "mechanics/devices.h"

namespace tarnel {

// What the three doors share: solid like a block (a C++ child of obj_block), and doors
// (members of objPortas) by their set-up.
class M2Door : public obj_block {
  TARNEL_OBJECT(M2Door, obj_block)
  double hspd = 0, vspd = 0;
  PauseFreeze savingstats;
  double hspdtemp() const { return savingstats.savedOwn(0); }
  double vspdtemp() const { return savingstats.savedOwn(1); }
  void onCreate() override;
  void onStep() override;
  virtual int colour() const = 0;
};

class objM2Porta1 : public M2Door {
  TARNEL_OBJECT(objM2Porta1, M2Door)
  int colour() const override { return 1; }
};
class objM2Porta2 : public M2Door {
  TARNEL_OBJECT(objM2Porta2, M2Door)
  int colour() const override { return 2; }
};
class objM2Porta3 : public M2Door {
  TARNEL_OBJECT(objM2Porta3, M2Door)
  int colour() const override { return 3; }
};

// A barrier block of one level that the first door switch takes away while it runs.
class objBlockPlayer : public obj_block {
  TARNEL_OBJECT(objBlockPlayer, obj_block)
};

// A switch's row for one room: its time, the axis its doors slide on, the speed it gives
// them when pressed and the speed they go back at when the time is up.
struct DoorRow {
  int time;
  Axis axis;
  double press;
  double back;
};
const RoomTable<DoorRow>& doorRows(int colour);

// What the first switch does besides its doors in a few rooms: to the no-slide zone or
// the barrier block, when it is created, pressed, and when its time is up.
enum class Reach { Nothing, OutOfPlay, BackInPlay };
struct FirstSwitchExtra {
  bool block;  // objBlockPlayer; otherwise objNoWallGrabTemp
  Reach atCreation, atPress, atReturn;
};
const RoomTable<FirstSwitchExtra>& firstSwitchExtras();

class M2DoorSwitch : public TimedSwitch {
  TARNEL_OBJECT(M2DoorSwitch, TimedSwitch)
  virtual int colour() const = 0;

 protected:
  std::optional<int> pressTime() const override;
  int idleFrame() const override { return colour() - 1; }
  int pressedFrame() const override { return 5; }
  std::string sound() const override { return "sndSwitchPorta"; }
  void pressed() override;
  void released() override;
  // Sets a speed on the row's axis of every door of this switch's colour; the other
  // axis keeps its value. Returns how many doors it reached.
  int sendDoors(double speed);
};

class objM2Switch1 : public M2DoorSwitch {
  TARNEL_OBJECT(objM2Switch1, M2DoorSwitch)
  int colour() const override { return 1; }
  // After every creation of the room, so the zone it takes away is there to take,
  // wherever the map lists it.
  void onRoomStart() override;

 protected:
  void pressed() override;
  void released() override;
};
class objM2Switch2 : public M2DoorSwitch {
  TARNEL_OBJECT(objM2Switch2, M2DoorSwitch)
  int colour() const override { return 2; }
};
class objM2Switch3 : public M2DoorSwitch {
  TARNEL_OBJECT(objM2Switch3, M2DoorSwitch)
  int colour() const override { return 3; }
};

}  // namespace tarnel
