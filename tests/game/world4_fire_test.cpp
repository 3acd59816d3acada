// World 4's fire walls and their switch, the wrong-way sign, and the trampoline's mat.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hero.h"
#include "mechanics/world4/fire.h"
#include "tests/game/world4_fixture.h"

using namespace tarnel;
using namespace world4_test;

TEST(Fire, TheSwitchPutsOutEveryFireWallOnceInTheFireLevelsOnly) {
  struct Case {
    const char* room;
    bool works;
  };
  const Case cases[] = {{"M4L25", true},  {"M4L26", true}, {"M4L27", true},  {"M4L28", true},
                        {"M4L29", true},  {"M4L30", true}, {"M4L24", false}, {"M4L1", false},
                        {"M3L25", false}, {"M4L31", false}};
  for (const Case& c : cases) {
    MapBuilder m = floorMap();
    m.rect("objFireDoor", 800, 300, 32, 32).rect("objFireDoor", 800, 332, 32, 32);
    m.rect("objFireDoor", 1200, 300, 32, 32);
    m.object("objM4FireInt", 600, 100).object("objPlayerM1", 100, kFloorY);
    W4Room r(c.room, m);
    auto* sw = r.first<objM4FireInt>();
    EXPECT_EQ(sw->frame(), 0);
    for (int i = 0; i < 2; ++i) {
      sw->touched(*r.hero());
      r.step();
    }
    EXPECT_EQ(r.count<objFireDoor>(), c.works ? 0 : 3) << c.room;
    EXPECT_EQ(sw->active, c.works ? 1 : 0) << c.room;
    EXPECT_EQ(sw->frame(), c.works ? 1 : 0) << c.room;
    EXPECT_EQ(r.sounds("sndFire"), c.works ? 1 : 0) << c.room;
  }
}

TEST(Fire, AFireWallKillsTheWorld4HeroUntilItIsOutAndComesBackOnARestart) {
  MapBuilder m = floorMap();
  m.rect("objFireDoor", 400, kFloorY - 16, 32, 32);
  m.object("objM4FireInt", 1500, 100);
  m.object("objPlayerM4", 300, kFloorY);
  W4Room r("M4L25", m);
  objPlayer* hero = r.hero();
  r.step(19);  // the hero's box [x - 10, x + 10) passes 400 in frame 19, at x 395
  EXPECT_EQ(hero->dead, 1);
  r.h.game->restartRoom();
  r.step();
  G().pause = 0;
  ASSERT_EQ(r.count<objFireDoor>(), 1);
  r.first<objM4FireInt>()->touched(*r.hero());
  r.step(30);
  EXPECT_EQ(r.hero()->dead, 0);
  EXPECT_GT(r.hero()->x - kHeroHalfWidth, 432) << "it ran through where the fire was";
}

namespace {

// The sign at the hero's height; the hero's box starts `gap` right of the sign's box
// (the sign's box is 16 either side of its centre).
struct SignRoom : W4Room {
  static MapBuilder map(double gap) {
    MapBuilder m = floorMap();
    m.object("objWW", 500, kFloorY);
    m.object("objPlayerM1", 516 + gap + kHeroHalfWidth, kFloorY);
    return m;
  }
  explicit SignRoom(double gap) : W4Room("M4L9", map(gap)) {}
  objWW* sign() { return first<objWW>(); }
};

}  // namespace

TEST(WrongWaySign, ItShowsWhileTheHeroIsWithin32) {
  struct Case {
    double gap;
    bool shows;
  };
  const Case cases[] = {{32, true}, {0, true}, {33, false}};
  for (const Case& c : cases) {
    SignRoom r(c.gap);
    EXPECT_EQ(r.sign()->sprite()->name, "sprtWW") << "its own image before its first show";
    r.step();
    EXPECT_EQ(r.sign()->active, c.shows ? 1 : 0) << c.gap;
    if (!c.shows) continue;
    EXPECT_EQ(r.sign()->sprite()->name, "sprtWrongWay");
    EXPECT_EQ(r.sign()->imageSpeed, 1);
    EXPECT_EQ(r.sign()->alarm[0], 60);
  }
}

TEST(WrongWaySign, ItShowsSixtyFramesAtATimeAgainAtOnceAndRunsThroughAFreeze) {
  SignRoom r(10);
  r.step();       // shown in frame 1
  G().pause = 1;  // the sign obeys no freeze
  r.step(58);
  EXPECT_EQ(r.sign()->frame(), (1 + 58) % 4) << "its animation ran on, one image a frame";
  r.step();
  EXPECT_EQ(r.sign()->alarm[0], 1);
  r.step();  // frame 61: the timer fires, and the hero is still there
  EXPECT_EQ(r.sign()->active, 1);
  EXPECT_EQ(r.sign()->alarm[0], 60);
  EXPECT_EQ(r.sign()->imageIndex, 1) << "shown afresh from frame 0 and animated once";
  // The hero goes away: after its time the sign shows nothing, and comes back on its box.
  r.hero()->x = 1500;
  r.step(60);
  EXPECT_EQ(r.sign()->active, 0);
  EXPECT_EQ(r.sign()->sprite(), nullptr);
  bool drawn = false;
  for (const auto& cmd : r.h.backend.graphics.last.commands)
    if (cmd.tag / 256 == r.sign()->id()) drawn = true;
  EXPECT_FALSE(drawn) << "nothing is drawn between shows";
  r.hero()->x = 516 + 32 + kHeroHalfWidth;
  r.step();
  EXPECT_EQ(r.sign()->active, 1);
  EXPECT_EQ(r.sign()->sprite()->name, "sprtWrongWay");
}

TEST(Trampoline, ItsMatBouncesAtOneImageEveryFiveFramesEvenWhenFrozen) {
  MapBuilder m = floorMap();
  m.object("objTrampolin", 500, 448).object("objPlayerM1", 100, kFloorY);
  W4Room r("M4L5", m);
  auto* t = r.first<objTrampolin>();
  r.step(4);
  EXPECT_EQ(t->frame(), 0);
  r.step();
  EXPECT_EQ(t->frame(), 1);
  G().pause = 1;
  r.step(10);
  EXPECT_EQ(t->frame(), 3);
}
