#pragma once
// World 1: electric barriers and the power switches that cut them for a while. While
// the power is off the city darkens: the far skyline dims and a black veil covers the
// view, once for each switch pressed.
#include "mechanics/devices.h"

namespace tarnel {

// A barrier of group 1; touching it kills. It flickers out of step with its neighbours
// and goes on flickering while the level is frozen.
class objM1Electric : public engine::Instance {
  TARNEL_OBJECT(objM1Electric, engine::Instance)
  void onCreate() override;
};

// A barrier of group 2. (Not a child of group 1's barrier: switch 1 acts on its own
// group by name, and an act by name would reach a child too.)
class objM1Electric2 : public engine::Instance {
  TARNEL_OBJECT(objM1Electric2, engine::Instance)
};

// The power-switch rows of one level: each switch's time, and its warning 60 frames
// before the power returns.
struct PowerTimes {
  int time;
  int warning;
};

// What the two power switches share: a time per room from their table, the warning
// sound 60 frames before the power returns, and a freeze that holds both timers.
class PowerSwitch : public TimedSwitch {
  TARNEL_OBJECT(PowerSwitch, TimedSwitch)
 protected:
  virtual const RoomTable<PowerTimes>& times() const = 0;
  std::optional<int> pressTime() const override;
  int pressedFrame() const override { return 2; }
  std::string sound() const override { return "sndSwitchElec"; }
  uint16_t frozenTimers() const override { return freeze::timer(0) | freeze::timer(1); }
  void armWarning() { alarm[1] = times().here()->warning; }
  void timer1() override;
};

// Switch 1 cuts group 1 (the yellow barriers).
class objM1Switch : public PowerSwitch {
  TARNEL_OBJECT(objM1Switch, PowerSwitch)
 protected:
  const RoomTable<PowerTimes>& times() const override;
  int idleFrame() const override { return 0; }
  void onAnyTouch() override;
  void pressed() override;
  void released() override;
};

// Switch 2 cuts group 2 (the cyan barriers); it stands only in rooms with a switch 1.
class objM1Switch2 : public PowerSwitch {
  TARNEL_OBJECT(objM1Switch2, PowerSwitch)
 protected:
  const RoomTable<PowerTimes>& times() const override;
  int idleFrame() const override { return 1; }
  void onAnyTouch() override;
  void pressed() override;
  void released() override;
};

// The veil over the level while power is off: one layer per switch pressed.
class objM1LightsOut : public engine::Instance {
  TARNEL_OBJECT(objM1LightsOut, engine::Instance)
 public:
  double active = 0;   // switch 1 is pressed
  double active1 = 0;  // switch 2 is pressed
  void onDraw() override;
};

// The rooms of the power levels, with each switch's times (switch 2 only in six).
const RoomTable<PowerTimes>& switch1Times();
const RoomTable<PowerTimes>& switch2Times();

}  // namespace tarnel
