// The swim zones' own rules. The hero tests the zones itself; here they only leave play.
#include "core/globals.h"
#include "core/hero_markers.h"
#include "engine/room.h"
#include "engine/util.h"

namespace tarnel {

// With the magnet field off, the zones are gone for the rest of the visit: turning the
// field back on does not bring them back.
void objWaterMask::onStep() {
  if (engine::approx(G().nogravity, 0)) room().deactivate<objWaterMask>();
}

// A zone sunk out of the room by a drain is removed; the hero can no longer swim there.
void objWaterMask::onOutsideRoom() {
  destroy();
}

}  // namespace tarnel
