/*
 * Sets up the level's solids and hazards as inert kinds, the hazards also invisible, while
 * objPortas and objPhysics keep the defaults.
 */
#include "core/solids.h"

namespace tarnel {

TARNEL_SETUP(obj_block) {
  k.inert();
}
TARNEL_SETUP(objWallJump) {
  k.inert();
}
TARNEL_SETUP(objWallDown) {
  k.inert();
}
TARNEL_SETUP(objBad) {
  k.inert().invisible();
}
TARNEL_SETUP(objHazard) {
  k.inert().invisible();
}
TARNEL_SETUP(objPortas) {}
TARNEL_SETUP(objPhysics) {}

}  // namespace tarnel
