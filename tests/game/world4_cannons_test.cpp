// World 4's cannons: the hostile cannons started by their triggers, their rhythm and their
// balls; the good cannons fired by the colour switches, and the colour walls their balls
// knock down.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hero.h"
#include "core/hero_markers.h"
#include "mechanics/markers.h"
#include "mechanics/world4/cannons.h"
#include "mechanics/world4/effects.h"
#include "tests/game/world4_fixture.h"

using namespace tarnel;
using namespace world4_test;

namespace {

// Two hostile cannons high up, two fuses of each, both triggers, the hero far away.
struct HostileRoom : W4Room {
  static MapBuilder map(double heroX) {
    MapBuilder m = floorMap();
    m.object("objM4Cannon1", 100, 200).object("objM4Cannon2", 300, 200);
    m.object("objPavio", 80, 230).object("objPavio", 90, 230);
    m.object("objPavio2", 280, 230).object("objPavio2", 290, 230);
    m.rect("objM4CTrigger1", 1200, 0, 32, 32).rect("objM4CTrigger2", 1300, 0, 32, 32);
    m.object("objPlayerM1", heroX, kFloorY);
    return m;
  }
  explicit HostileRoom(const std::string& room, double heroX = 1800) : W4Room(room, map(heroX)) {}
  void touch1() { first<objM4CTrigger1>()->touched(*hero()); }
  void touch2() { first<objM4CTrigger2>()->touched(*hero()); }
  objM4Cannon1* cannon1() { return first<objM4Cannon1>(); }
  objM4Cannon2* cannon2() { return first<objM4Cannon2>(); }
};

}  // namespace

TEST(HostileCannons, EachTriggerArmsItsRoomsCannonsShowsTheirFusesAndGoes) {
  struct Case {
    const char* room;
    int trigger;
    int delay1, delay2;  // -1: that cannon is not armed
  };
  const Case cases[] = {
      {"M4L11", 1, 30, -1}, {"M4L11", 2, -1, 1},  {"M4L12", 1, 1, 1},   {"M4L13", 1, 60, 60},
      {"M4L14", 1, 60, -1}, {"M4L15", 1, 30, -1}, {"M4L16", 1, 30, -1}, {"M4L17", 1, 30, -1},
      {"M4L19", 1, 30, -1}, {"M4L22", 1, 30, -1}, {"M4L30", 1, 30, -1}, {"M4L18", 1, 30, -1},
      {"M4L18", 2, -1, 30}, {"M4L20", 1, 30, -1}, {"M4L20", 2, -1, 30}, {"M4L24", 1, 10, -1},
      {"M4L26", 1, 10, -1}, {"M4L27", 1, 10, -1}, {"M4L28", 1, 10, -1},
  };
  for (const Case& c : cases) {
    HostileRoom r(c.room);
    EXPECT_EQ(r.count<objPavio>() + r.count<objPavio2>(), 0) << "fuses start out of play";
    c.trigger == 1 ? r.touch1() : r.touch2();
    EXPECT_EQ(r.cannon1()->alarm[0], c.delay1) << c.room << " trigger " << c.trigger;
    EXPECT_EQ(r.cannon2()->alarm[0], c.delay2) << c.room << " trigger " << c.trigger;
    EXPECT_EQ(r.count<objPavio>(), c.delay1 > 0 ? 2 : 0) << c.room;
    EXPECT_EQ(r.count<objPavio2>(), c.delay2 > 0 ? 2 : 0) << c.room;
    EXPECT_EQ(r.count<objM4CTrigger1>(), c.trigger == 1 ? 0 : 1) << c.room;
    EXPECT_EQ(r.count<objM4CTrigger2>(), c.trigger == 2 ? 0 : 1) << c.room;
  }
}

TEST(HostileCannons, ATriggerOutsideItsRoomsDoesNothingAndStays) {
  struct Case {
    const char* room;
    int trigger;
  };
  const Case cases[] = {{"M4L10", 1}, {"M4L21", 1}, {"M4L23", 1}, {"M4L25", 1}, {"M4L29", 1},
                        {"M4L12", 2}, {"M4L13", 2}, {"M4L15", 2}, {"M4L30", 2}, {"M3L11", 1}};
  for (const Case& c : cases) {
    HostileRoom r(c.room);
    for (int i = 0; i < 3; ++i) {
      c.trigger == 1 ? r.touch1() : r.touch2();
      r.step();
    }
    EXPECT_EQ(r.cannon1()->alarm[0], -1) << c.room;
    EXPECT_EQ(r.cannon2()->alarm[0], -1) << c.room;
    EXPECT_EQ(r.count<objPavio>() + r.count<objPavio2>(), 0) << c.room;
    EXPECT_EQ(r.count<objM4CTrigger1>() + r.count<objM4CTrigger2>(), 2) << c.room;
    EXPECT_EQ(r.count<objM4CBall1>() + r.count<objM4CBall2>(), 0) << c.room;
  }
}

