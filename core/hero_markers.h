#pragma once
// Placed objects the hero reacts to. Their own behaviour (where they have any) belongs to
// the devices of each world; here they are the shapes the hero tests against.
#include "engine/instance.h"

namespace tarnel {

// A no-slide zone: a hero sliding down a slide wall runs off the wall when it touches one.
class objNoWallGrabTemp : public engine::Instance {
  TARNEL_OBJECT(objNoWallGrabTemp, engine::Instance)
};

// A swim zone of world 3: inside it the hero swims. The zone's own rules (it leaves play
// for good when the magnet field goes off, and goes once a drain has sunk it out of the
// room) live with the water, in mechanics/water.
class objWaterMask : public engine::Instance {
  TARNEL_OBJECT(objWaterMask, engine::Instance)
  void onStep() override;
  void onOutsideRoom() override;
};

// A balloon on a string (world 4): the hero that meets one hangs from it and flies.
class objCorda : public engine::Instance {
  TARNEL_OBJECT(objCorda, engine::Instance)
};

// The two trampolines of world 4; how high each throws the hero depends on the level.
class objTrampolimA : public engine::Instance {
  TARNEL_OBJECT(objTrampolimA, engine::Instance)
};
class objTrampolimB : public engine::Instance {
  TARNEL_OBJECT(objTrampolimB, engine::Instance)
};

// The world-3 limit marker: moving walls stop at it and the hero's bubbles vanish in it.
class objM3Limit : public engine::Instance {
  TARNEL_OBJECT(objM3Limit, engine::Instance)
};

}  // namespace tarnel
