/*
 * Turns groups of beams off and on from timed switches and moves the one beam that travels. Room
 * tables decide everything: a switch looks up its time, and the moving beam its start speed and
 * what it does at a marker. In a release room switch 1 works differently, placing the moving beam
 * and giving it speed, after which the beam's own step carries it on.
 */
#include "mechanics/world2/lasers.h"

#include "core/hero.h"
#include "core/solids.h"
#include "engine/game.h"
#include "engine/room.h"
#include "mechanics/markers.h"

namespace tarnel {

// M2L30 must stay out of this table: it is a release room, where switch 1 is to have no time of
// its own.
const RoomTable<int>& laser1Times() {
  static const RoomTable<int> table{
      {"M2L16", 200}, {"M2L17", 230}, {"M2L18", 100},  {"M2L19", 260},  {"M2L20", 230},
      {"M2L21", 200}, {"M2L23", 500}, {"M2L24", 1400}, {"M2L25", 1600}, {"M2L26", 900},
  };
  return table;
}

const RoomTable<int>& laser2Times() {
  static const RoomTable<int> table{{"M2L16", 30}, {"M2L28", 300}, {"M2L30", 300}};
  return table;
}

// In M2L27 the beam sets off upwards at 1 a frame and bounces; in M2L30 it stands at 0 until
// switch 1 releases it.
const RoomTable<LaserSweep>& laserSweeps() {
  static const RoomTable<LaserSweep> table{
      {"M2L27", {-1, AtLimit::Bounce}},
      {"M2L30", {0, AtLimit::Stop}},
  };
  return table;
}

// A room listed here needs a row in laserSweeps too, since the beam's step moves nothing without
// one.
const RoomTable<LaserRelease>& laserReleases() {
  static const RoomTable<LaserRelease> table{{"M2L30", {{30, 460}, 1.9}}};
  return table;
}

namespace {
// Turns a missing row into an empty optional, which stands for a room without a time.
std::optional<int> timeIn(const RoomTable<int>& table) {
  if (const int* t = table.here()) return *t;
  return std::nullopt;
}
}  // namespace

// ---- switch 1 ---------------------------------------------------------------------------

void objM2SwitchLaser1::onCreate() {
  TimedSwitch::onCreate();
  if (laserReleases().here()) {
    active = 1;
    imageIndex = pressedFrame();
  }
}

std::optional<int> objM2SwitchLaser1::pressTime() const {
  return timeIn(laser1Times());
}

// In a release room the switch has no time, so this is all a touch does there: once.
void objM2SwitchLaser1::onAnyTouch() {
  const LaserRelease* release = laserReleases().here();
  // Clearing `active` straight away makes later touches stop at this test, so the beam is not put
  // back at its start.
  if (!release || active != 1) return;
  active = 0;
  imageIndex = idleFrame();
  game().audio().playSound(sound(), 1);
  room().each<objM2LaserMove>([&](objM2LaserMove& beam) {
    beam.x = release->at.x;
    beam.y = release->at.y;
    beam.vspd = release->vspd;
  });
}

// Takes the whole kind out of play, so every group 1 beam in the room goes at once and released()
// brings them all back.
void objM2SwitchLaser1::pressed() {
  room().deactivate<objM2Laser1>();
}
void objM2SwitchLaser1::released() {
  room().activate<objM2Laser1>();
}

// ---- switch 2 ---------------------------------------------------------------------------

std::optional<int> objM2SwitchLaser2::pressTime() const {
  return timeIn(laser2Times());
}
void objM2SwitchLaser2::pressed() {
  room().deactivate<objM2Laser2>();
}
void objM2SwitchLaser2::released() {
  room().activate<objM2Laser2>();
}

// ---- the moving beam --------------------------------------------------------------------

void objM2LaserMove::onCreate() {
  const LaserSweep* sweep = laserSweeps().here();
  hspd = 0;
  vspd = sweep ? sweep->startVspd : 0;
  savingstats.reset();
}

// Only the vertical speed moves the beam; `hspd` is merely kept through a freeze beside it. In
// M2L30, once released at (30, 460), it descends 1.9 a frame until a marker stops it.
void objM2LaserMove::onStep() {
  if (savingstats.obey(*this, freeze::kOwnSpeeds, {&hspd, &vspd})) return;
  if (const LaserSweep* sweep = laserSweeps().here())
    stepToLimit(*this, vspd, Axis::Vertical, engine::kindOf<objPortaLimit>(), sweep->atMarker);
}

// ---- kinds ------------------------------------------------------------------------------

TARNEL_SETUP(objM2Laser1) {
  k.sprite("sprtM2Laser1").family<objHazard>();
}
TARNEL_SETUP(objM2Laser2) {
  k.sprite("sprtM2Laser2").family<objHazard>();
}
TARNEL_SETUP(objM2SwitchLaser1) {
  k.sprite("sprtM2SwitchLaser1").onContact<objPlayer>(&objM2SwitchLaser1::touched);
}
TARNEL_SETUP(objM2SwitchLaser2) {
  k.sprite("sprtM2SwitchLaser2").onContact<objPlayer>(&objM2SwitchLaser2::touched);
}
TARNEL_SETUP(objM2LaserMove) {
  k.sprite("sprtM2LaserMove").family<objHazard>();
}

}  // namespace tarnel