TEST(HostileCannons, FirstShotAfterTheDelayThenOneBallEveryPeriodAtTheRoomsVelocity) {
  struct Case {
    const char* room;
    int cannon, trigger, delay, period;
    double h, v;
  };
  const Case cases[] = {
      {"M4L11", 1, 1, 30, 70, 10, 0},  {"M4L11", 2, 2, 1, 70, -12, 0},
      {"M4L12", 1, 1, 1, 60, 0, -11},  {"M4L12", 2, 1, 1, 90, 0, 12},
      {"M4L13", 1, 1, 60, 70, 10, 0},  {"M4L13", 2, 1, 60, 70, -12, 0},
      {"M4L14", 1, 1, 60, 60, 10, 0},  {"M4L15", 1, 1, 30, 40, -11, 0},
      {"M4L16", 1, 1, 30, 40, 10, 0},  {"M4L17", 1, 1, 30, 50, 10, 0},
      {"M4L18", 1, 1, 30, 60, -11, 0}, {"M4L18", 2, 2, 30, 70, -12, 0},
      {"M4L19", 1, 1, 30, 50, -11, 0}, {"M4L20", 1, 1, 30, 50, 10, 0},
      {"M4L20", 2, 2, 30, 80, 0, -12}, {"M4L22", 1, 1, 30, 60, 10, 0},
      {"M4L24", 1, 1, 10, 40, 10, 0},  {"M4L26", 1, 1, 10, 40, -11, 0},
      {"M4L27", 1, 1, 10, 50, 10, 0},  {"M4L28", 1, 1, 10, 50, 10, 0},
      {"M4L30", 1, 1, 30, 50, -11, 0},
  };
  for (const Case& c : cases) {
    HostileRoom r(c.room);
    c.trigger == 1 ? r.touch1() : r.touch2();  // as a contact at the end of frame 0
    engine::Instance* cannon =
        c.cannon == 1 ? static_cast<engine::Instance*>(r.cannon1()) : r.cannon2();
    auto balls = [&] { return c.cannon == 1 ? r.count<objM4CBall1>() : r.count<objM4CBall2>(); };
    r.step(c.delay - 1);
    EXPECT_EQ(balls(), 0) << c.room << " cannon " << c.cannon;
    r.step();
    ASSERT_EQ(balls(), 1) << c.room << " cannon " << c.cannon << ": the shot comes " << c.delay
                          << " frames after the touch";
    engine::Instance* ball = c.cannon == 1 ? static_cast<engine::Instance*>(r.first<objM4CBall1>())
                                           : r.first<objM4CBall2>();
    // Made at the cannon in the timer phase, moved once by the engine in the same frame.
    EXPECT_EQ(ball->x, cannon->x + c.h) << c.room;
    EXPECT_EQ(ball->y, cannon->y + c.v) << c.room;
    r.step(c.period - 1);
    EXPECT_EQ(balls(), 1) << c.room << " cannon " << c.cannon;
    r.step();
    EXPECT_EQ(balls(), 2) << c.room << " cannon " << c.cannon << ": period " << c.period;
  }
}

TEST(HostileCannons, ABallMadeInARoomOutsideItsTableStaysWhereItWasMade) {
  HostileRoom r("M4L21");
  auto* ball = r.h.room().create<objM4CBall1>(500, 100);
  auto* ball2 = r.h.room().create<objM4CBall2>(600, 100);
  r.step(5);
  EXPECT_EQ(ball->x, 500);
  EXPECT_EQ(ball->y, 100);
  EXPECT_EQ(ball2->x, 600);
}

