/*
 * Fire walls burn until the fire switch destroys them all at once, while the wrong-way sign cycles
 * between idle and flashing through its active flag and timer 0.
 */
#include "mechanics/world4/fire.h"

#include "core/hero.h"
#include "core/solids.h"
#include "engine/room.h"
#include "mechanics/world4/tables.h"

namespace tarnel {

namespace {
constexpr double kSignReach = 32;
constexpr int kSignFrames = 60;
}  // namespace

void objFireDoor::onCreate() {
  // Neighbouring flames flicker out of step.
  imageSpeed = 0.4;
  imageIndex = game().decoRandom().real(frameCount());
}

bool objM4FireInt::worksHere() const {
  return fireSwitchWorks(room().name());
}

void objM4FireInt::pressed() {
  room().destroyAll<objFireDoor>();
}

void objWW::onCreate() {
  active = 0;
  imageIndex = 0;
  imageSpeed = 0;
  // Distances are measured from the sign's own shape, whatever it shows.
  setMask(sprite());
}

void objWW::onStep() {
  // While active is 1 the distance test is skipped, so a hero who stays near cannot restart timer
  // 0 and the flash ends after 60 frames.
  if (active != 0 || !engine::atMost(distanceToHero(*this), kSignReach)) return;
  setSprite("sprtWrongWay");
  imageSpeed = 1;
  alarm[0] = kSignFrames;
  active = 1;
}

void objWW::onAlarm(int n) {
  if (n != 0) return;
  imageIndex = 0;
  imageSpeed = 0;
  // Clearing the sprite hides the sign; the mask set in onCreate() still gives distanceToHero() a
  // shape to measure from.
  setSprite(static_cast<const engine::Sprite*>(nullptr));
  active = 0;
}

void objTrampolin::onCreate() {
  imageSpeed = 0.2;
}

TARNEL_SETUP(objFireDoor) {
  k.sprite("sprtFireDoor").family<objBad>();
}
TARNEL_SETUP(objM4FireInt) {
  k.sprite("sprtM4FireInt").onContact<objPlayer>(&objM4FireInt::touched);
}
TARNEL_SETUP(objWW) {
  k.sprite("sprtWW");
}
TARNEL_SETUP(objTrampolin) {
  k.sprite("sprtTrampolin");
}

}  // namespace tarnel
