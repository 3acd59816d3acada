#include "core/gems_exit.h"

#include "core/finish_panel.h"
#include "core/flow.h"
#include "core/globals.h"
#include "core/hero.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

void objGem::onStep() {
  // The gems turn on while the level is frozen.
  imageAngle += 2;
}

void objGem::taken(engine::Instance&) {
  destroy();
  G().items += 1;
  game().audio().playSound("sndDiamantes", 1);
}

void objLightR::onCreate() {
  imageSpeed = 0.5;
}

void objLightR::reached(engine::Instance&) {
  game().audio().playSound("sndPortal", 1);
  room().create<objEntradaPortal>(x, y);
  // The hero goes without dying: no death is counted and no animation plays.
  room().destroyAll<objPlayer>();
  destroy();
}

void objEntradaPortal::onCreate() {
  imageSpeed = 1;
}

void objEntradaPortal::onStep() {
  // "Reaches" rather than "is": the finish can never be missed, whatever the strip.
  if (finished || frame() < kPortalFinishFrame) return;
  finished = true;
  G().pause = 1;
  G().complete = 1;
  game().audio().playSound("sndLevelComplete", 1);
  room().create<objFinishBack>(viewCentreX(), viewCentreY());
  destroy();
}

TARNEL_SETUP(objGem) {
  k.sprite("sprtGem").onContact<objPlayer>(&objGem::taken);
}
TARNEL_SETUP(objLightR) {
  k.sprite("sprtLightR").onContact<objPlayer>(&objLightR::reached);
}
TARNEL_SETUP(objEntradaPortal) {
  k.sprite("sprtPortal");
}

}  // namespace tarnel
