// World 2's lasers: two switches take their groups of beams out of play for their room's
// time; the moving beam sweeps in one level and is let loose by switch 1 in another.
#include <gtest/gtest.h>

#include "mechanics/markers.h"
#include "mechanics/world2/lasers.h"
#include "tests/game/world2_fixture.h"

using namespace world2_test;
using namespace tarnel;

namespace {

// Both switches, two beams of group 1 and one of group 2, the moving beam; the hero far off.
struct LaserRoom : Factory {
  explicit LaserRoom(const std::string& room, MapBuilder m = factory())
      : Factory(room, m.object("objM2SwitchLaser1", 64, kFloorTop - 32)
                          .object("objM2SwitchLaser2", 160, kFloorTop - 32)
                          .object("objM2Laser1", 600, 288)
                          .object("objM2Laser1", 600, 320)
                          .object("objM2Laser2", 700, 320)
                          .object("objM2LaserMove", 300, 100)) {}
  objM2SwitchLaser1* s1() { return first<objM2SwitchLaser1>(); }
  objM2SwitchLaser2* s2() { return first<objM2SwitchLaser2>(); }
  objM2LaserMove* beam() { return first<objM2LaserMove>(); }
  void touch1() { s1()->touched(*hero()); }
  void touch2() { s2()->touched(*hero()); }
  int group1() { return count<objM2Laser1>(); }
  int group2() { return count<objM2Laser2>(); }
};

}  // namespace

TEST(LaserSwitches, EachTakesItsGroupOutOfPlayForItsRoomsTime) {
  struct Case {
    const char* room;
    int time1, time2;  // 0: the switch does nothing in that room
  };
  const Case cases[] = {{"M2L16", 200, 30}, {"M2L17", 230, 0},  {"M2L18", 100, 0},
                        {"M2L19", 260, 0},  {"M2L20", 230, 0},  {"M2L21", 200, 0},
                        {"M2L23", 500, 0},  {"M2L24", 1400, 0}, {"M2L25", 1600, 0},
                        {"M2L26", 900, 0},  {"M2L28", 0, 300},  {"M2L5", 0, 0}};
  for (const Case& c : cases) {
    for (int k = 1; k <= 2; ++k) {
      LaserRoom r(c.room);
      const int time = k == 1 ? c.time1 : c.time2;
      k == 1 ? r.touch1() : r.touch2();  // as a contact at the end of frame 0
      TimedSwitch* sw = k == 1 ? static_cast<TimedSwitch*>(r.s1()) : r.s2();
      const int others = k == 1 ? r.group2() : r.group1();
      auto mine = [&] { return k == 1 ? r.group1() : r.group2(); };
      const int all = k == 1 ? 2 : 1;
      if (time == 0) {
        r.step(5);
        EXPECT_EQ(mine(), all) << c.room << " switch " << k;
        EXPECT_EQ(sw->active, 0) << c.room;
        EXPECT_EQ(r.sounds("sndSwitchLaser"), 0) << c.room;
        continue;
      }
      EXPECT_EQ(mine(), 0) << c.room << " switch " << k;
      EXPECT_EQ(sw->frame(), 1);
      EXPECT_EQ(r.sounds("sndSwitchLaser"), 1);
      r.step(time - 1);
      EXPECT_EQ(mine(), 0) << c.room << " switch " << k;
      EXPECT_EQ(k == 1 ? r.group2() : r.group1(), others) << "the other group burns on";
      r.step();
      EXPECT_EQ(mine(), all) << c.room << " switch " << k << " after " << time;
      EXPECT_EQ(sw->frame(), 0);
      EXPECT_EQ(r.sounds("sndSwitchLaser"), 1) << "the return is silent";
    }
  }
}

TEST(LaserSwitches, ATouchWhileOffChangesNothingAndATouchAfterGivesTheFullTimeAgain) {
  LaserRoom r("M2L16");  // switch 2: 30 frames
  r.touch2();
  r.step(20);
  r.touch2();
  EXPECT_EQ(r.s2()->alarm[0], 10);
  EXPECT_EQ(r.sounds("sndSwitchLaser"), 1);
  r.step(10);
  EXPECT_EQ(r.group2(), 1);
  r.touch2();
  EXPECT_EQ(r.group2(), 0);
  r.step(29);
  EXPECT_EQ(r.group2(), 0);
  r.step();
  EXPECT_EQ(r.group2(), 1);
}

