// The pause freeze: an obeyer saves what moves it on its first frozen frame, holds still,
// and gets back exactly what it had on its first running frame; timers resume with the
// frames they had left. Also the jump lockout and the camera helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "core/freeze.h"
#include "core/globals.h"
#include "core/hero.h"
#include "engine/game.h"
#include "tests/game/startup_support.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tarnel;
using startup_support::globals;

namespace {

// Everything that can move an obeyer, as it stood right after the freeze rule ran.
struct Moving {
  double hspeed, vspeed, gravity, pathSpeed, imageSpeed, hspd, vspd, grav;
  int alarm0, alarm1;
};

class tstStartupFreezer : public engine::Instance {
  TARNEL_OBJECT(tstStartupFreezer, engine::Instance)
  void onStep() override {
    const bool frozen =
        withOwn ? freezer.obey(*this, plan, {&hspd, &vspd, &grav}) : freezer.obey(*this, plan);
    seen.push_back(
        {hspeed, vspeed, gravity, pathSpeed, imageSpeed, hspd, vspd, grav, alarm[0], alarm[1]});
    if (frozen) return;
    ++logicFrames;
  }
  void onAlarm(int n) override { fired[n].push_back(game().frameNumber()); }
  PauseFreeze freezer;
  PauseFreeze::Plan plan;
  bool withOwn = false;  // the object's own speeds are passed to the rule
  double hspd = 0, vspd = 0, grav = 0;
  std::vector<Moving> seen;
  std::vector<uint64_t> fired[12];
  int logicFrames = 0;
};
TARNEL_SETUP(tstStartupFreezer) {
  k.sprite("tstBall");
}

Harness& freezerRoom(Harness& h) {
  h.addRoom("lvl", MapBuilder(200, 100)
                       .path("line", {{0, 0}, {1000, 0}})
                       .object("tstStartupFreezer", 500, 500)
                       .object("objPlayerM1", 100, 100)
                       .object("objPlayerM1", 200, 100));
  h.start("lvl");
  return h;
}

}  // namespace

TEST(Freeze, TimersResumeWithTheFramesTheyHadLeftAndUnfrozenTimersRunOn) {
  Harness h;
  freezerRoom(h);
  auto* f = h.first<tstStartupFreezer>();
  f->plan = freeze::timers(freeze::timer(0) | freeze::timer(1));
  f->alarm[0] = 20;  // frozen by the plan
  f->alarm[1] = -1;  // frozen by the plan, but stopped
  f->alarm[2] = 40;  // not in the plan: runs through the freeze
  globals(h).pause = 0;
  h.step(8);
  EXPECT_EQ(f->alarm[0], 12);
  globals(h).pause = 1;
  h.step(30);  // frames 9..38 frozen; frame 9's timer phase still counted
  EXPECT_EQ(f->alarm[0], -1);
  EXPECT_EQ(f->freezer.savedTimer(0), 11);
  EXPECT_TRUE(f->freezer.latched());
  EXPECT_EQ(f->logicFrames, 8);
  globals(h).pause = 0;
  h.step();  // frame 39: restored after its timer phase
  EXPECT_EQ(f->alarm[0], 11);
  EXPECT_EQ(f->alarm[1], -1) << "a stopped timer stays stopped";
  EXPECT_FALSE(f->freezer.latched());
  h.step(20);
  EXPECT_EQ(f->fired[0], (std::vector<uint64_t>{50})) << "20 frames after creation + 30 frozen";
  EXPECT_TRUE(f->fired[1].empty());
  EXPECT_EQ(f->fired[2], (std::vector<uint64_t>{40}));
  EXPECT_EQ(f->logicFrames, 8 + 21);
}

