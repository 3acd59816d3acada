#pragma once
// Short effects of world 4: a burst, debris, a popped balloon. They play their
// animation once where they are made and are gone; nothing meets them.
#include "engine/instance.h"

namespace tarnel {

class OneShotEffect : public engine::Instance {
  TARNEL_OBJECT(OneShotEffect, engine::Instance)
  void onCreate() override;
  void onStep() override;
};

// A ball bursting at a ball breaker.
class objBolaCDeath : public OneShotEffect {
  TARNEL_OBJECT(objBolaCDeath, OneShotEffect)
};

// The debris of a colour wall broken by a ball of its colour.
class objParedeDeath : public OneShotEffect {
  TARNEL_OBJECT(objParedeDeath, OneShotEffect)
};

// A balloon popping.
class objBalaoDeath : public OneShotEffect {
  TARNEL_OBJECT(objBalaoDeath, OneShotEffect)
};

}  // namespace tarnel