TEST(HostileCannons, AShotIsHeardOnlyWithTheHeroNearerThan300) {
  // The cannon's box is 19 left and 21 right of its centre; the hero's 10 either side.
  // The cannon stands at the hero's height, so the gap is horizontal.
  struct Case {
    double heroX;  // 0: no hero in play
    int heard;
  };
  const double cannonRight = 100 + 21;
  const Case cases[] = {
      {cannonRight + 299 + kHeroHalfWidth, 1}, {cannonRight + 300 + kHeroHalfWidth, 0}, {0, 0}};
  for (const Case& c : cases) {
    MapBuilder m = floorMap();
    m.object("objM4Cannon1", 100, kFloorY).rect("objM4CTrigger1", 1200, 0, 32, 32);
    m.object("objPlayerM1", c.heroX ? c.heroX : 1000, kFloorY);
    W4Room r("M4L14", m);  // first shot 60 frames after the touch
    r.first<objM4CTrigger1>()->touched(*r.hero());
    if (!c.heroX) r.h.room().destroyAll<objPlayer>();
    r.step(60);
    ASSERT_EQ(r.count<objM4CBall1>(), 1);
    EXPECT_EQ(r.sounds("sndCanon"), c.heard) << c.heroX;
    if (c.heard) {
      EXPECT_EQ(r.priority("sndCanon"), 1);
    }
  }
}

TEST(HostileCannons, AFreezeHoldsTheCountdownAndTheBallsAndTheThawResumesBoth) {
  HostileRoom r("M4L12");  // both cannons: first shot at once, periods 60 and 90
  r.touch1();
  r.step();  // both fire: ball 1 up 11, ball 2 down 12
  r.step(4);
  auto* b1 = r.first<objM4CBall1>();
  auto* b2 = r.first<objM4CBall2>();
  const double y1 = b1->y, y2 = b2->y;
  EXPECT_EQ(r.cannon1()->alarm[0], 56);
  G().pause = 1;
  r.step(40);
  EXPECT_EQ(b1->y, y1) << "frozen balls stay";
  EXPECT_EQ(b2->y, y2);
  EXPECT_EQ(b1->hspeedtemp(), 0);
  EXPECT_EQ(b1->vspeedtemp(), -11);
  EXPECT_EQ(b2->vspeedtemp(), 12);
  // The cannon froze in its own step of the first frozen frame, after the timer phase
  // had counted that frame.
  EXPECT_EQ(r.cannon1()->alarm[0], -1);
  EXPECT_EQ(r.cannon1()->alarmtemp(), 55);
  EXPECT_EQ(r.count<objM4CBall1>(), 1) << "no shot while frozen";
  G().pause = 0;
  r.step();
  EXPECT_EQ(b1->y, y1 - 11);
  EXPECT_EQ(b2->y, y2 + 12);
  r.step(54);
  EXPECT_EQ(r.count<objM4CBall1>(), 1);
  r.step();
  EXPECT_EQ(r.count<objM4CBall1>(), 2) << "56 running frames after the count of 56";
}

TEST(CannonBalls, EveryBallBurstsAtABreakerAndIsHeardWithinItsRange) {
  // A ball flies right at 10 or 12 from x 100 towards a breaker at 400; the hero stands at
  // a given gap from where the ball bursts.
  struct Case {
    const char* ball;
    const char* room;
    double gap;
    int heard;
  };
  const Case cases[] = {{"objM4CBall1", "M4L14", 299, 1},  {"objM4CBall1", "M4L14", 301, 0},
                        {"objM4CBGood", "M4L22", 399, 1},  {"objM4CBGood", "M4L22", 401, 0},
                        {"objM4CBGood2", "M4L16", 399, 1}, {"objM4CBGood2", "M4L16", 401, 0}};
  for (const Case& c : cases) {
    MapBuilder m = floorMap();
    m.rect("objM4BallBreaker", 400, 0, 32, kRows * 32);
    m.object(c.ball, 100, kFloorY);
    m.object("objPlayerM1", 1000, kFloorY);
    W4Room r(c.room, m);
    engine::Instance* ball = r.h.room().first(*engine::Kind::byName(c.ball));
    int frames = 0;
    while (!ball->destroyed() && frames < 60) {
      // The ball's box reaches the breaker this frame: set the hero at the gap from it.
      r.hero()->x = ball->x + ball->hspeed + 7 + c.gap + kHeroHalfWidth;
      r.step();
      ++frames;
      if (r.count<objBolaCDeath>()) break;
    }
    ASSERT_EQ(r.count<objBolaCDeath>(), 1) << c.ball;
    EXPECT_EQ(r.h.room().count(*engine::Kind::byName(c.ball)), 0) << c.ball;
    EXPECT_EQ(r.sounds("sndRockCrash"), c.heard) << c.ball << " at " << c.gap;
  }
}

