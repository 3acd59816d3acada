#pragma once
// World 3's archers shoot arrows straight along the horizontal at their level's rhythm.
// Some shoot from the start, others wait for the hero to pass a start trigger; a leaper
// jumps into place along its path and becomes an archer; stop triggers silence them for
// good; the falling block crushes them. Arrows kill through the hero's rule for hazards
// and break on walls, blocks and the hero.
//
// The two archer kinds are two families: each kind's triggers act on it and not on the
// other, so neither kind is the other's child.
#include "mechanics/devices.h"

namespace tarnel {

// How an archer starts in a level where it shoots from its creation.
struct ArcherStart {
  int delay;      // frames to its first shot
  bool mirrored;  // faces left
};

class Archer : public engine::Instance {
  TARNEL_OBJECT(Archer, engine::Instance)
 public:
  PauseFreeze savingalarm;
  int alarmtemp() const { return savingalarm.savedTimer(0); }

  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  void blockContact(engine::Instance& block);
  // A stop trigger's act: the passive look from its first frame, and no further shot.
  void silence();

  // Shot sounds carry this far.
  static constexpr double kShotRange = 400;

 protected:
  virtual const RoomTable<ArcherStart>& starts() const = 0;
  virtual const RoomTable<int>& periods() const = 0;
  virtual void shoot() = 0;  // makes this level's arrow at the archer
};

class objM3Archer : public Archer {
  TARNEL_OBJECT(objM3Archer, Archer)
 protected:
  const RoomTable<ArcherStart>& starts() const override;
  const RoomTable<int>& periods() const override;
  void shoot() override;
};

class objM3Archer2 : public Archer {
  TARNEL_OBJECT(objM3Archer2, Archer)
 protected:
  const RoomTable<ArcherStart>& starts() const override;
  const RoomTable<int>& periods() const override;
  void shoot() override;
};

// An arrow flies at the engine's horizontal speed its level gives (standing still in any
// other level) and faces the way it last moved.
class Arrow : public engine::Instance {
  TARNEL_OBJECT(Arrow, engine::Instance)
 public:
  PauseFreeze savingstats;
  double hspd() const { return savingstats.savedHspeed(); }  // its speed, held by a freeze

  void onCreate() override;
  void onStep() override;
  void onEndStep() override;
  void onOutsideRoom() override { destroy(); }
  void broken(engine::Instance& what);

 protected:
  virtual const RoomTable<double>& speeds() const = 0;
};

class objM3SetaDir : public Arrow {
  TARNEL_OBJECT(objM3SetaDir, Arrow)
 protected:
  const RoomTable<double>& speeds() const override;
};

class objSetaLeft : public Arrow {
  TARNEL_OBJECT(objSetaLeft, Arrow)
 protected:
  const RoomTable<double>& speeds() const override;
};

// The leaper: on the leap trigger it jumps along its level's path and, at the path's end,
// becomes an archer of its level's kind, which then starts shooting by its own creation.
class objIndioJump : public engine::Instance {
  TARNEL_OBJECT(objIndioJump, engine::Instance)
 public:
  double transform = 1;  // 1 until it has become an archer
  PauseFreeze savetemp;
  double pathspeedtemp() const { return savetemp.savedPathSpeed(); }

  void onCreate() override;
  void onStep() override;
  void leap(const std::string& pathName);

  static constexpr double kLeapSpeed = 7;
};

// Start triggers: they set the first shot of every archer of their family.
class objM3Trigger : public TouchTrigger {
  TARNEL_OBJECT(objM3Trigger, TouchTrigger)
 protected:
  bool inTable() const override;
  void fire() override;
};
class objM3Trigger2 : public TouchTrigger {
  TARNEL_OBJECT(objM3Trigger2, TouchTrigger)
 protected:
  bool inTable() const override;
  void fire() override;
};

// Stop triggers, in every level.
class objArcherTR : public TouchTrigger {
  TARNEL_OBJECT(objArcherTR, TouchTrigger)
 protected:
  bool inTable() const override { return true; }
  void fire() override;
};
class objArcherTR2 : public TouchTrigger {
  TARNEL_OBJECT(objArcherTR2, TouchTrigger)
 protected:
  bool inTable() const override { return true; }
  void fire() override;
};

// The leap trigger: outside its levels it stays and does nothing.
class objM3ArcherTrigger : public TouchTrigger {
  TARNEL_OBJECT(objM3ArcherTrigger, TouchTrigger)
 protected:
  bool inTable() const override;
  bool stayOutsideTable() const override { return true; }
  void fire() override;
};

// The level tables.
const RoomTable<ArcherStart>& archerStarts(int archer);  // objM3Archer (1), objM3Archer2 (2)
const RoomTable<int>& archerPeriods(int archer);
const RoomTable<double>& arrowSpeeds(bool left);  // objM3SetaDir, or objSetaLeft
const RoomList& archer2ShootsLeft();              // where objM3Archer2 shoots objSetaLeft
const RoomTable<int>& archerTriggerDelays();      // objM3Trigger
const RoomTable<int>& archer2TriggerDelays();     // objM3Trigger2
const RoomTable<std::string>& leapPaths();
// The kind a leaper becomes at its path's end, by level (none: it stays a leaper).
const engine::Kind* leaperBecomes(const std::string& room);
const RoomList& leaperMirrored();

}  // namespace tarnel
