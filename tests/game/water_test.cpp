// The water of world 3's pools: the sizes, the spring surface and the splash, the drawing,
// the drain, and the swim zones leaving play.
#include "mechanics/water/water.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "core/hero_markers.h"
#include "core/solids.h"
#include "engine/util.h"
#include "mechanics/world3/blocks.h"
#include "tests/game/world3_support.h"

using namespace tarnel;
using namespace w3test;

namespace watertest {

// A body of the water family that stays where it is put, stirring at the speed it is given.
class wtBody : public engine::Instance, public tarnel::StirsWater {
  TARNEL_OBJECT(wtBody, engine::Instance)
  double v = 0;
  // The water reads its stirring speed here. The body's position doesn't change with it, so a test
  // can hold a speed and a place apart.
  double bodyVspd() const override { return v; }
};
TARNEL_SETUP(wtBody) {
  k.sprite("tstBlock").family<tarnel::objPhysics>();
}

}  // namespace watertest

using watertest::wtBody;

namespace {

// The pool's left end and its surface at rest. Node i stands at x = 100 + 8 × i, so node 10 is at
// 180, and y grows downwards: a height above 200 in number is a dip in the surface.
constexpr double kPoolX = 100, kPoolY = 200;

// A pool in open air (M3L20's is 600 wide: 76 nodes, 8 apart), far from the penned hero.
MapBuilder poolRoom(const char* kind = "objWater") {
  return heroMap(openRows(40, 16), "objPlayerM3").object(kind, kPoolX, kPoolY);
}

struct Pool : Level {
  explicit Pool(const std::string& room = "M3L20", const char* kind = "objWater")
      : Level(room, poolRoom(kind)) {}
  // Both kinds of pool are found through their common base, so the tests read either one the same
  // way.
  WaterBody* water() { return first<WaterBody>(); }
  wtBody* body(double x, double y, double v) {
    auto* b = room().create<wtBody>(x, y);
    // The speed is set after creation but before the next step, so the water's first look at the
    // body already sees it.
    b->v = v;
    return b;
  }
};

}  // namespace

// The node count is the width divided by 8, rounded down, plus one: 1750 gives 218 + 1 = 219, with
// the last node 6 px short of the full width. Rooms with no size for their kind get a pool with no
// nodes, and the 30 steps below must run on that empty surface too.
TEST(Water, EachLevelsPoolHasItsSizeAndItsNodes) {
  struct Case {
    const char* room;
    const char* kind;
    double width, height;
    int nodes;
  };
  const Case cases[] = {
      {"M3L20", "objWater", 600, 790, 76},   {"M3L21", "objWater", 1200, 900, 151},
      {"M3L22", "objWater", 840, 600, 106},  {"M3L23", "objWater", 1750, 700, 219},
      {"M3L24", "objWater", 640, 700, 81},   {"M3L25", "objWater", 1200, 700, 151},
      {"M3L26", "objWater", 2200, 500, 276}, {"M3L27", "objWaterM2L27", 1850, 1600, 232},
      {"M3L28", "objWater", 1650, 800, 207}, {"M3L29", "objWater", 1370, 900, 172},
      {"M3L30", "objWater", 1700, 900, 213}, {"M3L5", "objWaterM2L27", 1850, 1600, 232},
      {"M3L27", "objWater", 0, 0, 0},        {"M3L19", "objWater", 0, 0, 0},
  };
  for (const Case& c : cases) {
    Pool p(c.room, c.kind);
    WaterBody* w = p.water();
    EXPECT_EQ(w->waterwidth, c.width) << c.room << " " << c.kind;
    EXPECT_EQ(w->waterheight, c.height) << c.room << " " << c.kind;
    EXPECT_EQ(w->nodes, c.nodes) << c.room << " " << c.kind;
    EXPECT_EQ(w->yy.size(), static_cast<size_t>(c.nodes));
    for (double y : w->yy) EXPECT_EQ(y, kPoolY);
    p.step(30);
    for (double y : w->yy) EXPECT_EQ(y, kPoolY) << "a pool at rest stays exactly flat";
  }
}