TEST(CannonBalls, AHostileBallKillsTheWorld4HeroAndNothingButABreakerStopsIt) {
  // M4L15: balls fly left at 11, through a column of blocks and the good devices.
  MapBuilder m = tileMap(withColumn(floorRows(), 31, '#'));  // x 992..1024
  m.rect("objM4Block1", 900, kFloorY - 16, 32, 32).object("objM4SwitchC2", 850, kFloorY - 16);
  m.object("objM4CBall1", 1200, kFloorY);
  m.object("objPlayerM4", 300, kFloorY);
  W4Room r("M4L15", m);
  auto* ball = r.first<objM4CBall1>();
  objPlayer* hero = r.hero();
  int frames = 0;
  while (hero->dead == 0 && frames < 80) {
    r.step();
    ++frames;
  }
  EXPECT_EQ(hero->dead, 1) << "the hostile ball is deadly";
  EXPECT_EQ(r.count<objM4Block1>(), 1) << "a hostile ball does not knock down walls";
  EXPECT_LT(ball->x, 900) << "through the blocks and the devices";
  EXPECT_FALSE(ball->destroyed());
}

namespace {

// Good cannons of both colours, their switches, and walls; the hero near, standing still.
struct GoodRoom : W4Room {
  static MapBuilder map() {
    MapBuilder m = floorMap();
    m.object("objM4CGood", 600, 200).object("objM4CGood", 700, 200);
    m.object("objM4CGood2", 900, 200);
    m.object("objM4SwitchC", 1200, 100).object("objM4SwitchC2", 1300, 100);
    m.object("objPlayerM1", 800, kFloorY);
    return m;
  }
  explicit GoodRoom(const std::string& room) : W4Room(room, map()) {}
  void pressA() { first<objM4SwitchC>()->touched(*hero()); }
  void pressB() { first<objM4SwitchC2>()->touched(*hero()); }
};

}  // namespace

