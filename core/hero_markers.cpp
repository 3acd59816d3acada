#include "core/hero_markers.h"

namespace tarnel {

TARNEL_SETUP(objNoWallGrabTemp) {
  k.sprite("sprtNoWallGrabTemp").inert().invisible();
}
// Swim zones sink with a draining pool, so they are not inert.
TARNEL_SETUP(objWaterMask) {
  k.sprite("sprtWaterMask").invisible();
}
TARNEL_SETUP(objCorda) {
  k.sprite("sprtCorda");
}
TARNEL_SETUP(objTrampolimA) {
  k.sprite("sprtTrampolimA").inert();
}
TARNEL_SETUP(objTrampolimB) {
  k.sprite("sprtTrampolimB").inert();
}
TARNEL_SETUP(objM3Limit) {
  k.sprite("sprtM3Limit").inert().invisible();
}

}  // namespace tarnel
