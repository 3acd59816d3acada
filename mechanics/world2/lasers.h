#pragma once
// World 2's lasers, lethal to touch. Each of the two laser switches turns its group of
// beams off for its room's time. A moving beam sweeps up and down in one level; in the
// last level the first switch lets it loose and it comes down through the level.
#include "engine/path.h"
#include "mechanics/devices.h"

namespace tarnel {

// The beams of group 1 and group 2. (Partners, not parent and child: each switch acts on
// its own group by name.)
class objM2Laser1 : public engine::Instance {
  TARNEL_OBJECT(objM2Laser1, engine::Instance)
};
class objM2Laser2 : public engine::Instance {
  TARNEL_OBJECT(objM2Laser2, engine::Instance)
};

// How the moving beam behaves in a room: its speed at creation and what it does at its
// markers (sweeps back, or stops for good).
struct LaserSweep {
  double startVspd;
  AtLimit atMarker;
};

// Where switch 1 lets the moving beam loose instead of cutting its beams: the place it
// puts the beam and the speed it sends it down at.
struct LaserRelease {
  engine::Point at;
  double vspd;
};

const RoomTable<int>& laser1Times();
const RoomTable<int>& laser2Times();
const RoomTable<LaserSweep>& laserSweeps();
const RoomTable<LaserRelease>& laserReleases();

// Switch 1. In a release room it starts pressed and its one touch lets the beam loose.
class objM2SwitchLaser1 : public TimedSwitch {
  TARNEL_OBJECT(objM2SwitchLaser1, TimedSwitch)
  void onCreate() override;

 protected:
  std::optional<int> pressTime() const override;
  int idleFrame() const override { return 0; }
  int pressedFrame() const override { return 1; }
  std::string sound() const override { return "sndSwitchLaser"; }
  void onAnyTouch() override;
  void pressed() override;
  void released() override;
};

class objM2SwitchLaser2 : public TimedSwitch {
  TARNEL_OBJECT(objM2SwitchLaser2, TimedSwitch)
 protected:
  std::optional<int> pressTime() const override;
  int idleFrame() const override { return 0; }
  int pressedFrame() const override { return 1; }
  std::string sound() const override { return "sndSwitchLaser"; }
  void pressed() override;
  void released() override;
};

class objM2LaserMove : public engine::Instance {
  TARNEL_OBJECT(objM2LaserMove, engine::Instance)
  double hspd = 0, vspd = 0;
  PauseFreeze savingstats;
  double hspdtemp() const { return savingstats.savedOwn(0); }
  double vspdtemp() const { return savingstats.savedOwn(1); }
  void onCreate() override;
  void onStep() override;
};

}  // namespace tarnel
