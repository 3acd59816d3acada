#include "mechanics/world3/stones.h"

#include <cmath>

#include "core/hero.h"
#include "core/solids.h"
#include "engine/game.h"
#include "engine/room.h"
#include "mechanics/markers.h"
#include "mechanics/world3/debris.h"

namespace tarnel {

const RoomList& stoneG1Waits() {
  static const RoomList rooms{"M3L12", "M3L14", "M3L16", "M3L17", "M3L19",
                              "M3L20", "M3L23", "M3L24", "M3L28", "M3L29"};
  return rooms;
}

const RoomList& stoneG1SentLeft() {
  static const RoomList rooms{"M3L15", "M3L17", "M3L23", "M3L29"};
  return rooms;
}

const RoomList& pebbleFalls() {
  // Level 10's pebbles come from the spawner above the room and fall in like the others.
  static const RoomList rooms{"M3L3", "M3L6", "M3L10"};
  return rooms;
}

double stoneG1TriggerSpeed(const std::string& room) {
  return stoneG1SentLeft().has(room) ? -7 : 7;
}
double stoneG2TriggerSpeed(const std::string& room) {
  return room == "M3L30" ? -7.5 : 7.5;
}
double stoneG3TriggerSpeed(const std::string& room) {
  return room == "M3L30" ? 7.5 : 5.5;
}

// ---- big stones ------------------------------------------------------------------------

double objM3PedraG1::startSpeed() const {
  return stoneG1Waits().here() ? 0 : kStoneRoll;
}

void BigStone::onCreate() {
  hspd = startSpeed();
  vspd = 0;
  grav = 0;
  dir = 1;
}

bool BigStone::solidAt(double atX, double atY) const {
  return placeMeeting<obj_block>(atX, atY) || placeMeeting<objWallJump>(atX, atY) ||
         placeMeeting<objWallDown>(atX, atY);
}

void BigStone::onStep() {
  if (savingstats.obey(*this, freeze::animated(freeze::kOwnSpeeds, 0.5), {&hspd, &vspd, &grav}))
    return;
  groundTest();
  stepVertical();
  stepHorizontal();
  reverseAtWalls();
  // A stone that falls out of the bottom would fall on for the rest of the attempt, its
  // steps growing every frame (only the second kind has a fall cap): once it is wholly
  // below the room it is gone, without debris or sound.
  if (bbox().top >= room().height()) {
    destroy();
    return;
  }
  imageSpeed = engine::approx(dir, 1) ? -0.5 : 0.5;
  if (vspd > fallCap()) vspd = fallCap();
}

void BigStone::groundTest() {
  if (!solidAt(x, y + 1)) {
    grav = kGravity;
    vspd += grav;
  } else {
    grav = 0;
    vspd = 0;
  }
}

void BigStone::stepVertical() {
  const int n = engine::stepCount(vspd);
  for (int i = 0; i < n; ++i) {
    const int d = engine::sign(vspd);
    if (!solidAt(x, y + d))
      y += d;
    else
      vspd = kBounce;  // a landing bounces it up; so does a blocked step upwards
  }
}

void BigStone::stepHorizontal() {
  const int n = engine::stepCount(hspd);
  for (int i = 0; i < n; ++i) {
    const int d = engine::sign(hspd);
    if (!solidAt(x + d, y)) x += d;
  }
}

void BigStone::reverseAtWalls() {
  // One flip for each solid kind at its side, so two kinds at once cancel out.
  auto flipAt = [this](const engine::Kind& solid) {
    if (placeMeeting(x - 1, y, solid) || placeMeeting(x + 1, y, solid)) {
      dir = -dir;
      hspd = -hspd;
    }
  };
  flipAt(engine::kindOf<obj_block>());
  flipAt(engine::kindOf<objWallJump>());
  flipAt(engine::kindOf<objWallDown>());
}

void BigStone::breakInto(const engine::Kind& debris, bool withSound) {
  room().create(debris, x, y);
  if (withSound) soundInRange(*this, "sndRockCrash", kCrashRange, 1);
  destroy();
}

void objM3PedraG1::breakerContact(engine::Instance&) {
  breakInto(engine::kindOf<objPedraDeathG>(), true);
}
void objM3PedraG2::breakerContact(engine::Instance&) {
  breakInto(engine::kindOf<objPedraDeathP>(), true);
}
// When the second and third kinds meet, both break in the same frame with one sound: the
// second kind's.
void objM3PedraG2::stoneContact(engine::Instance&) {
  breakInto(engine::kindOf<objPedraDeathP>(), true);
}
void objM3PedraG3::breakerContact(engine::Instance&) {
  breakInto(engine::kindOf<objPedraDeathP>(), true);
}
void objM3PedraG3::stoneContact(engine::Instance&) {
  breakInto(engine::kindOf<objPedraDeathP>(), false);
}

// ---- pebble ----------------------------------------------------------------------------

namespace {
// The pebble's freeze holds the engine's vertical speed and gravity.
constexpr PauseFreeze::Plan kPebbleFreeze{0, false, true, true, false};
}  // namespace

void objM3PedraPequena::onCreate() {
  gravity = pebbleFalls().here() ? kPebbleGravity : 0;
}

void objM3PedraPequena::onStep() {
  // Its own gravity first, then the engine's once more after the step.
  vspeed += gravity;
  savingstats.obey(*this, kPebbleFreeze);
}

void objM3PedraPequena::onDraw() {
  if (sprite()) game().draw().sprite(sprite(), frame(), x, y);
}

void objM3PedraPequena::blockContact(engine::Instance&) {
  soundInRange(*this, "sndRockCrash", BigStone::kCrashRange, 1);
  destroy();
}

// ---- triggers --------------------------------------------------------------------------

void objM3PedraG1T::fire() {
  const double s = stoneG1TriggerSpeed(room().name());
  room().each<objM3PedraG1>([&](objM3PedraG1& st) { st.hspd = s; });
}
void objM3PedraG2T::fire() {
  const double s = stoneG2TriggerSpeed(room().name());
  room().each<objM3PedraG2>([&](objM3PedraG2& st) { st.hspd = s; });
}
void objM3PedraG3T::fire() {
  const double s = stoneG3TriggerSpeed(room().name());
  room().each<objM3PedraG3>([&](objM3PedraG3& st) { st.hspd = s; });
}

// ---- kinds -----------------------------------------------------------------------------

TARNEL_SETUP(objM3PedraG1) {
  k.sprite("sprtM3PedraG")
      .family<objHazard>()
      .family<objPhysics>()
      .onContact<objM3StoneBreaker>(&objM3PedraG1::breakerContact);
}
TARNEL_SETUP(objM3PedraG2) {
  k.sprite("sprtM3PedraG2")
      .family<objHazard>()
      .family<objPhysics>()
      .onContact<objM3StoneBreaker>(&objM3PedraG2::breakerContact)
      .onContact<objM3PedraG3>(&objM3PedraG2::stoneContact);
}
TARNEL_SETUP(objM3PedraG3) {
  k.sprite("sprtM3PedraG3")
      .family<objHazard>()
      .family<objPhysics>()
      .onContact<objM3StoneBreaker>(&objM3PedraG3::breakerContact)
      .onContact<objM3PedraG2>(&objM3PedraG3::stoneContact);
}
TARNEL_SETUP(objM3PedraPequena) {
  k.sprite("sprtM3PedraPequena")
      .family<objHazard>()
      .onContact<obj_block>(&objM3PedraPequena::blockContact);
}
TARNEL_SETUP(objM3PedraG1T) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM3PedraG1T::touched);
}
TARNEL_SETUP(objM3PedraG2T) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM3PedraG2T::touched);
}
TARNEL_SETUP(objM3PedraG3T) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM3PedraG3T::touched);
}

}  // namespace tarnel
