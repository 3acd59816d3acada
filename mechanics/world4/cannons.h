#pragma once
// World 4's cannons. The hostile cannons wait until the hero passes their trigger, which
// lights their fuse; then they fire at their room's rhythm for the rest of the attempt.
// The good cannons of colours A and B fire one ball each when the hero presses the switch
// of their colour, and a good ball knocks down every colour wall in its line. Every ball
// flies straight on through everything until it bursts on a ball breaker.
//
// The two of each pair are siblings, never parent and child: acts by name reach
// children, and cannon 1's trigger must not arm cannon 2.
#include "mechanics/devices.h"
#include "mechanics/world4/tables.h"

namespace tarnel {

// ---- hostile cannons -------------------------------------------------------------------

class HostileCannon : public engine::Instance {
  TARNEL_OBJECT(HostileCannon, engine::Instance)
  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  PauseFreeze savingalarm;  // timer 0 kept as alarmtemp while the level is frozen
  double alarmtemp() const { return savingalarm.savedTimer(0); }

 protected:
  virtual const RoomTable<CannonFire>& table() const = 0;
  virtual void fire() = 0;  // makes one ball at the cannon
};

class objM4Cannon1 : public HostileCannon {
  TARNEL_OBJECT(objM4Cannon1, HostileCannon)
 protected:
  const RoomTable<CannonFire>& table() const override { return cannon1Table(); }
  void fire() override;
};

class objM4Cannon2 : public HostileCannon {
  TARNEL_OBJECT(objM4Cannon2, HostileCannon)
 protected:
  const RoomTable<CannonFire>& table() const override { return cannon2Table(); }
  void fire() override;
};

// Every ball: a straight flight at the engine's speeds, frozen with the level, bursting
// at a ball breaker. Hostile balls are hazards.
class CannonBall : public engine::Instance {
  TARNEL_OBJECT(CannonBall, engine::Instance)
  void onStep() override;
  void breakerContact(engine::Instance& breaker);
  PauseFreeze savingspeed;  // the speeds kept as hspeedtemp, vspeedtemp while frozen
  double hspeedtemp() const { return savingspeed.savedHspeed(); }
  double vspeedtemp() const { return savingspeed.savedVspeed(); }

 protected:
  void launch(const Velocity* v);
  virtual double burstRange() const = 0;  // how near the hero must be to hear the burst
};

class HostileBall : public CannonBall {
  TARNEL_OBJECT(HostileBall, CannonBall)
 protected:
  double burstRange() const override { return 300; }
};

class objM4CBall1 : public HostileBall {
  TARNEL_OBJECT(objM4CBall1, HostileBall)
  void onCreate() override;
};

class objM4CBall2 : public HostileBall {
  TARNEL_OBJECT(objM4CBall2, HostileBall)
  void onCreate() override;
};

// The triggers that start the hostile cannons; out of their table they stay, idle.
class CannonTrigger : public TouchTrigger {
  TARNEL_OBJECT(CannonTrigger, TouchTrigger)
 protected:
  virtual const RoomTable<CannonStart>& table() const = 0;
  bool inTable() const override { return table().here() != nullptr; }
  bool stayOutsideTable() const override { return true; }
  void fire() override;
};

class objM4CTrigger1 : public CannonTrigger {
  TARNEL_OBJECT(objM4CTrigger1, CannonTrigger)
 protected:
  const RoomTable<CannonStart>& table() const override { return cannonTrigger1Table(); }
};

class objM4CTrigger2 : public CannonTrigger {
  TARNEL_OBJECT(objM4CTrigger2, CannonTrigger)
 protected:
  const RoomTable<CannonStart>& table() const override { return cannonTrigger2Table(); }
};

// The burning fuses of cannons 1 and 2: out of play from their creation until their
// cannon's trigger shows them, then shown for the rest of the attempt.
class Fuse : public engine::Instance {
  TARNEL_OBJECT(Fuse, engine::Instance)
  void onCreate() override;
};
class objPavio : public Fuse {
  TARNEL_OBJECT(objPavio, Fuse)
};
class objPavio2 : public Fuse {
  TARNEL_OBJECT(objPavio2, Fuse)
};

// ---- good cannons, their switches and the colour walls ---------------------------------

// A good cannon shows its colour's frame and fires one ball of its colour when its timer
// 0 (set by its colour's switch) fires. Its timer runs through a freeze.
class GoodCannon : public engine::Instance {
  TARNEL_OBJECT(GoodCannon, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;

 protected:
  virtual int colour() const = 0;  // 0 colour A, 1 colour B: its frame
  virtual void fire() = 0;
};

class objM4CGood : public GoodCannon {
  TARNEL_OBJECT(objM4CGood, GoodCannon)
 protected:
  int colour() const override { return 0; }
  void fire() override;
};

class objM4CGood2 : public GoodCannon {
  TARNEL_OBJECT(objM4CGood2, GoodCannon)
 protected:
  int colour() const override { return 1; }
  void fire() override;
};

// A good ball knocks down every colour wall it passes; one of its own colour breaks
// with debris and a crash.
class GoodBall : public CannonBall {
  TARNEL_OBJECT(GoodBall, CannonBall)
  void onCreate() override;
  void wallContact(engine::Instance& wall);

 protected:
  virtual int colour() const = 0;
  virtual const RoomTable<Velocity>& table() const = 0;
  double burstRange() const override { return 400; }
};

class objM4CBGood : public GoodBall {
  TARNEL_OBJECT(objM4CBGood, GoodBall)
 protected:
  int colour() const override { return 0; }
  const RoomTable<Velocity>& table() const override { return goodBallATable(); }
};

// Colour B's ball also clears the no-slide zones it passes through.
class objM4CBGood2 : public GoodBall {
  TARNEL_OBJECT(objM4CBGood2, GoodBall)
  void zoneContact(engine::Instance& zone);

 protected:
  int colour() const override { return 1; }
  const RoomTable<Velocity>& table() const override { return goodBallBTable(); }
};

// A colour switch: pressed once per attempt, in the rooms its colour's balls fly in, it
// makes every good cannon of its colour fire in the next frame.
class ColourSwitch : public OneShotSwitch {
  TARNEL_OBJECT(ColourSwitch, OneShotSwitch)
 protected:
  int idleFrame() const override { return 2; }
  std::string sound() const override { return "sndCanhao"; }
};

class objM4SwitchC : public ColourSwitch {
  TARNEL_OBJECT(objM4SwitchC, ColourSwitch)
 protected:
  bool worksHere() const override;
  int pressedFrame() const override { return 0; }
  void pressed() override;
};

class objM4SwitchC2 : public ColourSwitch {
  TARNEL_OBJECT(objM4SwitchC2, ColourSwitch)
 protected:
  bool worksHere() const override;
  int pressedFrame() const override { return 1; }
  void pressed() override;
};

// The colour walls: solid for the hero; any good ball knocks one down.
class ColourWall : public engine::Instance {
  TARNEL_OBJECT(ColourWall, engine::Instance)
  void onCreate() override;
  void knocked(engine::Instance& ball);

 protected:
  virtual int colour() const = 0;
};

class objM4Block1 : public ColourWall {
  TARNEL_OBJECT(objM4Block1, ColourWall)
 protected:
  int colour() const override { return 0; }
};

class objM4Block2 : public ColourWall {
  TARNEL_OBJECT(objM4Block2, ColourWall)
 protected:
  int colour() const override { return 1; }
};

}  // namespace tarnel
