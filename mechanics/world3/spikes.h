#pragma once
// World 3: spike walls bar the passages; a spike switch opens its own set of walls for its
// level's time and then closes it again. A set is its primary walls and their partners,
// which always move the opposite way. Up to three sets share a level. In a few levels a
// press also drops the falling block, starts a rolling stone or drains the water.
//
// The walls kill through the hero's own rule for hazards; they stop only at the world-3
// limit markers and pass through everything else.
#include "mechanics/devices.h"

namespace tarnel {

// A spike wall, primary or partner. Its frame is its set's number less one.
class SpikeWall : public engine::Instance {
  TARNEL_OBJECT(SpikeWall, engine::Instance)
 public:
  double hspd = 0, vspd = 0;
  PauseFreeze savingstats;
  double hspdtemp() const { return savingstats.savedOwn(0); }
  double vspdtemp() const { return savingstats.savedOwn(1); }

  void onCreate() override;
  void onStep() override;
  // A wall longer than one cell repeats its spike tile over its box rather than stretching it.
  void onDraw() override;

 protected:
  virtual int set() const = 0;
};

// The primaries and the partners are separate kinds, so that a switch addressing a set's
// primaries by name never reaches its partners.
#define TARNEL_SPIKE_WALL(Name, Set)         \
  class Name : public SpikeWall {            \
    TARNEL_OBJECT(Name, SpikeWall)           \
   protected:                                \
    int set() const override { return Set; } \
  };
TARNEL_SPIKE_WALL(objM3Picos1, 1)
TARNEL_SPIKE_WALL(objM3Picos2, 2)
TARNEL_SPIKE_WALL(objM3Picos3, 3)
TARNEL_SPIKE_WALL(objM3Picos1a, 1)
TARNEL_SPIKE_WALL(objM3Picos2a, 2)
TARNEL_SPIKE_WALL(objM3Picos3a, 3)
#undef TARNEL_SPIKE_WALL

// One switch's row in a level: the axis its set opens and closes on, the open time (-1:
// no timer, the set stays open), whether the partners move, and the press's extra act.
struct SpikeRow {
  Axis axis;
  int time;
  bool partners = true;
  void (*extra)(engine::Room&) = nullptr;
};

// The open and close speeds: primaries +5 to open and -7 to close, partners the opposite.
inline constexpr double kSpikeOpen = 5;
inline constexpr double kSpikeClose = 7;

class SpikeSwitch : public TimedSwitch {
  TARNEL_OBJECT(SpikeSwitch, TimedSwitch)
 public:
  const SpikeRow* row() const;

 protected:
  virtual int set() const = 0;
  virtual const engine::Kind& primaries() const = 0;
  virtual const engine::Kind& partners() const = 0;
  std::optional<int> pressTime() const override;
  int idleFrame() const override { return set() - 1; }
  int pressedFrame() const override { return 5; }
  std::string sound() const override { return "sndSwitchPorta"; }
  void pressed() override;
  void released() override;

 private:
  void drive(double primarySpeed, bool movePartners);
};

#define TARNEL_SPIKE_SWITCH(Name, Set, Primary, Partner)                                 \
  class Name : public SpikeSwitch {                                                      \
    TARNEL_OBJECT(Name, SpikeSwitch)                                                     \
   protected:                                                                            \
    int set() const override { return Set; }                                             \
    const engine::Kind& primaries() const override { return engine::kindOf<Primary>(); } \
    const engine::Kind& partners() const override { return engine::kindOf<Partner>(); }  \
  };
TARNEL_SPIKE_SWITCH(objM3Switch1, 1, objM3Picos1, objM3Picos1a)
TARNEL_SPIKE_SWITCH(objM3Switch2, 2, objM3Picos2, objM3Picos2a)
TARNEL_SPIKE_SWITCH(objM3Switch3, 3, objM3Picos3, objM3Picos3a)
#undef TARNEL_SPIKE_SWITCH

// Each switch's rows, by level (set 1, 2 or 3).
const RoomTable<SpikeRow>& spikeRows(int set);
// What a row's press does besides its walls, in words; empty when nothing.
std::string spikeExtraName(const SpikeRow& row);

}  // namespace tarnel
