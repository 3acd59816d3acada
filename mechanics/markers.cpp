/*
 * Registers four marker kinds with one shared set-up, inert and invisible, so that only their kind
 * tells them apart.
 */
#include "mechanics/markers.h"

namespace tarnel {

TARNEL_SETUP(objPortaLimit) {
  k.sprite("sprtMarker").inert().invisible();
}
TARNEL_SETUP(objM4Limit) {
  k.sprite("sprtMarker").inert().invisible();
}
TARNEL_SETUP(objM3StoneBreaker) {
  k.sprite("sprtMarker").inert().invisible();
}
TARNEL_SETUP(objM4BallBreaker) {
  k.sprite("sprtMarker").inert().invisible();
}

}  // namespace tarnel
