/*
 * Sets up the object kinds that the engine tests place on their maps: sprites, touch, families and
 * contact handlers are declared here, and a kind that needs none of them has an empty block.
 */
#include "tests/engine/kinds.h"

namespace tst {

// The static list is built at the first call and returned by reference, so handlers and tests work
// on the same one.
std::vector<std::string>& log() {
  static std::vector<std::string> entries;
  return entries;
}

TARNEL_SETUP(tstSolid) {
  k.sprite("tstBlock").inert();
}
TARNEL_SETUP(tstFamily) {}
TARNEL_SETUP(tstParent) {
  k.sprite("tstBall");
}
TARNEL_SETUP(tstChild) {
  k.sprite("tstBall");
}
TARNEL_SETUP(tstMember) {
  k.sprite("tstBall").family<tstFamily>();
}
TARNEL_SETUP(tstLogger) {
  k.sprite("tstBall").touchable().onContact<tstSolid>(&tstLogger::contact);
}
TARNEL_SETUP(tstTimer) {}
TARNEL_SETUP(tstBall) {
  k.sprite("tstBall").onContact<tstFamily>(&tstBall::hit);
}
// The coin and the ball each declare a handler for the other: the ball names the family, the coin
// names the ball.
TARNEL_SETUP(tstCoin) {
  k.sprite("tstBall").family<tstFamily>().onContact<tstBall>(&tstCoin::taken);
}
TARNEL_SETUP(tstCoinB) {
  k.sprite("tstBall");
}
TARNEL_SETUP(tstMover) {}
TARNEL_SETUP(tstKeeper) {}
TARNEL_SETUP(tstButton) {
  k.sprite("tstBlock").touchable();
}

}  // namespace tst
