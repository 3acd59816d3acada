/*
 * Swings hoops sideways and keeps their separately drawn pieces attached. A hoop creates its back,
 * front and rod once; from then on each piece finds the first hoop of its kind every step and
 * copies its position plus an offset. They hold no pointer to each other, so the kind is the only
 * link between them.
 */
#include "mechanics/world4/rings.h"

#include "core/hero.h"
#include "core/solids.h"
#include "engine/room.h"
#include "mechanics/markers.h"
#include "mechanics/world4/tables.h"

namespace tarnel {

namespace {
constexpr double kBehindHero = 10, kOverHero = -10;
}

template <class Back, class Front, class Rod>
void Ring::makeParts() {
  room().create<Back>(x, y);
  room().create<Front>(x, y);
  // The same offsets serve in the rod's own step, so it starts in place: a hoop at (100, 200) puts
  // it at (122, 156).
  room().create<Rod>(x + kRodDx, y + kRodDy);
}

void objArgolaMex::onCreate() {
  hspeed = 0;
  makeParts<objALM, objARM, objPauMaior>();
}

void objArgolaMex2::onCreate() {
  hspeed = 0;
  makeParts<objALM2, objARM2, objPauMaior2>();
}

void Ring::onStep() {
  savingalarm.obey(*this, {0, true, false, false, false});
}

void Ring::limitContact(engine::Instance&) {
  hspeed = -hspeed;
}

void RingPart::onStep() {
  // With no hoop of that kind in the room, the piece stays where it was.
  if (engine::Instance* r = room().first(ring())) {
    x = r->x + dx();
    y = r->y + dy();
  }
}

bool objM4ArgTrigger::inTable() const {
  return ringTable().here() != nullptr;
}

void objM4ArgTrigger::fire() {
  const RingSpeeds& s = *ringTable().here();
  // In M4L23 the pair {-2, 0} sends the first hoop left and leaves the second standing.
  room().each<objArgolaMex>([&](objArgolaMex& r) { r.hspeed = s.ring1; });
  room().each<objArgolaMex2>([&](objArgolaMex2& r) { r.hspeed = s.ring2; });
}

TARNEL_SETUP(objArgolaMex) {
  k.sprite("sprtArgolaMex").invisible().onContact<objM4Limit>(&objArgolaMex::limitContact);
}
TARNEL_SETUP(objArgolaMex2) {
  k.sprite("sprtArgolaMex").invisible().onContact<objM4Limit>(&objArgolaMex2::limitContact);
}
TARNEL_SETUP(objALM) {
  k.sprite("sprtALM").depth(kBehindHero);
}
TARNEL_SETUP(objARM) {
  k.sprite("sprtARM").depth(kOverHero);
}
TARNEL_SETUP(objPauMaior) {
  k.sprite("sprtPauMaior").depth(kBehindHero).family<objBad>();
}
TARNEL_SETUP(objALM2) {
  k.sprite("sprtALM").depth(kBehindHero);
}
TARNEL_SETUP(objARM2) {
  k.sprite("sprtARM").depth(kOverHero);
}
TARNEL_SETUP(objPauMaior2) {
  k.sprite("sprtPauMaior").depth(kBehindHero).family<objBad>();
}
TARNEL_SETUP(objM4ArgTrigger) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM4ArgTrigger::touched);
}

}  // namespace tarnel
