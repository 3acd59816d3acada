/*
 * A crumbling floor watches for its weight in its step, then lets alarm 0 drive the rest, first as
 * the delay and then as a one-frame tick for the fade. Subclasses change only the weight or the
 * frame shown. The fixed and fake floors have no step and differ in whether they belong to
 * obj_block.
 */
#include "mechanics/world3/floors.h"

#include "core/hero.h"
#include "core/solids.h"
#include "engine/room.h"
#include "engine/util.h"
#include "mechanics/world3/stones.h"

namespace tarnel {

const engine::Kind& CrumblingFloor::weight() const {
  return engine::kindOf<objPlayer>();
}
const engine::Kind& objM3Chao1::weight() const {
  return engine::kindOf<objM3PedraG1>();
}

bool CrumblingFloor::carries(const engine::Kind& what) const {
  return placeMeeting(x, y - 1, what);
}

void CrumblingFloor::onStep() {
  // Nothing here clears active1, so stepping off does not save the piece. Without the flag, a
  // weight that stayed would restart the delay every frame and the fade would never begin.
  if (engine::approx(active1, 0) && carries(weight())) {
    active1 = 1;
    alarm[0] = kCrumbleDelay;
  }
  savingalarm.obey(*this, freeze::timers(freeze::timer(0)));
}

void CrumblingFloor::onAlarm(int n) {
  if (n != 0) return;
  // Ten steps of 0.1 reach 0 within the game's tolerance.
  if (!engine::approx(imageAlpha, 0)) {
    imageAlpha -= kFadeStep;
    alarm[0] = 1;
  } else {
    destroy();
  }
}

void PlankPiece::onCreate() {
  imageSpeed = 0;
  imageIndex = shownFrame();
}

void objM3ChaoA::onCreate() {
  imageSpeed = 0;
  imageIndex = 1;
}

// Must match objM3ChaoA's frame, since changeInto runs no creation that would set it.
void objM3ChaoAFalse::onCreate() {
  imageSpeed = 0;
  imageIndex = 1;
}

// Every piece is solid ground until it is gone.
TARNEL_SETUP(objM3Chao1) {
  k.sprite("sprtM3Chao1").family<obj_block>();
}
TARNEL_SETUP(objM3Chao2) {
  k.sprite("sprtM3Chao2").family<obj_block>();
}
TARNEL_SETUP(objChaoSo) {
  k.sprite("sprtChao").family<obj_block>();
}
TARNEL_SETUP(objChaoLeft) {
  k.sprite("sprtChao").family<obj_block>();
}
TARNEL_SETUP(objChaoRight) {
  k.sprite("sprtChao").family<obj_block>();
}
TARNEL_SETUP(objM3ChaoA) {
  k.sprite("sprtM3Chao").family<obj_block>().inert();
}
TARNEL_SETUP(objM3ChaoAFalse) {
  k.sprite("sprtM3ChaoFalse").inert();
}

}  // namespace tarnel