TEST(Water, TheSurfaceWorksInPlaceFromLeftToRight) {
  Pool p;
  WaterBody* w = p.water();
  w->yy[10] = kPoolY + 10;
  p.step();
  // Node 9 already moved when node 10 reads it; node 11 reads node 10's new height and speed.
  const double expected[] = {
      0, 0.155555555556, 9.538172839506, 0.141187599451, 0.004392503094, 0.000136655652};
  // Each node is pulled by a sixtieth of its offsets and then loses a fifteenth of its speed. Node
  // 9 gains 10 / 60 = 0.1667, which leaves 0.1556. Node 10 gets (2 × 0.1556 - 30) / 60 = -0.4948:
  // node 9's new height and speed count once each, and the 30 is its own offset of 10 from both
  // neighbours and from rest. Updating from a copy of the old heights would make nodes 9 and 11
  // equal and leave 12 and 13 still.
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(w->yy[8 + k] - kPoolY, expected[k], 1e-9) << "node " << 8 + k;
  }
  EXPECT_NEAR(w->vspd[10], -0.461827160494, 1e-9);
  // The friction is a fifteenth of the speed before it is taken off: -0.4948 + 0.0330 = -0.4618,
  // the speed checked above.
  EXPECT_NEAR(w->frc[10], -0.494814814815 / 15, 1e-9);
}

TEST(Water, TheEndNodesNeverMove) {
  Pool p;
  WaterBody* w = p.water();
  const int last = w->nodes - 1;
  w->yy[1] = kPoolY + 30;
  w->yy[last - 1] = kPoolY - 30;
  // The drain lowers the rest level by 7 px a frame, 420 px over the 60 frames, so the ends are
  // tested against a strong pull as well as against their disturbed neighbours.
  drain(p.room(), 7, engine::kindOf<objWater>());
  p.step(60);
  EXPECT_EQ(w->yy[0], kPoolY);
  EXPECT_EQ(w->yy[last], kPoolY);
  EXPECT_EQ(w->vspd[0], 0);
  EXPECT_EQ(w->vspd[last], 0);
}

