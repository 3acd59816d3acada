/*
 * Each leftover runs its sprite's animation while alarm 0 counts down, then destroys itself; the
 * three kinds set up here differ only in sprite.
 */
#include "mechanics/world3/debris.h"

namespace tarnel {

void Debris::onCreate() {
  alarm[0] = kDebrisLife;
  imageSpeed = 1;
}

void Debris::onStep() {
  savingalarm.obey(*this, freeze::animated(freeze::timers(freeze::timer(0)), 1));
}

void Debris::onAlarm(int n) {
  if (n == 0) destroy();
}

TARNEL_SETUP(objArcherDead) {
  k.sprite("sprtMorteIndio");
}
TARNEL_SETUP(objPedraDeathG) {
  k.sprite("sprtPedraDeathG");
}
TARNEL_SETUP(objPedraDeathP) {
  k.sprite("sprtPedraDeathP");
}

}  // namespace tarnel
