#include "mechanics/water/water.h"

#include <algorithm>
#include <cmath>

#include "core/hero.h"
#include "core/hero_markers.h"
#include "core/solids.h"
#include "engine/game.h"
#include "engine/room.h"
#include "engine/util.h"

namespace tarnel {

namespace {

constexpr double R = engine::kFrameRate;
// The water takes away red and some green from what lies beneath: it keeps 110/255 of the
// red, 183/255 of the green and all of the blue.
constexpr engine::Colour kWaterTint = engine::rgb(145, 72, 0);
constexpr double kBandHalfWidth = 8;
// A body stirs the surface only when it moves faster than this.
constexpr double kStirSpeed = 0.5;

}  // namespace

double bodyVspd(const engine::Instance& body) {
  if (auto* hero = dynamic_cast<const objPlayer*>(&body)) return hero->vspd;
  if (auto* own = dynamic_cast<const StirsWater*>(&body)) return own->bodyVspd();
  return body.vspeed;
}

const RoomTable<WaterSize>& waterSizes() {
  static const RoomTable<WaterSize> table{
      {"M3L20", {600, 790}},  {"M3L21", {1200, 900}}, {"M3L22", {840, 600}},
      {"M3L23", {1750, 700}}, {"M3L24", {640, 700}},  {"M3L25", {1200, 700}},
      {"M3L26", {2200, 500}}, {"M3L28", {1650, 800}}, {"M3L29", {1370, 900}},
      {"M3L30", {1700, 900}},
  };
  return table;
}

const WaterSize& tankSize() {
  static const WaterSize size{1850, 1600};
  return size;
}

const WaterSize* objWater::size() const {
  return waterSizes().here();
}
const WaterSize* objWaterM2L27::size() const {
  return &tankSize();
}

void WaterBody::onCreate() {
  const WaterSize* s = size();
  waterwidth = s ? s->width : 0;
  waterheight = s ? s->height : 0;
  // A body with no size in this room has no surface at all.
  nodes = s ? static_cast<int>(std::floor(waterwidth / nodewidth)) + 1 : 0;
  yy.assign(nodes, y);
  vspd.assign(nodes, 0);
  frc.assign(nodes, 0);
}

void WaterBody::onStep() {
  const engine::Kind& bodies = engine::kindOf<objPhysics>();
  // In place, left to right: the left neighbour is already this frame's, the right one
  // still last frame's. The two end nodes hold the surface where the pool began.
  for (int i = 1; i < nodes - 1; ++i) {
    vspd[i] +=
        ((yy[i - 1] - yy[i]) + (yy[i + 1] - yy[i]) + (vspd[i - 1] + vspd[i + 1])) / (R * spring);
    vspd[i] += (y - yy[i]) / (R * spring);
    frc[i] = vspd[i] / (R / fricdiv);
    vspd[i] -= frc[i];
    const double nx = nodeX(i);
    if (engine::Instance* body = room().circleFirst(nx, yy[i], nodewidth / 2, bodies)) {
      const double v = bodyVspd(*body);
      if (std::fabs(v) > kStirSpeed)
        vspd[i] = engine::divide(v / 4, std::max(1.0, std::fabs(body->x - nx) / 16));
    }
    yy[i] += vspd[i];
  }
}

std::vector<engine::StripVertex> WaterBody::waterArea() const {
  std::vector<engine::StripVertex> v;
  v.reserve(2 * nodes);
  const double bottom = y + waterheight;
  for (int i = 0; i < nodes; ++i) {
    v.push_back({nodeX(i), yy[i]});
    v.push_back({nodeX(i), bottom});
  }
  return v;
}

std::vector<engine::StripVertex> WaterBody::surfaceBand() const {
  std::vector<engine::StripVertex> v;
  if (nodes == 0) return v;
  v.reserve(2 * nodes + 2);
  double px = x, py = yy[0];
  double dx = 0, dy = -kBandHalfWidth;
  double u = 0;
  for (int i = 0; i < nodes; ++i) {
    const double nx = nodeX(i), ny = yy[i];
    const double len = std::hypot(nx - px, ny - py);
    const double ux = len > 0 ? (nx - px) / len : 1, uy = len > 0 ? (ny - py) / len : 0;
    // A quarter turn towards the top of the screen: a rightward segment's normal points up.
    dx = uy * kBandHalfWidth;
    dy = -ux * kBandHalfWidth;
    // Node 0's first pair would sit at u = -1/nodes, outside the texture (a renderer may
    // refuse the whole strip for it): it takes the texture's left edge, as its second does.
    u = std::max(0.0, (i - 1.0) / nodes);
    v.push_back({px + dx, py + dy, u, 0});
    v.push_back({px - dx, py - dy, u, 1});
    px = nx;
    py = ny;
  }
  v.push_back({px + dx, py + dy, u, 0});
  v.push_back({px - dx, py - dy, u, 1});
  return v;
}

void WaterBody::onDraw() {
  if (nodes == 0) return;
  engine::Draw& d = game().draw();
  d.colour = kWaterTint;
  d.alpha = 1;
  d.strip(waterArea(), engine::Blend::Subtract);
  d.colour = engine::kWhite;
  d.alpha = 1;
  d.texturedStrip(game().sprite("sprtWaterSurface"), 0, surfaceBand());
}

void drain(engine::Room& room, double speed, const engine::Kind& water) {
  room.destroyAll<objWaterFall>();
  room.destroyAll<objFoam>();
  room.each<objWaterMask>([&](objWaterMask& zone) { zone.vspeed = speed; });
  eachOf(room, water, [&](engine::Instance& body) { body.vspeed = speed; });
}

// In front of the hero and the devices, so that the water darkens them; behind the bar.
TARNEL_SETUP(objWater) {
  k.depth(-20);
}
TARNEL_SETUP(objWaterM2L27) {
  k.depth(-20);
}
TARNEL_SETUP(objWaterFall) {
  k.sprite("sprtWaterFall").depth(10);
}
TARNEL_SETUP(objFoam) {
  k.sprite("sprtFoam").depth(-21);
}

}  // namespace tarnel
