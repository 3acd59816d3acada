#pragma once
// World 2's circular saws, lethal to touch. Static saws only spin. Moving saws idle,
// spinning slowly, until the hero runs over one of their triggers; then they race back
// and forth between limit markers on their room's axis. Path saws ride a path drawn in
// their room from the moment the level is first released.
#include <map>
#include <string>

#include "engine/path.h"
#include "mechanics/devices.h"

namespace tarnel {

// Turns an image by `degrees` (counter-clockwise positive), kept within one turn.
void spinImage(engine::Instance& self, double degrees);

class objSerra : public engine::Instance {
  TARNEL_OBJECT(objSerra, engine::Instance)
  double rot = 0;  // degrees a frame, clockwise
  void onCreate() override;
  void onStep() override;
};

// What the two groups of moving saws share.
class M2MovingSaw : public engine::Instance {
  TARNEL_OBJECT(M2MovingSaw, engine::Instance)
  double hspd = 0, vspd = 0;
  double rot = 0;  // degrees a frame, clockwise
  PauseFreeze savingstats;
  double hspdtemp() const { return savingstats.savedOwn(0); }
  double vspdtemp() const { return savingstats.savedOwn(1); }

  void onCreate() override;
  void onStep() override;
  virtual int group() const = 0;
};

class objM2SerraMexida1 : public M2MovingSaw {
  TARNEL_OBJECT(objM2SerraMexida1, M2MovingSaw)
  int group() const override { return 1; }
};

class objM2SerraMexida2 : public M2MovingSaw {
  TARNEL_OBJECT(objM2SerraMexida2, M2MovingSaw)
  int group() const override { return 2; }
};

// How a trigger starts one group of saws in a room: which trigger does it, on which axis,
// at what speed; `eitherWay` lets each saw pick +speed or -speed at random.
struct SawStart {
  int trigger;
  Axis axis;
  double speed;
  bool eitherWay = false;
};

// The rooms in which a group's saws move, with the axis they move on; elsewhere they
// stand still and do not spin.
const RoomTable<Axis>& sawAxes(int group);
const RoomTable<SawStart>& sawStarts(int group);

// Trigger 1 starts the saws of its rows and makes every moving saw spin fast.
class objSerrasMTrigger1 : public TouchTrigger {
  TARNEL_OBJECT(objSerrasMTrigger1, TouchTrigger)
 protected:
  bool inTable() const override { return true; }
  void fire() override;
};

// Trigger 2 starts the saws of its rows and leaves their spin alone. In the one room
// where the magnet field starts off and can be switched back on, it waits out of play
// until the field is on (the dual magnet switch brings it in).
class objSerrasMTrigger2 : public TouchTrigger {
  TARNEL_OBJECT(objSerrasMTrigger2, TouchTrigger)
  void onCreate() override;

 protected:
  bool inTable() const override { return true; }
  void fire() override;
};
// The rooms in which trigger 2 starts out of play.
const RoomTable<bool>& trigger2WaitsForField();

// ---- path saws ------------------------------------------------------------------------

struct PathSawRow {
  std::string room;     // the level the saw belongs to, as its name says
  std::string path;     // the polyline of that room it rides, from its placed position
  double speed;         // pixels of path a frame
  engine::PathEnd end;  // Reverse: back and forth; Restart: round again from the start
};
// Keyed by object name.
const std::map<std::string, PathSawRow>& pathSaws();

class M2PathSaw : public engine::Instance {
  TARNEL_OBJECT(M2PathSaw, engine::Instance)
  PauseFreeze savingpath;  // holds its path speed (pathstemp) while the level is frozen
  void onCreate() override;
  void onStep() override;
};

#define TARNEL_PATH_SAW(Name)      \
  class Name : public M2PathSaw {  \
    TARNEL_OBJECT(Name, M2PathSaw) \
  };
TARNEL_PATH_SAW(objM2L13SM1)
TARNEL_PATH_SAW(objM2L13SM2)
TARNEL_PATH_SAW(objM2L14SM1)
TARNEL_PATH_SAW(objM2L14SM2)
TARNEL_PATH_SAW(objM2L14SM3)
TARNEL_PATH_SAW(objM2L15SM1)
TARNEL_PATH_SAW(objM2L15SM2)
TARNEL_PATH_SAW(objM2L18SM1)
TARNEL_PATH_SAW(objM2L18SM2)
TARNEL_PATH_SAW(objM2L18SM3)
TARNEL_PATH_SAW(objM2L18SM4)
TARNEL_PATH_SAW(objM2L19SM)
#undef TARNEL_PATH_SAW

}  // namespace tarnel
