#include "mechanics/world4/effects.h"

namespace tarnel {

namespace {
constexpr double kEffectDepth = -20;  // over the hero and the devices
}

void OneShotEffect::onCreate() {
  imageIndex = 0;
  imageSpeed = 0.5;
  depth = kEffectDepth;
}

void OneShotEffect::onStep() {
  // Gone once the animation would wrap round to its first frame.
  if (imageIndex + imageSpeed >= frameCount()) destroy();
}

TARNEL_SETUP(objBolaCDeath) {
  k.sprite("sprtBolaCDeath");
}
TARNEL_SETUP(objParedeDeath) {
  k.sprite("sprtParedeDeath");
}
TARNEL_SETUP(objBalaoDeath) {
  k.sprite("sprtBalaoDeath");
}

}  // namespace tarnel
