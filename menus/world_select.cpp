#include "menus/world_select.h"

#include "core/globals.h"
#include "engine/game.h"
#include "menus/menu_common.h"
#include "missions/progress.h"

namespace tarnel {

double& worldStarsTotal(int world) {
  Globals& g = G();
  switch (world) {
    case 1:
      return g.m1starstotal;
    case 2:
      return g.m2starstotal;
    case 3:
      return g.m3starstotal;
    default:
      return g.m4starstotal;
  }
}

void WorldButton::onCreate() {
  x = layoutX();
  y = layoutY();
  imageSpeed = 0;
  imageIndex = picture();
  starstotal = 0;
}

void WorldButton::onRoomStart() {
  // Each badge counts the world before its own, so the first badge counts nothing and
  // the coming-soon badge counts world 4.
  const int world = number() - 1;
  if (world < 1) return;
  starstotal = progress::worldStars(world);
  worldStarsTotal(world) = starstotal;
}

void WorldButton::onTouch() {
  if (number() == 5) {
    // Coming soon: no click, nothing to play yet.
    game().gotoRoom("MenuUC");
    return;
  }
  menuClick(*this);
  game().gotoRoom("MenuM" + std::to_string(number()));
}

// The first three badges keep a fixed distance from the screen's centre; the last two
// keep their place in the design frame.
double objMundo1::layoutX() const {
  return G().width / 2 - 42;
}
double objMundo2::layoutX() const {
  return G().width / 2 - 191;
}
double objMundo3::layoutX() const {
  return G().width / 2 - 158;
}
double objMundo4::layoutX() const {
  return designX(482);
}
double objMundo5::layoutX() const {
  return designX(652);
}

TARNEL_SETUP(objMundo1) {
  k.sprite("sprtMundo1").touchable();
}
TARNEL_SETUP(objMundo2) {
  k.sprite("sprtMundo2").touchable();
}
TARNEL_SETUP(objMundo3) {
  k.sprite("sprtMundo3").touchable();
}
TARNEL_SETUP(objMundo4) {
  k.sprite("sprtMundo4").touchable();
}
TARNEL_SETUP(objMundo5) {
  k.sprite("sprtMundo5").touchable();
}

}  // namespace tarnel
