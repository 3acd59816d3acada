#pragma once
// Gems, the exit light and the portal. Every level holds three gems and one exit light.
// A gem taken by the hero counts towards the gems mission; the exit light takes the
// hero away and opens the portal, whose 12th animation frame freezes the level, marks it
// complete and puts up the finish panel.
#include "engine/instance.h"

namespace tarnel {

// The portal's frame that ends the level. Its strip must have more frames than this.
inline constexpr int kPortalFinishFrame = 12;

class objGem : public engine::Instance {
  TARNEL_OBJECT(objGem, engine::Instance)
  void onStep() override;
  void taken(engine::Instance& hero);
};

class objLightR : public engine::Instance {
  TARNEL_OBJECT(objLightR, engine::Instance)
  void onCreate() override;
  void reached(engine::Instance& hero);
};

class objEntradaPortal : public engine::Instance {
  TARNEL_OBJECT(objEntradaPortal, engine::Instance)
  void onCreate() override;
  void onStep() override;
  bool finished = false;
};

}  // namespace tarnel
