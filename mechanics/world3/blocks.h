#pragma once
// World 3's one-shot switches and the blocks they move. Each switch acts once per attempt,
// and only in its levels: the block switch drops the falling block, the floor switch makes
// the fake floors real, the drain switch empties the water and sinks the floating blocks.
// The floor switch of level 10 also drops a pebble into the level every two seconds.
#include "mechanics/devices.h"
#include "mechanics/water/water.h"

namespace tarnel {

// Drops every falling block (level 7).
class objM3SwitchB1 : public OneShotSwitch {
  TARNEL_OBJECT(objM3SwitchB1, OneShotSwitch)
 protected:
  bool worksHere() const override;
  std::string sound() const override { return "sndSwitchSimples"; }
  void pressed() override;
};

// Turns every fake floor into a fixed one. In level 10 it is the pebble spawner instead.
class objM3SwitchB11 : public OneShotSwitch {
  TARNEL_OBJECT(objM3SwitchB11, OneShotSwitch)
 public:
  PauseFreeze savingalarm;
  int alarmtemp() const { return savingalarm.savedTimer(1); }
  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;

 protected:
  bool worksHere() const override;
  std::string sound() const override { return "sndSwitchSimples"; }
  void pressed() override;
};

// The spawner's level, where its pebbles are made, and its rhythm.
inline constexpr const char* kPebbleRoom = "M3L10";
inline constexpr double kPebbleX = 3008, kPebbleY = -30;
inline constexpr int kFirstPebble = 30, kPebbleEvery = 60;

// One drain switch row: how fast the water sinks, and which floating blocks sink with it.
struct DrainRow {
  double speed;
  bool bloco1, bloco2;
};

// Drains the pool (levels 28 to 30).
class objM3SwitchB2 : public OneShotSwitch {
  TARNEL_OBJECT(objM3SwitchB2, OneShotSwitch)
 protected:
  bool worksHere() const override;
  std::string sound() const override { return "sndSwitchAgua"; }
  void pressed() override;
};

// A block held up until a switch lets it go; then it falls through everything, faster
// every frame, and never stops, not even for the pause. It crushes the archers it meets.
class objM3Block : public engine::Instance {
  TARNEL_OBJECT(objM3Block, engine::Instance)
 public:
  double fall = 0;
  void onStep() override;
  void archerContact(engine::Instance& archer);
};

// A block floating on the pool: when drained it shows its drained frame and sinks at 7
// until a limit marker brakes it to rest. It is solid ground and stirs the water.
class SinkingBlock : public engine::Instance, public StirsWater {
  TARNEL_OBJECT(SinkingBlock, engine::Instance)
 public:
  double hspd = 0, vspd = 0, grav = 0;
  PauseFreeze savingstats;
  double hspdtemp() const { return savingstats.savedOwn(0); }
  double vspdtemp() const { return savingstats.savedOwn(1); }
  double gravtemp() const { return savingstats.savedOwn(2); }
  void onCreate() override;
  // The step comes before the freeze: a block still moves in the first frozen frame and
  // stands in the first running one.
  void onStep() override;
  double bodyVspd() const override { return vspd; }
};

class objM3Bloco1 : public SinkingBlock {
  TARNEL_OBJECT(objM3Bloco1, SinkingBlock)
};
// The drain switch addresses the two kinds apart, so this is not a child of objM3Bloco1.
class objM3Bloco2 : public SinkingBlock {
  TARNEL_OBJECT(objM3Bloco2, SinkingBlock)
};

inline constexpr double kBlockSink = 7;

const RoomList& blockSwitchRooms();
const RoomList& floorSwitchRooms();
const RoomTable<DrainRow>& drainRows();

}  // namespace tarnel
