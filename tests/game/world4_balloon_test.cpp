// World 4's balloons: a balloon stays with the hero it carries, floats off when the hero
// lets go or cannot take it, and pops on anything deadly.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hero.h"
#include "core/hero_markers.h"
#include "mechanics/world4/balloons.h"
#include "mechanics/world4/effects.h"
#include "tests/game/world4_fixture.h"

using namespace tarnel;
using namespace world4_test;

namespace {

// A world-4 hero standing at x 300 on a balloon's hand hold, so it takes the balloon in the
// first frame, on the ground. `ceiling` lays a row of a tile across row 6 (y 192..224).
MapBuilder balloonMap(char ceiling = '.', double heroY = kFloorY) {
  std::vector<std::string> rows = floorRows();
  rows[6] = std::string(kColumns, ceiling);
  MapBuilder m = tileMap(rows);
  m.object("objCorda", 300, heroY);
  m.object("objPlayerM4", 300, heroY);
  return m;
}

}  // namespace

TEST(Balloon, ACarriedBalloonStaysWithTheHeroAndFloatsOffWhenLetGo) {
  W4Room r("M4L19", balloonMap());
  objPlayer* hero = r.hero();
  for (int f = 0; f < 8; ++f) {
    r.step();
    ASSERT_EQ(hero->fly, 1);
    auto* b = r.first<objCorda>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, hero->x) << f;
    EXPECT_EQ(b->y, hero->y) << f;
  }
  EXPECT_EQ(hero->y, kFloorY - 14) << "7 frames of flight at 2 a frame";
  r.h.press();
  r.step();
  EXPECT_EQ(hero->fly, 0);
  EXPECT_EQ(r.count<objCorda>(), 0);
  ASSERT_EQ(r.count<objCordaDouble>(), 1);
  auto* loose = r.first<objCordaDouble>();
  EXPECT_EQ(loose->x, hero->x) << "made where the hero let go";
  EXPECT_EQ(loose->y, hero->y);
  const double y = loose->y;
  r.step(3);
  EXPECT_EQ(loose->y, y - 21) << "it rises 7 a frame";
  G().pause = 1;
  r.step(3);
  EXPECT_EQ(loose->y, y - 42) << "and keeps rising while the level is frozen";
  EXPECT_EQ(r.sounds("sndBallon"), 0);
}

TEST(Balloon, ABalloonTouchedWhileSlidingFloatsOffAtOnce) {
  // The hero jumps at a slide wall and slides down it past a balloon.
  MapBuilder m = tileMap(withColumn(floorRows(), 12, 'D'));  // x 384..416
  m.object("objCorda", 369, 350);
  m.object("objPlayerM4", 364, 100);
  W4Room r("M4L19", m);
  objPlayer* hero = r.hero();
  int frames = 0;
  while (r.count<objCordaDouble>() == 0 && frames < 60) {
    r.step();
    ++frames;
  }
  ASSERT_EQ(r.count<objCordaDouble>(), 1) << "it floated off";
  EXPECT_EQ(r.count<objCorda>(), 0);
  EXPECT_EQ(hero->wallgrab, 1) << "the slide goes on";
  EXPECT_EQ(hero->fly, 0);
}

TEST(Balloon, ACarriedBalloonPopsOnADeadlyThingAndDropsTheHeroWithAnAirJump) {
  struct Case {
    const char* name;
    double heroY;
    double vspd;  // after the pop: the flight's -2 plus the gravity held from the grab
  };
  const Case cases[] = {{"taken on the ground", kFloorY, -2}, {"taken in the air", 400, -1.5}};
  for (const Case& c : cases) {
    W4Room r("M4L19", balloonMap('X', c.heroY));
    objPlayer* hero = r.hero();
    int frames = 0;
    while (r.count<objCorda>() == 1 && frames < 200) {
      r.step();
      ++frames;
    }
    ASSERT_EQ(r.count<objCorda>(), 0) << c.name;
    EXPECT_EQ(r.count<objCordaDouble>(), 0) << c.name;
    EXPECT_EQ(r.sounds("sndBallon"), 1) << c.name;
    EXPECT_EQ(r.priority("sndBallon"), 1);
    EXPECT_EQ(hero->fly, 0) << c.name;
    EXPECT_EQ(hero->hspd, 3) << c.name;
    EXPECT_EQ(hero->jump, 1) << c.name;
    EXPECT_EQ(hero->candjump, 1) << c.name;
    EXPECT_EQ(hero->vspd, c.vspd) << c.name;
    EXPECT_EQ(hero->dead, 0) << c.name << ": the hero itself never touched the hazard";
    // The balloon's box reaches 124 above its hand hold: it popped in the first frame in
    // which it met the row's bottom at 224 (the hero rises 2 a frame).
    EXPECT_LT(hero->y - 124, 224) << c.name;
    EXPECT_GE(hero->y - 124 + 2, 224) << c.name;
    ASSERT_EQ(r.count<objBalaoDeath>(), 1) << c.name;
    EXPECT_EQ(r.first<objBalaoDeath>()->y, hero->y - 100) << c.name;
    EXPECT_EQ(r.first<objBalaoDeath>()->x, hero->x) << c.name;
    // The hero falls from there, 3 a frame sideways, and has its air jump.
    const double x = hero->x;
    r.step();
    EXPECT_EQ(hero->x, x + 3) << c.name;
    EXPECT_GT(hero->vspd, c.vspd) << c.name;
    r.h.press();
    r.step();
    EXPECT_EQ(hero->vspd, -8) << c.name;
    EXPECT_EQ(hero->candjump, 2) << c.name;
  }
}

TEST(Balloon, OnlyDeadlyThingsPopABalloon) {
  // The world-4 hero's second hazard family does not pop a balloon either.
  W4Room r("M4L19", balloonMap('H'));
  r.step(60);
  EXPECT_EQ(r.count<objCorda>(), 1);
  EXPECT_EQ(r.hero()->fly, 1);
  EXPECT_EQ(r.sounds("sndBallon"), 0);
}

TEST(Balloon, ABalloonAwayFromTheHeroStaysPutWhateverItTouches) {
  std::vector<std::string> rows = floorRows();
  rows[6][31] = 'X';  // x 992..1024, y 192..224
  MapBuilder m = tileMap(rows);
  m.object("objCorda", 1016, 300);  // its balloon inside the hazard
  m.object("objPlayerM1", 100, kFloorY);
  W4Room r("M4L19", m);
  r.step(10);
  ASSERT_EQ(r.count<objCorda>(), 1);
  EXPECT_EQ(r.first<objCorda>()->x, 1016);
  EXPECT_EQ(r.first<objCorda>()->y, 300);
  EXPECT_EQ(r.sounds("sndBallon"), 0);
}