TEST(Freeze, EachPlanHoldsItsOwnValuesAndGivesThemBackExactly) {
  struct Case {
    const char* name;
    PauseFreeze::Plan plan;
    // Which values the plan holds: engine h, v, gravity, path, animation, own three.
    bool h, v, g, path, anim, own;
    double runningImageSpeed;
  };
  const Case cases[] = {
      {"hero", freeze::kHero, false, false, false, false, true, true, 0.5},
      {"death animation", freeze::kPlayerDead, false, false, false, false, true, false, 1},
      {"time tick", freeze::kTimeTick, false, false, false, false, false, false, 0},
      {"own speeds", freeze::kOwnSpeeds, false, false, false, false, false, true, 0},
      {"engine speeds", freeze::kEngineSpeeds, true, true, false, false, false, false, 0},
      {"engine fall", freeze::kEngineFall, false, true, true, false, false, false, 0},
      {"path speed", freeze::kPathSpeed, false, false, false, true, false, false, 0},
      {"archer", freeze::animated(freeze::timers(freeze::timer(0)), 1), false, false, false, false,
       true, false, 1},
  };
  for (const Case& c : cases) {
    Harness h;
    freezerRoom(h);
    auto* f = h.first<tstStartupFreezer>();
    f->plan = c.plan;
    f->withOwn = c.own;
    f->pathStart(h.room().path("line"), 1.5, engine::PathEnd::Restart, true);
    f->imageSpeed = 0.25;
    f->hspd = 5;
    f->vspd = -7.5;
    f->grav = 0.5;
    globals(h).pause = 1;
    // Speeds set just before the freezing frame, so no motion has touched them yet.
    f->hspeed = 3;
    f->vspeed = -2;
    f->gravity = 0.125;
    h.step();
    const Moving frozen = f->seen.back();
    EXPECT_EQ(frozen.hspeed, c.h ? 0 : 3) << c.name;
    EXPECT_EQ(frozen.vspeed, c.v ? 0 : -2) << c.name;
    EXPECT_EQ(frozen.gravity, c.g ? 0 : 0.125) << c.name;
    EXPECT_EQ(frozen.pathSpeed, c.path ? 0 : 1.5) << c.name;
    EXPECT_EQ(frozen.imageSpeed, c.anim ? 0 : 0.25) << c.name;
    EXPECT_EQ(frozen.hspd, c.own ? 0 : 5) << c.name;
    EXPECT_EQ(frozen.vspd, c.own ? 0 : -7.5) << c.name;
    EXPECT_EQ(frozen.grav, c.own ? 0 : 0.5) << c.name;
    // Frozen frames: a value written meanwhile is overwritten by the saved copy at the thaw.
    h.step(10);
    if (c.own) f->hspd = 99;
    if (c.h) f->hspeed = 99;
    if (c.path) f->pathSpeed = 99;
    const double vspeedBefore = f->vspeed;
    globals(h).pause = 0;
    h.step();
    const Moving thawed = f->seen.back();
    EXPECT_EQ(thawed.hspeed, 3) << c.name;
    EXPECT_EQ(thawed.vspeed, c.v ? -2 : vspeedBefore) << c.name;
    EXPECT_EQ(thawed.gravity, 0.125) << c.name;
    EXPECT_EQ(thawed.pathSpeed, 1.5) << c.name;
    EXPECT_EQ(thawed.imageSpeed, c.anim ? c.runningImageSpeed : 0.25) << c.name;
    if (c.own) {
      EXPECT_EQ(thawed.hspd, 5) << c.name;
      EXPECT_EQ(thawed.vspd, -7.5) << c.name;
      EXPECT_EQ(thawed.grav, 0.5) << c.name;
    }
    EXPECT_EQ(f->logicFrames, 1) << c.name << ": logic only in the thaw frame";
  }
}

TEST(Freeze, AFrozenObeyerStandsStillAndMovesOnFromWhereItStopped) {
  Harness h;
  freezerRoom(h);
  globals(h).pause = 0;
  auto* f = h.first<tstStartupFreezer>();
  f->plan = freeze::kEngineSpeeds;
  f->hspeed = 4;
  h.step(5);
  EXPECT_EQ(f->x, 520);
  globals(h).pause = 1;
  h.step(50);
  EXPECT_EQ(f->x, 520);
  globals(h).pause = 0;
  h.step(5);
  EXPECT_EQ(f->x, 540);
}

TEST(Freeze, TheJumpLockoutHoldsEveryHeroUntilItsTimerFiresEvenInAFrozenLevel) {
  Harness h;
  freezerRoom(h);
  ASSERT_EQ(globals(h).pause, 1) << "the heroes' creation froze the level";
  lockJumps(h.room());
  int heroes = 0;
  h.room().each<objPlayer>([&](objPlayer& hero) {
    EXPECT_EQ(hero.ispaused, 1);
    ++heroes;
  });
  EXPECT_EQ(heroes, 2);
  unlockJumpsAfter(h.room(), 5);
  h.step(4);
  h.room().each<objPlayer>([](objPlayer& hero) { EXPECT_EQ(hero.ispaused, 1); });
  h.step();
  h.room().each<objPlayer>([](objPlayer& hero) { EXPECT_EQ(hero.ispaused, 0); });
}

TEST(Freeze, TheCameraDetachesWhereItIsAndAttachesToTheHero) {
  Harness h;
  freezerRoom(h);
  EXPECT_FALSE(cameraAttached(h.room())) << "the hero's creation detached it";
  engine::View& v = h.room().view();
  attachCamera(h.room());
  EXPECT_TRUE(cameraAttached(h.room()));
  v.hborder = 448;
  v.vborder = 252;
  auto* hero = h.first<objPlayer>();
  hero->x = 3000;
  h.step();
  EXPECT_EQ(v.x, 3000 - 448);
  detachCamera(h.room());
  EXPECT_FALSE(cameraAttached(h.room()));
  hero->x = 5000;
  h.step(3);
  EXPECT_EQ(v.x, 3000 - 448);
}
