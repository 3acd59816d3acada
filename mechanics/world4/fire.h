#pragma once
// World 4's fire walls and the valve that puts them out, the wrong-way sign and the
// bouncing trampoline.
#include "mechanics/devices.h"

namespace tarnel {

// A wall of fire: deadly until the fire switch puts it out.
class objFireDoor : public engine::Instance {
  TARNEL_OBJECT(objFireDoor, engine::Instance)
  void onCreate() override;
};

// The fire switch: in the fire levels its first touch puts out every fire wall.
class objM4FireInt : public OneShotSwitch {
  TARNEL_OBJECT(objM4FireInt, OneShotSwitch)
 protected:
  bool worksHere() const override;
  std::string sound() const override { return "sndFire"; }
  void pressed() override;
};

// A sign that flashes "wrong way" for 60 frames whenever the hero comes within 32 pixels,
// and again at once if the hero is still there. Once it has flashed it shows nothing
// between flashes; its shape stays the sign's.
class objWW : public engine::Instance {
  TARNEL_OBJECT(objWW, engine::Instance)
  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  double active = 0;
};

// The trampoline's bouncing mat, forever at one image every 5 frames. (The bounce is the
// hero's, on the trampoline zones.)
class objTrampolin : public engine::Instance {
  TARNEL_OBJECT(objTrampolin, engine::Instance)
  void onCreate() override;
};

}  // namespace tarnel
