/*
 * A spike switch looks up its set's row for the current level and turns a press or a release into
 * speeds for that set's walls. The walls keep those speeds and move themselves each step until a
 * limit marker stops them, so a switch never moves a wall directly. A row can also name an extra
 * act, a plain function run once on the press. Switch and walls share no other state than the
 * speeds written into the walls.
 */
#include "mechanics/world3/spikes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/hero.h"
#include "core/hero_markers.h"
#include "core/solids.h"
#include "engine/game.h"
#include "engine/room.h"
#include "mechanics/water/water.h"
#include "mechanics/world3/blocks.h"
#include "mechanics/world3/stones.h"

namespace tarnel {

namespace {

// The extra acts of a few presses. None of them is undone when the set closes.
constexpr double kStoneRollSpeed = 5.5;
constexpr double kDrainSpeed = 7;
void dropBlocks(engine::Room& room) {
  room.each<objM3Block>([](objM3Block& b) { b.fall = 1; });
}
void rollStones(engine::Room& room) {
  room.each<objM3PedraG2>([](objM3PedraG2& s) { s.hspd = kStoneRollSpeed; });
}
void drainPool(engine::Room& room) {
  drain(room, kDrainSpeed, engine::kindOf<objWater>());
}
void drainTank(engine::Room& room) {
  drain(room, kDrainSpeed, engine::kindOf<objWaterM2L27>());
}

// Formats with %g to drop trailing zeros, so 5.5 gives "5.5" and 7 gives "7".
std::string speed(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

constexpr Axis H = Axis::Horizontal;
constexpr Axis V = Axis::Vertical;

}  // namespace

// Rows hold a bare function pointer, so the act is recognised by comparing addresses. A new extra
// act needs its own branch here, or it is described as nothing.
std::string spikeExtraName(const SpikeRow& row) {
  if (row.extra == &dropBlocks) return "drops the falling blocks (objM3Block)";
  if (row.extra == &rollStones) return "rolls objM3PedraG2 at " + speed(kStoneRollSpeed);
  if (row.extra == &drainPool) return "drains objWater at " + speed(kDrainSpeed);
  if (row.extra == &drainTank) return "drains objWaterM2L27 at " + speed(kDrainSpeed);
  return "";
}

// The tables are static, so the row pointers that SpikeSwitch::row() takes from them stay valid
// after the call. A level missing from a set's table has no row for that set.
const RoomTable<SpikeRow>& spikeRows(int set) {
  static const RoomTable<SpikeRow> set1{
      // The first spike level: the switch opens its walls for good, and has no partners.
      {"M3L2", {V, -1, false}}, {"M3L6", {H, 580}},  {"M3L7", {V, 450}},
      {"M3L8", {V, 1100}},      {"M3L9", {H, 750}},  {"M3L10", {V, 150}},
      {"M3L11", {H, 100}},      {"M3L12", {V, 800}}, {"M3L13", {V, 600}},
      {"M3L14", {V, 400}},      {"M3L16", {H, 800}}, {"M3L17", {H, 600}},
      {"M3L18", {H, 600}},      {"M3L19", {V, 200}}, {"M3L20", {H, 300}},
      {"M3L21", {H, 700}},      {"M3L22", {H, 300}}, {"M3L23", {V, 600, true, &dropBlocks}},
      {"M3L24", {V, 1000}},     {"M3L25", {H, 700}}, {"M3L26", {V, 500}},
      {"M3L27", {V, 2000}},     {"M3L28", {H, 500}}, {"M3L30", {H, 1200}},
  };
  static const RoomTable<SpikeRow> set2{
      {"M3L6", {H, 450, true, &dropBlocks}},
      {"M3L7", {V, 1400}},
      {"M3L9", {V, 500}},
      {"M3L10", {V, 300}},
      {"M3L12", {V, 1200, true, &rollStones}},
      {"M3L14", {V, 500}},
      {"M3L17", {V, 250}},
      {"M3L18", {H, 400}},
      {"M3L20", {V, 500}},
      {"M3L21", {V, 900}},
      {"M3L22", {H, 700}},
      // The drain level opens and closes its set-2 walls on the one axis it opens on.
      {"M3L25", {V, 700, true, &drainPool}},
      {"M3L26", {V, 900}},
      {"M3L27", {V, 1500, true, &drainTank}},
      {"M3L30", {V, 1200}},
  };
  static const RoomTable<SpikeRow> set3{
      {"M3L10", {V, 1000}},
      {"M3L14", {H, 300}},
      {"M3L29", {H, 700}},
  };
  switch (set) {
    case 1:
      return set1;
    case 2:
      return set2;
    // Any number other than 1 or 2 lands here, not just 3.
    default:
      return set3;
  }
}

// ---- walls -----------------------------------------------------------------------------

void SpikeWall::onCreate() {
  imageSpeed = 0;
  imageIndex = set() - 1;
}

void SpikeWall::onStep() {
  // A freeze is obeyed before the move, and the step ends there when obey returns true, so the
  // wall does not move on that frame. The list's order matches hspdtemp and vspdtemp, which read
  // saved values 0 and 1.
  if (savingstats.obey(*this, freeze::kOwnSpeeds, {&hspd, &vspd})) return;
  stepToLimits(*this, hspd, vspd, engine::kindOf<objM3Limit>(), AtLimit::Stop);
}

void SpikeWall::onDraw() {
  const engine::Sprite* s = sprite();
  if (!s) return;
  // The scale is rounded to whole tiles and held to at least 1, so a wall scaled to 0.4 still
  // draws one tile.
  const int across = std::max(1, static_cast<int>(std::lround(std::fabs(double(imageXscale)))));
  const int down = std::max(1, static_cast<int>(std::lround(std::fabs(double(imageYscale)))));
  // The box's corner comes from the scaled origin, and each tile then adds the unscaled origin
  // back, because a sprite is drawn at its origin. With x 100, a width of 32, an origin of 16 and
  // a scale of 3, left is 52 and the tiles go at 68, 100 and 132, covering 52 to 148.
  const double left = x - s->xorigin * imageXscale, top = y - s->yorigin * imageYscale;
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < down; ++j)
      game().draw().sprite(s, frame(), left + i * s->width + s->xorigin,
                           top + j * s->height + s->yorigin);
}

// ---- switches --------------------------------------------------------------------------

const SpikeRow* SpikeSwitch::row() const {
  return spikeRows(set()).here();
}

std::optional<int> SpikeSwitch::pressTime() const {
  if (const SpikeRow* r = row()) return r->time;
  return std::nullopt;
}

// Needs a row for the current level, as row() is not checked. The cast is unchecked too, so
// primaries() and partners() must name SpikeWall kinds. Only the speed on the row's axis is
// written; the other keeps its value. For set 1 in M3L6 a press gives objM3Picos1 an hspd of 5 and
// objM3Picos1a -5, and the release gives them -7 and 7.
void SpikeSwitch::drive(double primarySpeed, bool movePartners) {
  const Axis axis = row()->axis;
  auto give = [axis](engine::Instance& i, double s) {
    auto& wall = static_cast<SpikeWall&>(i);
    (axis == Axis::Horizontal ? wall.hspd : wall.vspd) = s;
  };
  eachOf(room(), primaries(), [&](engine::Instance& w) { give(w, primarySpeed); });
  if (movePartners)
    eachOf(room(), partners(), [&](engine::Instance& w) { give(w, -primarySpeed); });
}

// The walls get their speeds first, then the extra act runs if the row has one. In M3L2 partners
// is false, so only the primaries move.
void SpikeSwitch::pressed() {
  const SpikeRow& r = *row();
  drive(kSpikeOpen, r.partners);
  if (r.extra) r.extra(room());
}

void SpikeSwitch::released() {
  drive(-kSpikeClose, row()->partners);
}

TARNEL_SETUP(objM3Picos1) {
  k.sprite("sprtM3Picos").family<objHazard>();
}
TARNEL_SETUP(objM3Picos2) {
  k.sprite("sprtM3Picos").family<objHazard>();
}
TARNEL_SETUP(objM3Picos3) {
  k.sprite("sprtM3Picos").family<objHazard>();
}
TARNEL_SETUP(objM3Picos1a) {
  k.sprite("sprtM3Picos").family<objHazard>();
}
TARNEL_SETUP(objM3Picos2a) {
  k.sprite("sprtM3Picos").family<objHazard>();
}
TARNEL_SETUP(objM3Picos3a) {
  k.sprite("sprtM3Picos").family<objHazard>();
}
TARNEL_SETUP(objM3Switch1) {
  k.sprite("sprtM3Switch").onContact<objPlayer>(&objM3Switch1::touched);
}
TARNEL_SETUP(objM3Switch2) {
  k.sprite("sprtM3Switch").onContact<objPlayer>(&objM3Switch2::touched);
}
TARNEL_SETUP(objM3Switch3) {
  k.sprite("sprtM3Switch").onContact<objPlayer>(&objM3Switch3::touched);
}

}  // namespace tarnel