TEST(Water, ABodyStirsTheNodesItsBoxMeetsByItsSpeedAndDistance) {
  // The 32-wide body's left edge, its origin, sits on node 10 (x 180).
  struct Case {
    double v;
    double node10, node12, node13, node14;  // speeds after the frame; 15 is out of reach
  };
  // A node takes a quarter of the body's speed, divided by its distance from the body's origin in
  // units of 16 px, but by no less than 1. For speed 8, node 12 is 16 px away and gets 2, node 13
  // at 24 px gets 2 / 1.5, and node 14 at 32 px, right on the box's edge, gets 1. A speed of
  // exactly 0.5 either way is too slow to stir, while 0.6 gives 0.15.
  const Case cases[] = {{8, 2, 2, 8.0 / 4 / 1.5, 1},
                        {-8, -2, -2, -8.0 / 4 / 1.5, -1},
                        {0.6, 0.15, 0.15, 0.1, 0.075},
                        {0.5, 0, 0, 0, 0},
                        {-0.5, 0, 0, 0, 0},
                        {0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    Pool p;
    p.body(180, kPoolY - 16, c.v);
    p.step();
    WaterBody* w = p.water();
    EXPECT_NEAR(w->vspd[10], c.node10, 1e-12) << c.v;
    EXPECT_NEAR(w->vspd[12], c.node12, 1e-12) << c.v;
    EXPECT_NEAR(w->vspd[13], c.node13, 1e-12) << c.v;
    EXPECT_NEAR(w->vspd[14], c.node14, 1e-12) << c.v;
    // Node 9 is updated before node 10 and still finds it flat, so the stirring can't reach it
    // through the springs within this one frame.
    EXPECT_NEAR(w->vspd[9], 0, 1e-12) << "node 9 (x 172) lies 8 px from the box: out of reach";
    if (c.v < -0.5) {
      EXPECT_LT(w->yy[10], kPoolY) << "a rising body lifts the surface";
    }
  }
}

TEST(Water, AStirringBodyThatStaysReplacesTheNodesSpeedEveryFrame) {
  Pool p;
  p.body(180, kPoolY - 16, 8);
  p.step(5);
  WaterBody* w = p.water();
  EXPECT_EQ(w->vspd[10], 2) << "no friction or coupling on it";
  // Five frames at 2 px each. The springs would have slowed the node and left it short of 10.
  EXPECT_EQ(w->yy[10], kPoolY + 10);
}

TEST(Water, OfTwoBodiesAtANodeOnlyTheFirstCounts) {
  Pool p;
  p.body(180, kPoolY - 16, -8);
  p.body(180, kPoolY - 16, 8);
  p.step();
  // The body created first wins, giving -8 / 4. Adding the two would give 0, and letting the last
  // one win would give 2.
  EXPECT_EQ(p.water()->vspd[10], -2);
}

TEST(Water, TheHeroAndTheStonesStirTheWaterAsTheyFallIntoIt) {
  for (const char* what : {"objPlayerM3", "objM3PedraG1", "objM3Bloco1"}) {
    Level l("M3L20", poolRoom().object(what, 400, 100));
    // The block gets its falling speed by hand, so that it enters the water within the frames
    // watched.
    if (std::string(what) == "objM3Bloco1") l.first<SinkingBlock>()->vspd = 7;
    WaterBody* w = l.first<WaterBody>();
    double stirred = 0;
    for (int f = 0; f < 40; ++f) {
      l.step();
      // The peak over the whole surface and all 40 frames is kept, because each object meets the
      // water at a different moment and place. The absolute value counts upward and downward
      // motion alike.
      for (double v : w->vspd) stirred = std::max(stirred, std::fabs(v));
    }
    EXPECT_GT(stirred, 0.5) << what;
  }
}

TEST(Water, TheSurfaceRipplesOnWhileTheLevelIsFrozen) {
  Pool p;
  WaterBody* w = p.water();
  w->yy[20] = kPoolY + 20;
  G().pause = 1;
  p.step(3);
  // Node 19 was flat, so its movement shows that the coupling runs during the pause, and node 20
  // coming back up shows that its own spring does.
  EXPECT_NE(w->yy[19], kPoolY);
  EXPECT_LT(w->yy[20], kPoolY + 20);
}

TEST(Water, DrawsADarkeningStripThenTheSurfaceBand) {
  Pool p;
  WaterBody* w = p.water();
  // One node is moved off the rest level, so a strip drawn with a flat top would fail the
  // comparison with the heights below.
  w->yy[5] = kPoolY + 6;
  p.step();
  const engine::DrawCommand* area = nullptr;
  const engine::DrawCommand* band = nullptr;
  for (const auto& c : p.h.backend.graphics.last.commands) {
    if (c.type == engine::DrawCommand::Strip) area = &c;
    if (c.type == engine::DrawCommand::TexturedStrip) band = &c;
  }
  ASSERT_NE(area, nullptr);
  ASSERT_NE(band, nullptr);
  // Both pointers lead into the same list of commands, so the lower address is the one drawn
  // first.
  EXPECT_LT(area, band) << "the water first, then its surface";
  EXPECT_EQ(area->blend, engine::Blend::Subtract);
  // This colour is subtracted from what lies behind: red loses the most, green about half as much
  // and blue nothing, which leaves a blue tint.
  EXPECT_EQ(area->colour, engine::rgb(145, 72, 0));
  EXPECT_EQ(area->alpha, 1);
  ASSERT_EQ(area->vertices.size(), 2u * 76);
  for (int i = 0; i < 76; ++i) {
    EXPECT_EQ(area->vertices[2 * i].x, kPoolX + 8 * i);
    // The heights can be compared exactly because the frame was drawn after its surface update and
    // no step has run since.
    EXPECT_EQ(area->vertices[2 * i].y, w->yy[i]);
    EXPECT_EQ(area->vertices[2 * i + 1].x, kPoolX + 8 * i);
    EXPECT_EQ(area->vertices[2 * i + 1].y, kPoolY + 790);
  }
  EXPECT_EQ(band->sprite->name, "sprtWaterSurface");
  EXPECT_EQ(band->frame, 0);
  EXPECT_EQ(band->colour, engine::kWhite);
  EXPECT_EQ(band->alpha, 1);
  EXPECT_EQ(band->blend, engine::Blend::Normal);
  EXPECT_EQ(band->vertices.size(), 2u * 76 + 2);
  EXPECT_EQ(p.h.game->draw().colour, engine::kWhite) << "the drawing colour is white again";
}

TEST(Water, TheBandFollowsTheSurfaceEightPixelsEitherSide) {
  Pool p;
  WaterBody* w = p.water();
  const int n = w->nodes;
  // Flat, but node 2 raised 8 px: the segments into and out of it slope at 45 degrees.
  w->yy[2] = kPoolY - 8;
  // The band is asked for without a step, so the springs have not yet changed the heights set by
  // hand.
  const auto v = w->surfaceBand();
  // There is one pair of vertices for each segment, set at its left node, and one extra pair at
  // each end: n - 1 + 2 = n + 1 pairs.
  ASSERT_EQ(v.size(), 2u * n + 2);
  // The offset of 8 px is taken at right angles to the segment, so at 45 degrees it splits into
  // 5.66 px on each axis.
  const double s = 8 / std::sqrt(2.0);
  struct Expect {
    int pair;
    double x, y;  // the upper vertex
    double u;
  };
  const Expect cases[] = {
      {0, kPoolX, kPoolY - 8, 0},                     // node 0, straight up, at the texture's edge
      {1, kPoolX, kPoolY - 8, 0},                     // node 0, the flat segment to node 1
      {2, kPoolX + 8 - s, kPoolY - s, 1.0 / n},       // node 1, rising to node 2: up and back
      {3, kPoolX + 16 + s, kPoolY - 8 - s, 2.0 / n},  // node 2, falling to node 3: up and on
      {4, kPoolX + 24, kPoolY - 8, 3.0 / n},
      {n, kPoolX + 8 * (n - 1), kPoolY - 8, (n - 2.0) / n},  // the last node, twice
  };
  for (const Expect& e : cases) {
    const auto& up = v[2 * e.pair];
    const auto& down = v[2 * e.pair + 1];
    EXPECT_NEAR(up.x, e.x, 1e-9) << e.pair;
    EXPECT_NEAR(up.y, e.y, 1e-9) << e.pair;
    EXPECT_NEAR(up.u, e.u, 1e-12) << e.pair;
    EXPECT_EQ(up.v, 0);
    EXPECT_EQ(down.v, 1);
    EXPECT_EQ(down.u, up.u);
    // The lower vertex mirrors the upper one through the surface point.
    const double cx = (up.x + down.x) / 2, cy = (up.y + down.y) / 2;
    // Measured across the slope the half thickness stays 8. A purely vertical offset would make
    // the band thinner where the surface is steep.
    EXPECT_NEAR(std::hypot(up.x - cx, up.y - cy), 8, 1e-9) << e.pair;
  }
  EXPECT_EQ(v[2 * n].u, v[2 * n - 2].u) << "the last node repeats the previous u";
}

TEST(Water, ADrainSinksThePoolAndItsZonesForGoodAndTheSurfaceBendsDownFromItsEnds) {
  MapBuilder m = poolRoom();
  m.rect("objWaterMask", kPoolX, kPoolY, 600, 160)
      .object("objWaterFall", 300, 0)
      .object("objFoam", 300, 200);
  Level l("M3L20", m);
  auto* w = l.first<WaterBody>();
  // The zone is remembered by its id, because it gets removed further down and a pointer to it
  // would then dangle.
  const uint64_t zone = l.first<objWaterMask>()->id();
  drain(l.room(), 7, engine::kindOf<objWater>());
  // No step has run yet, so the waterfall and the foam go in the call to drain itself. Counts
  // can't be negative, so a sum of 0 means both are gone.
  EXPECT_EQ(l.count<objWaterFall>() + l.count<objFoam>(), 0);
  G().pause = 1;  // it goes on sinking while the level is frozen
  l.step(30);
  EXPECT_EQ(w->y, kPoolY + 210);
  EXPECT_EQ(w->yy[0], kPoolY);
  EXPECT_EQ(w->yy[w->nodes - 1], kPoolY);
  const double middle = w->yy[w->nodes / 2];
  // The rest level is 210 px down by now, and the inner nodes trail behind it because the springs
  // and friction take time to move them.
  EXPECT_GT(middle, kPoolY + 100) << "the inner nodes follow the rest level down";
  EXPECT_LT(w->yy[1], middle - 50) << "held back by the end node beside it";
  EXPECT_EQ(w->waterArea()[1].y, kPoolY + 210 + 790) << "the bottom goes down with the body";
  EXPECT_EQ(l.room().find(zone)->y, kPoolY + 210);
  // The room is 512 high: the zone's top leaves it after 45 frames of sinking.
  l.step(15);
  // After 45 frames the top is at 200 + 45 × 7 = 515, past the room's 512. One frame earlier it
  // was at 508, still inside.
  EXPECT_EQ(l.room().find(zone), nullptr) << "a zone sunk out of the room is removed";
  l.step(200);
  EXPECT_EQ(l.room().find(w->id()), w) << "the pool itself is never removed";
  // The steps add up to 30 + 15 + 200 = 245 frames, so the pool has kept sinking long after
  // leaving the room.
  EXPECT_EQ(w->y, kPoolY + 7 * 245);
}

TEST(Water, TheTallTankIsRemovedOnceDrainedOutOfTheRoom) {
  Level l("M3L27", poolRoom("objWaterM2L27"));
  const uint64_t id = l.first<WaterBody>()->id();
  drain(l.room(), 7, engine::kindOf<objWaterM2L27>());
  l.step(44);  // its rest level reaches y 508, inside the 512-high room
  EXPECT_NE(l.room().find(id), nullptr);
  // The 45th frame takes the rest level to 515, beyond 512. Unlike the pool of the previous test,
  // this kind is then removed, so it is looked up by id.
  l.step(1);
  EXPECT_EQ(l.room().find(id), nullptr);
}

TEST(SwimZones, LeavePlayForGoodOnceTheMagnetFieldIsOff) {
  auto rows = openRows(30, 12);
  for (int r = 3; r < 10; ++r)
    for (int c = 8; c < 20; ++c) rows[r][c] = '~';
  Level l("M3L20", heroMap(rows, "objPlayerM3").object("objPlayerM3", 14 * 32, 6 * 32));
  objPlayer* swimmer = nullptr;
  l.room().each<objPlayer>([&](objPlayer& p) {
    // The map holds two heroes. The one placed at x 448, in the middle of the zone tiles, is the
    // swimmer, and the position tells it from the penned one.
    if (p.x > 300) swimmer = &p;
  });
  l.step(2);
  ASSERT_EQ(swimmer->magnetico, 1);
  const int zones = l.count<objWaterMask>();
  // Without this check the later counts of 0 would pass even if the map had made no zones at all.
  ASSERT_GT(zones, 0);
  G().nogravity = 0;
  l.step();
  EXPECT_EQ(l.count<objWaterMask>(), 0);
  EXPECT_EQ(swimmer->magnetico, 0) << "nothing left to swim in";
  G().nogravity = 1;
  l.step(5);
  EXPECT_EQ(l.count<objWaterMask>(), 0) << "turning the field back on does not bring them back";
  int kept = 0;
  // The room's full list still holds the zones that are out of play, which count leaves out, so it
  // can tell a deactivated zone from a destroyed one.
  for (engine::Instance* i : l.room().instances())
    if (dynamic_cast<objWaterMask*>(i) && !i->destroyed()) ++kept;
  EXPECT_EQ(kept, zones) << "out of play, not destroyed";
}

TEST(Water, SafeDivision) {
  EXPECT_EQ(engine::divide(6, 3), 2);
  // A zero divisor gives 0, where plain floating-point division would give infinity and spread it
  // through later sums.
  EXPECT_EQ(engine::divide(6, 0), 0);
}