TEST(LaserSwitches, TheHeroDiesOnABeamAndRunsThroughWhereItsSwitchTookTheBeamAway) {
  for (bool onSwitch : {false, true}) {
    // The hero runs right into the group-1 beam at 600 (its box 611..621), from the switch
    // or from beside it.
    LaserRoom r("M2L17");  // switch 1: 230 frames
    r.heroTo(onSwitch ? 80 : 130, kHeroOnFloor);
    r.step();
    r.hero()->dir = 1;
    r.step(112);
    if (onSwitch) {
      ASSERT_NE(r.hero(), nullptr);
      EXPECT_EQ(r.hero()->dead, 0);
      EXPECT_GE(r.hero()->x, 640);
    } else {
      EXPECT_TRUE(r.hero() == nullptr || r.hero()->dead == 1) << "killed by the beam";
    }
  }
}

TEST(MovingLaser, InTheLastLevelSwitchOneLetsItLooseOnceAndItStopsAtItsMarker) {
  // A marker across the level 100 below the release point; the beam's box is rows 11..21.
  LaserRoom r("M2L30", factory().rect("objPortaLimit", 0, 460 + 21 + 100, 1280, 16));
  EXPECT_EQ(r.s1()->active, 1) << "it starts pressed";
  EXPECT_EQ(r.s1()->frame(), 1);
  r.step(30);
  EXPECT_EQ(r.beam()->x, 300);
  EXPECT_EQ(r.beam()->y, 100);
  r.touch1();
  EXPECT_EQ(r.beam()->x, 30);
  EXPECT_EQ(r.beam()->y, 460);
  EXPECT_DOUBLE_EQ(r.beam()->vspd, 1.9);
  EXPECT_EQ(r.s1()->active, 0);
  EXPECT_EQ(r.s1()->frame(), 0);
  EXPECT_EQ(r.sounds("sndSwitchLaser"), 1);
  EXPECT_EQ(r.group1(), 2) << "its beams are left alone here";
  // Down two pixels a frame (1.9 makes two steps) until the marker.
  r.step();
  EXPECT_EQ(r.beam()->y, 462);
  r.step(49);
  EXPECT_EQ(r.beam()->y, 560);
  EXPECT_DOUBLE_EQ(r.beam()->vspd, 1.9);
  r.step();
  EXPECT_EQ(r.beam()->y, 560);
  EXPECT_EQ(r.beam()->vspd, 0);
  // A second touch does nothing at all.
  r.touch1();
  r.step(5);
  EXPECT_EQ(r.beam()->y, 560);
  EXPECT_EQ(r.s1()->active, 0);
  EXPECT_EQ(r.sounds("sndSwitchLaser"), 1);
}

TEST(MovingLaser, SweepsUpAndDownInItsLevelAndStandsStillElsewhere) {
  // Markers 10 above and 10 below the beam's box (rows 111..121 of the beam at y 100).
  MapBuilder m = factory();
  m.rect("objPortaLimit", 0, 111 - 10 - 16, 1280, 16).rect("objPortaLimit", 0, 121 + 10, 1280, 16);
  LaserRoom r("M2L27", m);
  EXPECT_EQ(r.beam()->vspd, -1);
  r.step(10);
  EXPECT_EQ(r.beam()->y, 90);
  r.step();
  EXPECT_EQ(r.beam()->y, 90) << "the turn takes the frame's one step";
  EXPECT_EQ(r.beam()->vspd, 1);
  r.step(20);
  EXPECT_EQ(r.beam()->y, 110);
  r.step(2);
  EXPECT_EQ(r.beam()->y, 109);
  for (const char* room : {"M2L26", "M2L5"}) {
    LaserRoom elsewhere(room);
    elsewhere.beam()->vspd = 3;
    elsewhere.step(10);
    EXPECT_EQ(elsewhere.beam()->y, 100) << room;
  }
}

TEST(Lasers, AFrozenLevelHoldsTheMovingBeamAndTheSwitchTimes) {
  LaserRoom r("M2L30");  // switch 2: 300 frames
  r.touch1();
  r.touch2();
  r.step(50);
  const double y = r.beam()->y;
  G().pause = 1;
  r.step(100);
  EXPECT_EQ(r.beam()->y, y);
  EXPECT_EQ(r.group2(), 0);
  G().pause = 0;
  r.step();
  EXPECT_EQ(r.beam()->y, y + 2);
  r.step(248);
  EXPECT_EQ(r.group2(), 0);
  r.step();
  EXPECT_EQ(r.group2(), 1) << "300 running frames after the press";
}
