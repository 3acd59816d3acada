#pragma once
// World 4's hanging hoops. A hoop (objArgolaMex, objArgolaMex2) hangs from its rod; the
// hero jumps through it, between the back of the hoop and its front, and must not touch
// the rod above. A hoop makes its parts at its creation and they follow it a frame
// behind; the ring trigger sets the hoops swinging along, and they turn back at the
// turn markers. A room holds at most one hoop of each kind.
#include "mechanics/devices.h"

namespace tarnel {

// A hoop: its own shape meets the turn markers; its parts draw it.
class Ring : public engine::Instance {
  TARNEL_OBJECT(Ring, engine::Instance)
  void onStep() override;
  void limitContact(engine::Instance& limit);
  // The speed kept as hspeedtemp while the level is frozen.
  PauseFreeze savingalarm;
  double hspeedtemp() const { return savingalarm.savedHspeed(); }

 protected:
  template <class Back, class Front, class Rod>
  void makeParts();
};

class objArgolaMex : public Ring {
  TARNEL_OBJECT(objArgolaMex, Ring)
  void onCreate() override;
};
class objArgolaMex2 : public Ring {
  TARNEL_OBJECT(objArgolaMex2, Ring)
  void onCreate() override;
};

// A part of a hoop: every frame it takes its place from the first hoop of its kind,
// before the engine moves that hoop.
class RingPart : public engine::Instance {
  TARNEL_OBJECT(RingPart, engine::Instance)
  void onStep() override;

 protected:
  virtual const engine::Kind& ring() const = 0;
  virtual double dx() const { return 0; }
  virtual double dy() const { return 0; }
};

// Where the rod hangs from the hoop's corner.
inline constexpr double kRodDx = 22, kRodDy = -44;

// The back of the hoop (behind the hero), its front (over the hero), and the rod.
class objALM : public RingPart {
  TARNEL_OBJECT(objALM, RingPart)
 protected:
  const engine::Kind& ring() const override { return engine::kindOf<objArgolaMex>(); }
};
class objARM : public RingPart {
  TARNEL_OBJECT(objARM, RingPart)
 protected:
  const engine::Kind& ring() const override { return engine::kindOf<objArgolaMex>(); }
};
class objPauMaior : public RingPart {
  TARNEL_OBJECT(objPauMaior, RingPart)
 protected:
  const engine::Kind& ring() const override { return engine::kindOf<objArgolaMex>(); }
  double dx() const override { return kRodDx; }
  double dy() const override { return kRodDy; }
};
class objALM2 : public RingPart {
  TARNEL_OBJECT(objALM2, RingPart)
 protected:
  const engine::Kind& ring() const override { return engine::kindOf<objArgolaMex2>(); }
};
class objARM2 : public RingPart {
  TARNEL_OBJECT(objARM2, RingPart)
 protected:
  const engine::Kind& ring() const override { return engine::kindOf<objArgolaMex2>(); }
};
class objPauMaior2 : public RingPart {
  TARNEL_OBJECT(objPauMaior2, RingPart)
 protected:
  const engine::Kind& ring() const override { return engine::kindOf<objArgolaMex2>(); }
  double dx() const override { return kRodDx; }
  double dy() const override { return kRodDy; }
};

// Sets the hoops going at their room's speeds; gone after its first touch in any room.
class objM4ArgTrigger : public TouchTrigger {
  TARNEL_OBJECT(objM4ArgTrigger, TouchTrigger)
 protected:
  bool inTable() const override;
  void fire() override;
};

}  // namespace tarnel
