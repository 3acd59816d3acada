/*
 * Drives the magnet field through three shared flags: the global `nogravity` (1 while the field is
 * on), the global `canwork` (1 while gates may act) and the hero's `magnetico` (1 while floating).
 * Blocks and markers poll `nogravity` in their step, while zones, gates and switches act when the
 * hero touches them. Gates do not look at `nogravity` themselves, so a magnet switch has to change
 * the field, `canwork`, the gates' picture and the hero's mode together.
 */
#include "mechanics/world2/field.h"

#include "core/globals.h"
#include "core/hero.h"
#include "core/solids.h"
#include "engine/game.h"
#include "engine/room.h"
#include "mechanics/markers.h"
#include "mechanics/world2/saws.h"

namespace tarnel {

namespace {
// The flags are doubles, so they are compared with a tolerance instead of ==.
bool is(double v, double w) {
  return engine::approx(v, w);
}
bool fieldOn() {
  return is(G().nogravity, 1);
}
constexpr int kGateLockout = 60;
constexpr int kDualSwitchLockout = 90;

// Changes the picture only, 1 for locked and 0 for open; callers must set `canwork` to match.
void showGates(engine::Room& room, int frame) {
  room.each<objGravPorta>([frame](objGravPorta& gate) { gate.imageIndex = frame; });
}
}  // namespace

// Negative is upwards: in M2L28 the blocks rise 3 a frame, and in a room without a row they hang
// still.
const RoomTable<double>& fieldBlockLift() {
  static const RoomTable<double> table{{"M2L28", -3}};
  return table;
}

// Only the presence of a row is read, so a row holding false would lock the gates just the same.
const RoomTable<bool>& gatesStartLocked() {
  static const RoomTable<bool> table{{"M2L28", true}, {"M2L29", true}};
  return table;
}

const RoomTable<bool>& airJumpBackOutOfWater() {
  static const RoomTable<bool> table{
      {"M3L20", true}, {"M3L21", true}, {"M3L22", true}, {"M3L23", true},
      {"M3L24", true}, {"M3L25", true}, {"M3L26", true}, {"M3L27", true},
      {"M3L28", true}, {"M3L29", true}, {"M3L30", true},
  };
  return table;
}

// The guard keeps a repeated touch from restarting the drift. With `dir` at -1 the hero is sent
// off at -3.
void floatOn(objPlayer& hero) {
  if (!is(hero.magnetico, 0)) return;
  hero.magnetico = 1;
  hero.djump = 0;
  hero.wallgrab = 0;
  hero.hspd = 3 * hero.dir;
}

// The sideways speed is left as it is; only the mode and `pressed` change.
void floatOff(objPlayer& hero) {
  if (!is(hero.magnetico, 1)) return;
  hero.magnetico = 0;
  hero.pressed = 0;
}

// ---- markers and blocks -----------------------------------------------------------------

// Every marker reads the same field in the same frame, so the first one to see it off
// takes them all out of play at once.
void objMagnetico::onStep() {
  if (is(G().nogravity, 0)) room().deactivate<objMagnetico>();
}

void objM2Bloco1::onCreate() {
  imageSpeed = 0;
  vspd = 0;
}

// The speed follows the field alone: with it on, -3 in M2L28 and 0 elsewhere; with it off, 8
// everywhere. Nothing builds up from frame to frame.
void objM2Bloco1::onStep() {
  if (fieldOn()) {
    imageIndex = 0;
    const double* lift = fieldBlockLift().here();
    vspd = lift ? *lift : 0;
  } else {
    imageIndex = 1;
    vspd = 8;
  }
  // Its speed is set afresh every frame, so a freeze has nothing to keep.
  if (levelFrozen()) return;
  stepToLimit(*this, vspd, Axis::Vertical, engine::kindOf<objPortaLimit>(), AtLimit::Slow);
}

void objM2Bloco3::onCreate() {
  imageSpeed = 0;
  hspd = vspd = grav = 0;
  savingstats.reset();
}

// Returning while the field is on also skips the gravity step, so a weight caught falling at 4
// hangs with `vspd` 4 and falls on from there once the field goes.
void objM2Bloco3::onStep() {
  // Held by the field it hangs still, keeping the speed it had.
  if (fieldOn()) {
    imageIndex = 0;
    return;
  }
  imageIndex = 1;
  // The order of the list matters: savedOwn(0), (1) and (2) in the class read back `hspd`, `vspd`
  // and `grav` by position.
  if (savingstats.obey(*this, freeze::kOwnSpeeds, {&hspd, &vspd, &grav})) return;
  // Looks one pixel below for support. Without it the fall gains 0.5 a frame, so from rest `vspd`
  // runs 0.5, 1, 1.5.
  if (placeMeeting<objPortaLimit>(x, y + 1)) {
    grav = 0;
    vspd = 0;
  } else {
    grav = 0.5;
    vspd += grav;
  }
  // The one mover that steps its horizontal axis first.
  const engine::Kind& marker = engine::kindOf<objPortaLimit>();
  stepToLimit(*this, hspd, Axis::Horizontal, marker, AtLimit::Stop);
  stepToLimit(*this, vspd, Axis::Vertical, marker, AtLimit::Stop);
}

// ---- zones and gates --------------------------------------------------------------------

void objGravityIn::touched(engine::Instance& hero) {
  floatOn(static_cast<objPlayer&>(hero));
}

// Does floatOff's work itself because it must know whether the hero really was floating: the
// double jump is handed back only on the touch that ends float mode, not on later touches in the
// zone.
void objGravityOut::touched(engine::Instance& other) {
  auto* hero = dynamic_cast<objPlayer*>(&other);
  if (!hero || !is(hero->magnetico, 1)) return;
  hero->magnetico = 0;
  hero->pressed = 0;
  if (airJumpBackOutOfWater().here()) {
    hero->djump = 1;
    hero->candjump = 1;
  }
}

// `canwork` is global, so each gate of the room writes the same value here, and picture and lock
// start out in agreement.
void objGravPorta::onCreate() {
  imageSpeed = 0;
  const bool locked = gatesStartLocked().here() != nullptr;
  G().canwork = locked ? 0 : 1;
  imageIndex = locked ? 1 : 0;
}

// Locking at once keeps one touch from flipping the mode back on the next frame. Only the touched
// gate runs the alarm, but since `canwork` is shared it reopens them all. The picture does not
// change for this short lock.
void objGravPorta::touched(engine::Instance& other) {
  auto* hero = dynamic_cast<objPlayer*>(&other);
  if (!hero || !is(G().canwork, 1)) return;
  if (is(hero->magnetico, 0))
    floatOn(*hero);
  else
    floatOff(*hero);
  G().canwork = 0;
  alarm[0] = kGateLockout;
}

// Whatever has happened since, even a magnet switch locking the gates.
void objGravPorta::onAlarm(int n) {
  if (n == 0) G().canwork = 1;
}

// ---- magnet switches --------------------------------------------------------------------

void objM2SwitchMag::pressed() {
  room().each<objPlayer>([](objPlayer& hero) { floatOff(hero); });
  G().nogravity = 0;
  showGates(room(), 1);
  G().canwork = 0;
}

// Timer 1 and timer 0 are both idle here; the first touch takes the branch for 2 and turns the
// field on.
void objM2SwitchMag2::onCreate() {
  imageSpeed = 0;
  active = 2;
  imageIndex = 1;
  savingalarm.reset();
}

// `active` runs 2, 3, 0, 1 and back to 2. A touch makes the steps 2 to 3 and 0 to 1, the timers
// make the other two. In states 3 and 1 neither branch matches, which is how touches are ignored
// during the lockout.
void objM2SwitchMag2::touched(engine::Instance& other) {
  auto* hero = dynamic_cast<objPlayer*>(&other);
  if (!hero) return;
  if (is(active, 0)) {
    G().nogravity = 0;
    alarm[0] = kDualSwitchLockout;
    imageIndex = 1;
    game().audio().playSound("sndSwitchGravidade", 1);
    floatOff(*hero);
    showGates(room(), 1);
    G().canwork = 0;
    active = 1;
  } else if (is(active, 2)) {
    G().nogravity = 1;
    alarm[1] = kDualSwitchLockout;
    imageIndex = 0;
    game().audio().playSound("sndSwitchGravidade", 1);
    floatOn(*hero);
    showGates(room(), 0);
    // The saw trigger that waited for the field comes into play with it.
    if (trigger2WaitsForField().here()) room().activate<objSerrasMTrigger2>();
    G().canwork = 1;
    active = 3;
  }
}

// Timer 1 ends the lockout after switching on (3 to 0), timer 0 the one after switching off (1 to
// 2). Swapping them would leave the switch offering the change it has just made.
void objM2SwitchMag2::onAlarm(int n) {
  if (n == 1) {
    active = 0;
    imageIndex = 0;
  } else if (n == 0) {
    active = 2;
    imageIndex = 1;
  }
}

// Unlike a gate's lockout, this one stands still while the level is frozen.
void objM2SwitchMag2::onEndStep() {
  savingalarm.obey(*this, freeze::timers(freeze::timer(0) | freeze::timer(1)));
}

// ---- kinds ------------------------------------------------------------------------------

TARNEL_SETUP(objMagnetico) {
  k.sprite("sprtMagnetico").depth(10);
}
TARNEL_SETUP(objM2Bloco1) {
  k.sprite("sprtM2Bloco1");
}
TARNEL_SETUP(objM2Bloco3) {
  k.sprite("sprtM2Bloco3");
}
TARNEL_SETUP(objGravityIn) {
  k.sprite("sprtMarker").inert().invisible().onContact<objPlayer>(&objGravityIn::touched);
}
TARNEL_SETUP(objGravityOut) {
  k.sprite("sprtMarker").inert().invisible().onContact<objPlayer>(&objGravityOut::touched);
}
TARNEL_SETUP(objGravPorta) {
  k.sprite("sprtGravPorta").onContact<objPlayer>(&objGravPorta::touched);
}
TARNEL_SETUP(objM2SwitchMag) {
  k.sprite("sprtM2SwitchMag").onContact<objPlayer>(&objM2SwitchMag::touched);
}
// Shares its sprite with the one-shot magnet switch.
TARNEL_SETUP(objM2SwitchMag2) {
  k.sprite("sprtM2SwitchMag").onContact<objPlayer>(&objM2SwitchMag2::touched);
}

}  // namespace tarnel
