/*
 * Walks the monkey at the speed its trigger takes from the room's table, reverses it at limits,
 * and turns the first hero contact into a timed pull that ends in a held pose. Control passes from
 * contact to timer 0 to the holding flag. All monkeys share the global pux: creating one clears
 * it, a pull sets it.
 */
#include "mechanics/world4/monkey.h"

#include "core/globals.h"
#include "core/hero.h"
#include "core/solids.h"
#include "engine/room.h"
#include "mechanics/markers.h"
#include "mechanics/world4/tables.h"

namespace tarnel {

namespace {
constexpr double kAnimation = 0.5;
constexpr int kPullFrames = 5;
constexpr int kHoldFrame = 4;
constexpr PauseFreeze::Plan kMonkeyFreeze =
    freeze::animated({freeze::timer(0), true, false, false, false}, kAnimation);
}  // namespace

void objMonkey::onCreate() {
  hspeed = 0;
  imageSpeed = kAnimation;
  G().pux = 0;
}

void objMonkey::onStep() {
  if (savingalarm.obey(*this, kMonkeyFreeze)) return;
  // The thaw restarts the animation; a monkey whose pull is over keeps its pose.
  if (holding) imageSpeed = 0;
}

void objMonkey::onAlarm(int n) {
  if (n != 0) return;
  // At half an image per frame, five frames advance the picture by 2.5 from wherever the walk
  // stood, so the end varies; setting the index gives one fixed pose.
  imageIndex = kHoldFrame;
  imageSpeed = 0;
  holding = true;
}

void objMonkey::onEndStep() {
  faceMotion(*this);
}

void objMonkey::limitContact(engine::Instance&) {
  hspeed = -hspeed;
}

void objMonkey::heroContact(engine::Instance& other) {
  if (G().pux != 0) return;
  auto& hero = static_cast<objPlayer&>(other);
  hspeed = 0;
  hero.candjump = 2;
  hero.djump = 0;
  // The pull runs on from the frame the walk had reached.
  setSprite("sprtMonkeyPux");
  imageSpeed = kAnimation;
  room().deactivate<objCordaBlock>();
  alarm[0] = kPullFrames;
  game().audio().playSound("sndMacaco", 1);
  G().pux = 1;
}

bool objM4MonkeyT::inTable() const {
  return monkeyWalkTable().here() != nullptr;
}

void objM4MonkeyT::fire() {
  // The lookup is dereferenced without a test, so fire() needs a room for which inTable() holds.
  const double speed = *monkeyWalkTable().here();
  room().each<objMonkey>([speed](objMonkey& m) { m.hspeed = speed; });
}

TARNEL_SETUP(objMonkey) {
  k.sprite("sprtMonkey")
      .onContact<objM4Limit>(&objMonkey::limitContact)
      .onContact<objPlayer>(&objMonkey::heroContact);
}
TARNEL_SETUP(objM4MonkeyT) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM4MonkeyT::touched);
}
TARNEL_SETUP(objCordaBlock) {
  k.sprite("sprtCordaBlock").family<obj_block>().inert();
}

}  // namespace tarnel
