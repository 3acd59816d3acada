#pragma once
// World 3's big rolling stones roll along the floors, fall off ledges, bounce when they
// land, turn at walls and break on a stone breaker; stones of the second and third kinds
// also break each other. The first kind sets off the crumbling floor made for it. The
// pebble falls and breaks on the first block it meets. Stone triggers start the stones
// that wait. All of them are hazards, and the big stones stir the water.
//
// The three kinds share their rules through a common base; none is another's child, since
// every trigger addresses one kind alone.
#include "mechanics/devices.h"
#include "mechanics/water/water.h"

namespace tarnel {

class BigStone : public engine::Instance, public StirsWater {
  TARNEL_OBJECT(BigStone, engine::Instance)
 public:
  double hspd = 0;  // rolling speed, + right
  double vspd = 0;  // + down
  double grav = 0;  // 0.5 in the air, 0 on the ground
  double dir = 1;   // flips at every reversal; it alone turns the animation
  PauseFreeze savingstats;
  double hspdtemp() const { return savingstats.savedOwn(0); }
  double vspdtemp() const { return savingstats.savedOwn(1); }
  double gravtemp() const { return savingstats.savedOwn(2); }

  void onCreate() override;
  void onStep() override;
  double bodyVspd() const override { return vspd; }

  // The pieces of the frame, in their order (public for the stones' own tests).
  void groundTest();
  void stepVertical();
  void stepHorizontal();
  void reverseAtWalls();

  // Breaks into `debris`, with the crash sound when the hero is near enough.
  void breakInto(const engine::Kind& debris, bool withSound);

  static constexpr double kGravity = 0.5;
  static constexpr double kBounce = -3;
  static constexpr double kCrashRange = 400;

 protected:
  virtual double startSpeed() const { return 0; }
  virtual double fallCap() const { return engine::kUnlimited; }

 private:
  bool solidAt(double atX, double atY) const;
};

class objM3PedraG1 : public BigStone {
  TARNEL_OBJECT(objM3PedraG1, BigStone)
  void breakerContact(engine::Instance& breaker);

 protected:
  double startSpeed() const override;
};

class objM3PedraG2 : public BigStone {
  TARNEL_OBJECT(objM3PedraG2, BigStone)
  void breakerContact(engine::Instance& breaker);
  void stoneContact(engine::Instance& stone);

 protected:
  double fallCap() const override { return 8; }
};

class objM3PedraG3 : public BigStone {
  TARNEL_OBJECT(objM3PedraG3, BigStone)
  void breakerContact(engine::Instance& breaker);
  void stoneContact(engine::Instance& stone);
};

// The pebble: it falls by the engine's speed and gravity, gaining its gravity twice a
// running frame, and breaks without debris on the first block it meets.
class objM3PedraPequena : public engine::Instance {
  TARNEL_OBJECT(objM3PedraPequena, engine::Instance)
 public:
  PauseFreeze savingstats;
  double vspd() const { return savingstats.savedVspeed(); }
  double grav() const { return savingstats.savedGravity(); }
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void blockContact(engine::Instance& block);
};

// The stone triggers: each sets the speed of every stone of its kind, in every level.
class objM3PedraG1T : public TouchTrigger {
  TARNEL_OBJECT(objM3PedraG1T, TouchTrigger)
 protected:
  bool inTable() const override { return true; }
  void fire() override;
};
class objM3PedraG2T : public TouchTrigger {
  TARNEL_OBJECT(objM3PedraG2T, TouchTrigger)
 protected:
  bool inTable() const override { return true; }
  void fire() override;
};
class objM3PedraG3T : public TouchTrigger {
  TARNEL_OBJECT(objM3PedraG3T, TouchTrigger)
 protected:
  bool inTable() const override { return true; }
  void fire() override;
};

// The level data.
const RoomList& stoneG1Waits();     // levels where the first kind waits for its trigger
const RoomList& stoneG1SentLeft();  // levels where its trigger sends it left
const RoomList& pebbleFalls();      // levels where pebbles have gravity
inline constexpr double kStoneRoll = 5;
inline constexpr double kPebbleGravity = 0.6;
double stoneG1TriggerSpeed(const std::string& room);
double stoneG2TriggerSpeed(const std::string& room);
double stoneG3TriggerSpeed(const std::string& room);

}  // namespace tarnel
