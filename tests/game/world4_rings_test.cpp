// World 4's hoops: the parts each hoop makes and that trail it, the ring trigger's table,
// the turn at the markers, the freeze, and the deadly rod.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hero.h"
#include "mechanics/world4/rings.h"
#include "tests/game/world4_fixture.h"

using namespace tarnel;
using namespace world4_test;

namespace {

// Both hoops high up, the ring trigger, the hero far away.
struct RingRoom : W4Room {
  static MapBuilder map() {
    MapBuilder m = floorMap();
    m.object("objArgolaMex", 600, 200).object("objArgolaMex2", 1000, 200);
    m.rect("objM4ArgTrigger", 1800, 0, 32, 32);
    m.object("objPlayerM1", 100, kFloorY);
    return m;
  }
  explicit RingRoom(const std::string& room) : W4Room(room, map()) {}
  objArgolaMex* ring1() { return first<objArgolaMex>(); }
  objArgolaMex2* ring2() { return first<objArgolaMex2>(); }
  void trigger() { first<objM4ArgTrigger>()->touched(*hero()); }
};

}  // namespace

TEST(Rings, EachHoopMakesItsOwnThreePartsAtItsPlace) {
  RingRoom r("M4L24");
  EXPECT_EQ(r.count<objALM>(), 1);
  EXPECT_EQ(r.count<objARM>(), 1);
  EXPECT_EQ(r.count<objPauMaior>(), 1);
  EXPECT_EQ(r.count<objALM2>(), 1);
  EXPECT_EQ(r.count<objARM2>(), 1);
  EXPECT_EQ(r.count<objPauMaior2>(), 1);
  EXPECT_EQ(r.first<objALM>()->x, 600);
  EXPECT_EQ(r.first<objARM>()->y, 200);
  EXPECT_EQ(r.first<objPauMaior>()->x, 622);
  EXPECT_EQ(r.first<objPauMaior>()->y, 156);
  EXPECT_EQ(r.first<objALM2>()->x, 1000);
  EXPECT_EQ(r.first<objPauMaior2>()->x, 1022);
  EXPECT_EQ(r.first<objPauMaior2>()->y, 156);
  EXPECT_EQ(r.ring1()->hspeed, 0);
}

TEST(Rings, TheTriggerSetsItsRoomsSpeedsAndGoesInEveryRoom) {
  struct Case {
    const char* room;
    double ring1, ring2;
  };
  const Case cases[] = {{"M4L23", -2, 0}, {"M4L24", 2, -2}, {"M4L25", 1, -2}, {"M4L26", 3, -2},
                        {"M4L27", 3, 1},  {"M4L29", 3, -2}, {"M4L30", 3, -2}, {"M4L28", 0, 0},
                        {"M4L22", 0, 0},  {"M4L1", 0, 0},   {"M2L23", 0, 0}};
  for (const Case& c : cases) {
    RingRoom r(c.room);
    r.trigger();
    EXPECT_EQ(r.count<objM4ArgTrigger>(), 0) << c.room;
    r.step(10);
    EXPECT_EQ(r.ring1()->x, 600 + 10 * c.ring1) << c.room;
    EXPECT_EQ(r.ring2()->x, 1000 + 10 * c.ring2) << c.room;
    EXPECT_EQ(r.ring1()->y, 200) << c.room;
  }
}

TEST(Rings, ThePartsTrailTheirHoopByOneFrame) {
  RingRoom r("M4L26");  // ring 1 right 3, ring 2 left 2
  r.trigger();
  r.step(5);
  EXPECT_EQ(r.ring1()->x, 615);
  EXPECT_EQ(r.first<objALM>()->x, 612);
  EXPECT_EQ(r.first<objARM>()->x, 612);
  EXPECT_EQ(r.first<objPauMaior>()->x, 634);
  EXPECT_EQ(r.first<objPauMaior>()->y, 156);
  EXPECT_EQ(r.ring2()->x, 990);
  EXPECT_EQ(r.first<objALM2>()->x, 992);
  EXPECT_EQ(r.first<objPauMaior2>()->x, 1014);
}

TEST(Rings, AHoopTurnsBackAtATurnMarker) {
  MapBuilder m = floorMap();
  m.object("objArgolaMex", 600, 200).rect("objM4Limit", 700, 0, 32, kRows * 32);
  m.rect("objM4ArgTrigger", 1800, 0, 32, 32).object("objPlayerM1", 100, kFloorY);
  W4Room r("M4L29", m);  // right 3
  r.first<objM4ArgTrigger>()->touched(*r.hero());
  auto* ring = r.first<objArgolaMex>();
  double most = ring->x;
  for (int f = 0; f < 40; ++f) {
    r.step();
    most = std::max<double>(most, ring->x);
  }
  // The hoop's box is its 4..40 of 44 from its corner: it meets the marker at 700 once
  // its right edge x + 40 passes 700.
  EXPECT_GT(most + 40, 700);
  EXPECT_LE(most + 40, 703);
  EXPECT_EQ(ring->hspeed, -3);
  EXPECT_LT(ring->x, most);
}

TEST(Rings, AFreezeStopsAMovingHoopAndTheThawResumesItsSpeedAndWay) {
  RingRoom r("M4L24");  // ring 1 right 2, ring 2 left 2
  r.trigger();
  r.step(5);
  const double x1 = r.ring1()->x, x2 = r.ring2()->x;
  G().pause = 1;
  r.step(20);
  EXPECT_EQ(r.ring1()->x, x1);
  EXPECT_EQ(r.ring2()->x, x2);
  EXPECT_EQ(r.ring1()->hspeedtemp(), 2);
  EXPECT_EQ(r.ring2()->hspeedtemp(), -2);
  EXPECT_EQ(r.first<objALM>()->x, x1) << "the parts caught up and stand with it";
  G().pause = 0;
  r.step();
  EXPECT_EQ(r.ring1()->x, x1 + 2);
  EXPECT_EQ(r.ring2()->x, x2 - 2);
}

TEST(Rings, TheRodAHoopHangsFromKillsTheWorld4Hero) {
  MapBuilder m = floorMap();
  m.object("objArgolaMex", 500, kFloorY);  // its rod reaches down to the hero's height
  m.object("objPlayerM4", 300, kFloorY);
  W4Room r("M4L24", m);
  int frames = 0;
  while (r.hero() && r.hero()->dead == 0 && frames < 60) {
    r.step();
    ++frames;
  }
  ASSERT_NE(r.hero(), nullptr);
  EXPECT_EQ(r.hero()->dead, 1);
  // The rod is 4 either side of the hoop's corner + 22.
  EXPECT_GE(r.hero()->x + kHeroHalfWidth, 522 - 4);
}