TEST(GoodCannons, ASwitchFiresEveryCannonOfItsColourOnceInTheNextFrame) {
  struct Case {
    const char* room;
    double ah, av;  // colour A's ball; both 0: the switch is idle in this room
    double bh, bv;
  };
  const Case cases[] = {
      {"M4L12", 0, -12, 0, 0},   {"M4L13", -12, 0, 0, 0},  {"M4L14", 0, 12, 0, 0},
      {"M4L15", 0, -12, -12, 0}, {"M4L16", 0, -12, 12, 0}, {"M4L17", -12, 0, -12, 0},
      {"M4L18", 0, 12, 0, -12},  {"M4L19", 0, 12, 0, -12}, {"M4L20", 0, 12, 0, -12},
      {"M4L21", -12, 0, 0, -12}, {"M4L22", 12, 0, 0, 0},   {"M4L23", 0, -12, 0, 12},
      {"M4L24", 0, -12, -12, 0}, {"M4L25", 0, 12, -12, 0}, {"M4L26", 12, 0, -12, 0},
      {"M4L27", -12, 0, -12, 0}, {"M4L28", 0, 12, 0, 0},   {"M4L29", 0, -12, 0, 12},
      {"M4L11", 0, 0, 0, 0},     {"M4L30", 0, 0, 0, 0},    {"M3L12", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    GoodRoom r(c.room);
    const bool aWorks = c.ah || c.av, bWorks = c.bh || c.bv;
    EXPECT_EQ(r.first<objM4SwitchC>()->frame(), 2);
    EXPECT_EQ(r.first<objM4SwitchC2>()->frame(), 2);
    r.pressA();
    r.pressB();
    EXPECT_EQ(r.first<objM4SwitchC>()->frame(), aWorks ? 0 : 2) << c.room;
    EXPECT_EQ(r.first<objM4SwitchC2>()->frame(), bWorks ? 1 : 2) << c.room;
    EXPECT_EQ(r.sounds("sndCanhao"), aWorks + bWorks) << c.room;
    EXPECT_EQ(r.count<objM4CBGood>() + r.count<objM4CBGood2>(), 0) << "not before the next frame";
    r.step();
    r.pressA();  // pressed again: nothing more
    r.pressB();
    r.step(3);
    EXPECT_EQ(r.sounds("sndCanhao"), aWorks + bWorks) << c.room;
    ASSERT_EQ(r.count<objM4CBGood>(), aWorks ? 2 : 0) << c.room << ": one ball per cannon";
    ASSERT_EQ(r.count<objM4CBGood2>(), bWorks ? 1 : 0) << c.room;
    for (auto* b : r.all<objM4CBGood>()) {
      EXPECT_EQ(b->hspeed, c.ah) << c.room;
      EXPECT_EQ(b->vspeed, c.av) << c.room;
      EXPECT_EQ(b->frame(), 0);
    }
    for (auto* b : r.all<objM4CBGood2>()) {
      EXPECT_EQ(b->hspeed, c.bh) << c.room;
      EXPECT_EQ(b->vspeed, c.bv) << c.room;
      EXPECT_EQ(b->frame(), 1);
    }
  }
}

TEST(GoodCannons, TheColourBSwitchIsIdleWhereOnlyColourAWorks) {
  for (const char* room : {"M4L12", "M4L13", "M4L14", "M4L22", "M4L28"}) {
    GoodRoom r(room);
    r.pressB();
    r.step(2);
    EXPECT_EQ(r.first<objM4SwitchC2>()->active, 0) << room;
    EXPECT_EQ(r.first<objM4CGood2>()->alarm[0], -1) << room;
    EXPECT_EQ(r.count<objM4CBGood2>(), 0) << room;
    r.pressA();
    r.step(2);
    EXPECT_EQ(r.count<objM4CBGood>(), 2) << room;
  }
}

TEST(GoodCannons, ACannonPressedJustBeforeAFreezeFiresAndItsBallFreezesAtOnce) {
  GoodRoom r("M4L22");  // colour A flies right at 12
  r.pressA();
  G().pause = 1;  // the level freezes before the next frame
  r.step();
  ASSERT_EQ(r.count<objM4CBGood>(), 2) << "the good cannons' timer runs through a freeze";
  auto* ball = r.first<objM4CBGood>();
  EXPECT_EQ(ball->x, 600) << "frozen in its own first frame";
  r.step(20);
  EXPECT_EQ(ball->x, 600);
  G().pause = 0;
  r.step();
  EXPECT_EQ(ball->x, 612);
}

namespace {

// Good balls fly right at 12 from x 100, at the hero's height, along a row of walls to a
// breaker (colour A in M4L22, colour B in M4L16).
struct WallRoom : W4Room {
  static MapBuilder map(double heroX) {
    MapBuilder m = floorMap();
    const double line = kFloorY - 16;
    m.object("objM4CGood", 100, kFloorY).object("objM4CGood2", 100, kFloorY);
    m.object("objM4SwitchC", 1500, 100).object("objM4SwitchC2", 1600, 100);
    m.rect("objM4Block2", 200, line, 32, 32);
    m.rect("objM4Block1", 300, line, 32, 32).rect("objM4Block1", 332, line, 32, 32);
    m.rect("objM4Block1", 300, 200, 32, 32);  // out of the balls' line
    m.rect("objNoWallGrabTemp", 450, line, 32, 32).rect("objNoWallGrabTemp", 450, 200, 32, 32);
    m.rect("objM4BallBreaker", 600, 0, 32, kRows * 32);
    m.object("objPlayerM1", heroX, kFloorY);
    return m;
  }
  WallRoom(const std::string& room, double heroX) : W4Room(room, map(heroX)) {}
};

}  // namespace

TEST(ColourWalls, AGoodBallClearsEveryWallInItsLineDebrisAndCrashOnlyForItsColour) {
  struct Case {
    const char* room;
    bool colourB;
    int debris;  // walls of the ball's colour in its line
  };
  // M4L22: colour A flies right; M4L16: colour B flies right.
  const Case cases[] = {{"M4L22", false, 2}, {"M4L16", true, 1}};
  for (const Case& c : cases) {
    WallRoom r(c.room, 500);
    c.colourB ? r.first<objM4SwitchC2>()->touched(*r.hero())
              : r.first<objM4SwitchC>()->touched(*r.hero());
    int debris = 0;
    std::vector<engine::Colour> tints;
    for (int f = 0; f < 70; ++f) {
      r.step();
      for (auto* d : r.all<objParedeDeath>())
        if (d->imageIndex < 0.6) {  // made this frame
          ++debris;
          tints.push_back(d->imageBlend);
        }
    }
    EXPECT_EQ(r.count<objM4Block2>(), 0) << c.room << ": walls of either colour go";
    EXPECT_EQ(r.count<objM4Block1>(), 1) << c.room << ": only the wall out of the line stays";
    EXPECT_EQ(debris, c.debris) << c.room;
    for (engine::Colour t : tints)
      EXPECT_EQ(t, c.colourB ? engine::rgb(0x9b, 0x5c, 0xff) : engine::rgb(0xff, 0xc2, 0x1f));
    EXPECT_EQ(r.sounds("sndRockCrash"), c.debris + 1)
        << c.room << ": each own-colour wall, and the burst";
    EXPECT_EQ(r.count<objBolaCDeath>() + r.count<objM4CBGood>() + r.count<objM4CBGood2>(), 0);
    // Only the colour-B ball clears the no-slide zone in its line.
    EXPECT_EQ(r.count<objNoWallGrabTemp>(), c.colourB ? 1 : 2) << c.room;
  }
}

TEST(ColourWalls, AColourABallPassingAColourBWallRemovesItSilently) {
  WallRoom r("M4L22", 500);
  r.first<objM4SwitchC>()->touched(*r.hero());
  r.step(9);  // the ball at 100 + 12 × 9 = 208: over the colour-B wall at 200
  EXPECT_EQ(r.count<objM4Block2>(), 0);
  EXPECT_EQ(r.count<objParedeDeath>(), 0);
  EXPECT_EQ(r.sounds("sndRockCrash"), 0);
  EXPECT_EQ(r.count<objM4CBGood>(), 1) << "and flies on";
}

TEST(ColourWalls, AWallOfItsOwnColourIsHeardOnlyWithinFourHundred) {
  // The ball's box [x - 7, x + 7) first meets the colour-A wall at 300 in frame 17, at
  // x = 100 + 12 × 17 = 304: its right edge is then at 311.
  struct Case {
    double heroLeft;
    int crashes;
  };
  const Case cases[] = {{311 + 399, 1}, {311 + 400, 0}};
  for (const Case& c : cases) {
    WallRoom r("M4L22", c.heroLeft + kHeroHalfWidth);
    r.first<objM4SwitchC>()->touched(*r.hero());
    r.step(17);
    EXPECT_EQ(r.count<objM4Block1>(), 2) << "the first wall is down";
    EXPECT_EQ(r.sounds("sndRockCrash"), c.crashes) << c.heroLeft;
  }
}

TEST(ColourWalls, AColourWallStopsTheHeroAsASolid) {
  MapBuilder m = floorMap();
  for (int row = 10; row < kRows - 1; ++row)
    m.rect("objM4Block2", 400, row * 32, 32, 32);  // a wall of colour B
  m.object("objPlayerM4", 300, kFloorY);
  W4Room r("M4L16", m);
  int frames = 0;
  while (r.hero()->dir > 0 && frames < 40) {
    r.step();
    ++frames;
  }
  EXPECT_EQ(r.hero()->dir, -1) << "turned at the wall";
  EXPECT_EQ(r.hero()->x + kHeroHalfWidth, 400);
}

TEST(CannonLevels, ARestartMakesSwitchesWallsCannonsAndFusesNewAgain) {
  MapBuilder m = floorMap();
  m.object("objM4Cannon1", 100, 200).object("objPavio", 80, 230);
  m.rect("objM4CTrigger1", 1200, 0, 32, 32);
  m.object("objM4CGood", 100, 300).object("objM4SwitchC", 1500, 100);
  m.rect("objM4Block1", 300, 280, 32, 32).rect("objM4BallBreaker", 600, 0, 32, kRows * 32);
  m.object("objPlayerM1", 1800, kFloorY);
  W4Room r("M4L22", m);
  r.first<objM4CTrigger1>()->touched(*r.hero());
  r.first<objM4SwitchC>()->touched(*r.hero());
  r.step(40);
  ASSERT_EQ(r.count<objM4Block1>(), 0);
  ASSERT_EQ(r.count<objPavio>(), 1);
  ASSERT_GE(r.count<objM4CBall1>(), 1);
  r.h.game->restartRoom();
  r.step();
  EXPECT_EQ(r.count<objM4Block1>(), 1);
  EXPECT_EQ(r.count<objPavio>(), 0);
  EXPECT_EQ(r.count<objM4CTrigger1>(), 1);
  EXPECT_EQ(r.count<objM4CBall1>() + r.count<objM4CBGood>(), 0);
  EXPECT_EQ(r.first<objM4SwitchC>()->active, 0);
  EXPECT_EQ(r.first<objM4SwitchC>()->frame(), 2);
  EXPECT_EQ(r.first<objM4Cannon1>()->alarm[0], -1);
}
