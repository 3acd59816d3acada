/*
 * A switch press here reaches every instance of a kind in the room, setting a field or changing
 * its kind, and the blocks' own steps then do the moving. Tables keyed by level name decide where
 * each switch works, and the drain table also sets how its press behaves. Besides its press,
 * objM3SwitchB11 runs a repeating timer in kPebbleRoom. Falling blocks build up the engine's
 * vspeed, while sinking blocks move by their own vspd through stepToLimit.
 */
#include "mechanics/world3/blocks.h"

#include "core/hero.h"
#include "core/hero_markers.h"
#include "core/solids.h"
#include "engine/room.h"
#include "mechanics/world3/archers.h"
#include "mechanics/world3/floors.h"
#include "mechanics/world3/stones.h"

namespace tarnel {

const RoomList& blockSwitchRooms() {
  static const RoomList rooms{"M3L7"};
  return rooms;
}

const RoomList& floorSwitchRooms() {
  static const RoomList rooms{"M3L12", "M3L13", "M3L15", "M3L16", "M3L17", "M3L19",
                              "M3L20", "M3L22", "M3L24", "M3L29", "M3L30"};
  return rooms;
}

const RoomTable<DrainRow>& drainRows() {
  static const RoomTable<DrainRow> rows{
      {"M3L28", {7, true, true}},
      {"M3L29", {7, false, true}},
      // The water runs out a little faster than the block sinks after it.
      {"M3L30", {7.5, true, false}},
  };
  return rows;
}

// ---- block switch ----------------------------------------------------------------------

bool objM3SwitchB1::worksHere() const {
  return blockSwitchRooms().here();
}

void objM3SwitchB1::pressed() {
  room().each<objM3Block>([](objM3Block& b) { b.fall = 1; });
}

// ---- floor switch and the pebble spawner -----------------------------------------------

bool objM3SwitchB11::worksHere() const {
  return floorSwitchRooms().here();
}

void objM3SwitchB11::pressed() {
  // In place: same position and state, the fixed floor's image, no creation of its own.
  room().each<objM3ChaoAFalse>([](objM3ChaoAFalse& f) { f.changeInto<objM3ChaoA>(); });
}

// kPebbleRoom is not in floorSwitchRooms(), so worksHere() is false there and only the timer acts:
// pebbles come 30 running frames in, then at 90, 150 and so on.
void objM3SwitchB11::onCreate() {
  OneShotSwitch::onCreate();
  if (room().name() == kPebbleRoom) alarm[1] = kFirstPebble;
}

void objM3SwitchB11::onStep() {
  if (room().name() == kPebbleRoom) savingalarm.obey(*this, freeze::timers(freeze::timer(1)));
}

void objM3SwitchB11::onAlarm(int n) {
  if (n != 1) return;
  room().create<objM3PedraPequena>(kPebbleX, kPebbleY);
  // An alarm fires once, so without this line only the first pebble would come.
  alarm[1] = kPebbleEvery;
}

// ---- drain switch ----------------------------------------------------------------------

bool objM3SwitchB2::worksHere() const {
  return drainRows().here() != nullptr;
}

// The row is dereferenced unchecked, so this needs a room where worksHere() holds. In M3L30 the
// water gets 7.5 and objM3Bloco1 gets 7, while objM3Bloco2 stays up; in M3L29 it is the other way
// round, with both speeds 7.
void objM3SwitchB2::pressed() {
  const DrainRow& r = *drainRows().here();
  drain(room(), r.speed, engine::kindOf<objWater>());
  auto sink = [](SinkingBlock& b) {
    b.imageIndex = 1;
    b.vspd = kBlockSink;
  };
  if (r.bloco1) room().each<objM3Bloco1>(sink);
  if (r.bloco2) room().each<objM3Bloco2>(sink);
}

// ---- falling block ---------------------------------------------------------------------

void objM3Block::onStep() {
  // Adds 1 per step for as long as the flag is set: from rest, vspeed is 1, 2, 3 after three
  // steps.
  if (engine::approx(fall, 1)) vspeed += 1;
}

void objM3Block::archerContact(engine::Instance&) {
  destroy();
}

// ---- sinking blocks --------------------------------------------------------------------

void SinkingBlock::onCreate() {
  imageSpeed = 0;
  imageIndex = 0;
}

void SinkingBlock::onStep() {
  stepToLimit(*this, vspd, Axis::Vertical, engine::kindOf<objM3Limit>(), AtLimit::Slow);
  // The list's order is fixed by the accessors: hspdtemp, vspdtemp and gravtemp read saved values
  // 0, 1 and 2.
  savingstats.obey(*this, freeze::kOwnSpeeds, {&hspd, &vspd, &grav});
}

TARNEL_SETUP(objM3SwitchB1) {
  k.sprite("sprtM3SwitchB1").onContact<objPlayer>(&objM3SwitchB1::touched);
}
TARNEL_SETUP(objM3SwitchB11) {
  k.sprite("sprtM3SwitchB11").onContact<objPlayer>(&objM3SwitchB11::touched);
}
TARNEL_SETUP(objM3SwitchB2) {
  k.sprite("sprtM3SwitchB2").onContact<objPlayer>(&objM3SwitchB2::touched);
}
TARNEL_SETUP(objM3Block) {
  k.sprite("sprtM3Block").onContact<Archer>(&objM3Block::archerContact);
}
TARNEL_SETUP(objM3Bloco1) {
  k.sprite("sprtM3Bloco").family<obj_block>().family<objPhysics>();
}
TARNEL_SETUP(objM3Bloco2) {
  k.sprite("sprtM3Bloco").family<obj_block>().family<objPhysics>();
}

}  // namespace tarnel
