// World 3's rolling stones: how each kind starts, its triggers, the ground test, the
// bounce, the turn at walls, the fall cap, breaking, the pebble, and the freeze.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.h"
#include "mechanics/world3/debris.h"
#include "mechanics/world3/stones.h"
#include "tests/game/world3_support.h"

using namespace tarnel;
using namespace w3test;

namespace {

// Checks the rolling stones and the pebble by building a small room, starting it under a chosen
// level name and reading speeds, positions, object counts and sounds. The map stays much the same
// while the level name picks the behaviour, so most tests loop over a table of names or cases.
// Some call one method directly, such as stepVertical, to leave out the rest of the frame; the
// others run whole frames with step. The freeze is the shared flag G().pause, which Level clears
// after starting the room, so a test sets it once its Level exists.
constexpr int kW = 40, kH = 10;
// The top of the floor row, 9 × 32 = 288, with y growing downwards. A resting first-kind stone
// therefore has its centre at 256 and the smaller ones at 264; these heights hold just for rooms
// kH rows high.
constexpr double kFloorY = (kH - 1) * 32;
// A big stone's box reaches 32 px from its centre (the others 24).
constexpr double kOnFloorG1 = kFloorY - 32, kOnFloorSmall = kFloorY - 24;

MapBuilder stoneRoom(std::vector<std::string> rows = openRows(kW, kH),
                     const char* heroKind = "objPlayerM3") {
  return heroMap(rows, heroKind);
}

}  // namespace

TEST(Stones, TheFirstKindRollsFromTheStartExceptInItsTenWaitingLevels) {
  const char* waiting[] = {"M3L12", "M3L14", "M3L16", "M3L17", "M3L19",
                           "M3L20", "M3L23", "M3L24", "M3L28", "M3L29"};
  const char* rolling[] = {"M3L1", "M3L5", "M3L11", "M3L13", "M3L15", "M3L18", "M3L30"};
  for (bool waits : {true, false}) {
    // The two lists differ in length, so both are copied into vectors to give the conditional one
    // type.
    for (const char* room :
         waits ? std::vector<const char*>(std::begin(waiting), std::end(waiting))
               : std::vector<const char*>(std::begin(rolling), std::end(rolling))) {
      MapBuilder m = stoneRoom();
      m.object("objM3PedraG1", 400, kOnFloorG1).object("objM3PedraG2", 600, kOnFloorSmall);
      m.object("objM3PedraG3", 800, kOnFloorSmall);
      Level l(room, m);
      // Read before any frame has run, so the speed must be set by the time the room has started.
      // The four frames below then carry a rolling stone 4 × 5 = 20 px, from 400 to 420.
      EXPECT_EQ(l.first<objM3PedraG1>()->hspd, waits ? 0 : 5) << room;
      EXPECT_EQ(l.first<objM3PedraG2>()->hspd, 0) << room;
      EXPECT_EQ(l.first<objM3PedraG3>()->hspd, 0) << room;
      l.step(4);
      EXPECT_EQ(l.first<objM3PedraG1>()->x, waits ? 400 : 420) << room;
    }
  }
}

TEST(StoneTriggers, EachSendsItsKindAtItsLevelsSpeedAndGoes) {
  struct Case {
    const char* room;
    double g1, g2, g3;
  };
  // In M3L15 and M3L30 the first kind already rolls at 5, so there the trigger must replace a
  // speed and not just start a resting stone.
  const Case cases[] = {{"M3L15", -7, 7.5, 5.5}, {"M3L17", -7, 7.5, 5.5}, {"M3L23", -7, 7.5, 5.5},
                        {"M3L29", -7, 7.5, 5.5}, {"M3L12", 7, 7.5, 5.5},  {"M3L20", 7, 7.5, 5.5},
                        {"M3L30", 7, -7.5, 7.5}, {"M3L3", 7, 7.5, 5.5}};
  for (const Case& c : cases) {
    MapBuilder m = stoneRoom();
    m.object("objM3PedraG1", 400, kOnFloorG1).object("objM3PedraG2", 600, kOnFloorSmall);
    // The second objM3PedraG2 shows that a trigger sends every stone of its kind, not just the
    // first one found.
    m.object("objM3PedraG3", 800, kOnFloorSmall).object("objM3PedraG2", 1000, kOnFloorSmall);
    m.object("objM3PedraG1T", 200, 64)
        .object("objM3PedraG2T", 232, 64)
        .object("objM3PedraG3T", 264, 64);
    Level l(c.room, m);
    l.first<objM3PedraG1T>()->touched(*l.hero());
    l.first<objM3PedraG2T>()->touched(*l.hero());
    l.first<objM3PedraG3T>()->touched(*l.hero());
    EXPECT_EQ(l.first<objM3PedraG1>()->hspd, c.g1) << c.room;
    l.room().each<objM3PedraG2>([&](objM3PedraG2& s) { EXPECT_EQ(s.hspd, c.g2) << c.room; });
    EXPECT_EQ(l.first<objM3PedraG3>()->hspd, c.g3) << c.room;
    EXPECT_EQ(l.first<objM3PedraG1>()->dir, 1) << "the trigger leaves dir alone";
    // Counted before the next step: a touched trigger leaves play at once.
    EXPECT_EQ(l.count<objM3PedraG1T>() + l.count<objM3PedraG2T>() + l.count<objM3PedraG3T>(), 0);
    l.step();
    EXPECT_EQ(l.first<objM3PedraG1>()->imageSpeed, -0.5) << "sent left, it still turns as dir says";
  }
}

TEST(Stones, AVerticalStepBlockedMidFrameBouncesTheRestOfTheFrameUp) {
  struct Case {
    double vspd;
    double gap;  // free pixels under the stone
    double dy;   // where it ends the frame
    double vspdAfter;
  };
  // The frame moves in whole pixels and a blocked one is spent without moving. For 4 over a gap of
  // 2: two down, the third blocked, which sets vspd to -3, and the fourth goes up, so dy is 1.
  // Over a gap of 4 nothing is blocked and vspd stays 4. A speed of 0.5 still moves a full pixel.
  const Case cases[] = {
      {4, 2, 1, -3}, {4, 4, 4, 4}, {4, 0, -3, -3}, {-2, 0, -2, -2}, {0.5, 3, 1, 0.5}};
  for (const Case& c : cases) {
    Level l("M3L12", stoneRoom().object("objM3PedraG1", 400, kOnFloorG1 - c.gap));
    auto* s = l.first<objM3PedraG1>();
    s->vspd = c.vspd;
    const double y = s->y;
    // Called on its own so that the frame's gravity does not change vspd first.
    s->stepVertical();
    EXPECT_EQ(s->y - y, c.dy) << c.vspd << " over " << c.gap;
    EXPECT_EQ(s->vspd, c.vspdAfter) << c.vspd << " over " << c.gap;
  }
}

TEST(Stones, ALandingStoneRestsOnlyWhenAFrameEndsJustTouchingTheGround) {
  // From 1 px up the step runs out exactly on the ground; from 3 px up it lands by a blocked
  // step, hops and then settles; from 40 px up every landing is a blocked step, and the
  // stone hops on the floor for good.
  for (double drop : {1.0, 3.0, 40.0}) {
    // Gravity adds 0.5 before each move and halves round up. From 40 px, frames 1 to 11 fall 36
    // px; frame 12, at vspd 6, goes 4 down, is blocked on the fifth and rises on the sixth. It
    // ends 1 px above the floor, never just touching it, and each later hop repeats that.
    Level l("M3L12", stoneRoom().object("objM3PedraG1", 416, kOnFloorG1 - drop));
    auto* s = l.first<objM3PedraG1>();
    int bounces = 0;
    double highest = kOnFloorG1;
    for (int f = 1; f <= 200; ++f) {
      l.step();
      EXPECT_LE(s->y, kOnFloorG1) << "never inside the floor";
      // Seen once per bounce, because the next frame's gravity already makes it -2.5.
      if (s->vspd == -3) ++bounces;
      // Heights count from the first bounce on; otherwise the 40 px start would pass for the
      // highest hop.
      if (bounces > 0) highest = std::min<double>(highest, s->y);
    }
    if (drop < 40) {
      EXPECT_EQ(bounces, drop == 1 ? 0 : 1) << drop;
      EXPECT_EQ(s->y, kOnFloorG1);
      EXPECT_EQ(s->vspd, 0);
      EXPECT_EQ(s->grav, 0);
    } else {
      // A hop takes vspd from -3 to 3 in 12 frames, so 200 frames hold about 16 bounces.
      EXPECT_GT(bounces, 10);
      EXPECT_EQ(kOnFloorG1 - highest, 10) << "each hop rises 10 px";
    }
  }
}

TEST(Stones, TurnOnceForEachSolidKindAtTheirSides) {
  struct Case {
    const char* left;  // the tiles against its left side, upper and lower cell
    const char* right;
    bool turns;
  };
  // Each kind of solid touching either side flips dir once, however many of its tiles touch, so an
  // odd number of kinds turns the stone. "##" is one kind and turns it; "##" with "WW" is two and
  // cancels out; "##" with "WD" is three and turns it again.
  const Case cases[] = {{"##", "..", true},  {"..", "WW", true}, {"..", "DD", true},
                        {"##", "WW", false}, {"##", "WD", true}, {"WD", "..", false},
                        {"..", "..", false}};
  for (const Case& c : cases) {
    // The stone at x 416 fills cells 12 and 13 of the two rows above the floor.
    auto rows = openRows(kW, kH);
    for (int i = 0; i < 2; ++i) {
      rows[kH - 3 + i][11] = c.left[i];
      rows[kH - 3 + i][14] = c.right[i];
    }
    Level l("M3L12", stoneRoom(rows).object("objM3PedraG1", 416, kOnFloorG1));
    auto* s = l.first<objM3PedraG1>();
    s->reverseAtWalls();
    EXPECT_EQ(s->dir, c.turns ? -1 : 1) << c.left << "|" << c.right;
  }
}

TEST(Stones, AWaitingStoneAgainstAWallTurnsItsAnimationEveryFrame) {
  auto rows = openRows(kW, kH);
  // Column 14 begins at x 448, exactly the right edge of a stone centred at 416. With hspd 0 the
  // stone never leaves the wall, so the contact flips dir again in each frame.
  rows[kH - 3][14] = rows[kH - 2][14] = '#';
  Level l("M3L12", stoneRoom(rows).object("objM3PedraG1", 416, kOnFloorG1));
  auto* s = l.first<objM3PedraG1>();
  for (int f = 1; f <= 6; ++f) {
    l.step();
    EXPECT_EQ(s->dir, f % 2 ? -1 : 1) << f;
    EXPECT_EQ(s->imageSpeed, f % 2 ? 0.5 : -0.5) << f;
    EXPECT_EQ(s->hspd, 0);
    EXPECT_EQ(s->x, 416);
  }
}

TEST(Stones, OnlyTheSecondKindHasAFallCap) {
  // Forty rows leave space to fall: 30 frames at a growing speed cover 240 px, and in a room kH
  // high the stones would meet the floor and bounce.
  MapBuilder m = stoneRoom(openRows(kW, 40));
  m.object("objM3PedraG1", 300, 100)
      .object("objM3PedraG2", 500, 100)
      .object("objM3PedraG3", 700, 100);
  Level l("M3L12", m);
  for (int f = 1; f <= 30; ++f) {
    l.step();
    EXPECT_EQ(l.first<objM3PedraG1>()->vspd, 0.5 * f) << f;
    EXPECT_EQ(l.first<objM3PedraG3>()->vspd, 0.5 * f) << f;
    // The cap of 8 is reached in frame 16, while the other two kinds go on to 15 by frame 30.
    EXPECT_EQ(l.first<objM3PedraG2>()->vspd, std::min(0.5 * f, 8.0)) << f;
  }
}

TEST(Stones, AStoneThatFallsOutOfTheBottomIsGoneOnceWhollyBelowTheRoom) {
  // A shaft through the floor under each stone; nothing breaks them on the way down.
  std::vector<std::string> rows = openRows(kW, kH);
  // The opening spans x 256 to 416, wider than the largest stone's box of 288 to 352, so nothing
  // blocks the fall.
  for (int c = 8; c <= 12; ++c) rows.back()[c] = '.';
  for (const char* kind : {"objM3PedraG1", "objM3PedraG2", "objM3PedraG3"}) {
    Level l("M3L12", stoneRoom(rows).object(kind, 320, 100));
    auto* s = l.first<BigStone>();
    const double roomH = l.room().height();
    int frames = 0;
    // The count is tested before s is read, since the pointer must not be used once the stone is
    // gone.
    while (l.count<BigStone>() == 1 && frames < 200) {
      ASSERT_LT(s->bbox().top, roomH) << kind << ": it lives while any of it is in the room";
      l.step();
      ++frames;
    }
    ASSERT_EQ(l.count<BigStone>(), 0) << kind << " still falling after " << frames << " frames";
    EXPECT_GT(frames, 10) << kind << ": it fell all the way";
    EXPECT_EQ(l.count<Debris>(), 0) << kind << ": no debris";
    EXPECT_EQ(l.sounds("sndRockCrash"), 0) << kind << ": no sound";
  }
}

TEST(Stones, AFrozenStoneResumesWithItsSavedSpeeds) {
  Level l("M3L5", stoneRoom(openRows(kW, 40)).object("objM3PedraG1", 300, 100));
  auto* s = l.first<objM3PedraG1>();
  l.step(6);
  const double x = s->x, y = s->y, vspd = s->vspd;
  ASSERT_EQ(vspd, 3);
  G().pause = 1;
  l.step(30);
  EXPECT_EQ(s->x, x);
  EXPECT_EQ(s->y, y);
  EXPECT_EQ(s->hspd, 0);
  EXPECT_EQ(s->imageSpeed, 0);
  // Still 5 after 30 frozen frames in which hspd is 0, so the speeds are saved once, when the
  // freeze takes hold; saving again would store zeros.
  EXPECT_EQ(s->hspdtemp(), 5);
  EXPECT_EQ(s->vspdtemp(), 3);
  EXPECT_EQ(s->gravtemp(), 0.5);
  G().pause = 0;
  l.step();  // the thaw frame goes on with the frame's logic
  EXPECT_EQ(s->hspd, 5);
  EXPECT_EQ(s->vspd, 3.5);
  EXPECT_EQ(s->x, x + 5);
  // Gravity takes the restored 3 to 3.5, which moves 4 whole pixels.
  EXPECT_EQ(s->y, y + 4);
  EXPECT_EQ(s->imageSpeed, -0.5);
}

TEST(Stones, BreakOnTheBreakerAndTheSecondAndThirdKindsBreakEachOther) {
  struct Case {
    const char* a;
    const char* b;  // the stone or breaker it overlaps
    int debrisG, debrisP, sounds, stonesLeft;
  };
  // The second and third kinds are listed in both orders so that the result cannot hang on which
  // was made first. Such a pair leaves two pieces of debris but makes a single crash sound.
  const Case cases[] = {{"objM3PedraG1", "objM3StoneBreaker", 1, 0, 1, 0},
                        {"objM3PedraG2", "objM3StoneBreaker", 0, 1, 1, 0},
                        {"objM3PedraG3", "objM3StoneBreaker", 0, 1, 1, 0},
                        {"objM3PedraG2", "objM3PedraG3", 0, 2, 1, 0},
                        {"objM3PedraG3", "objM3PedraG2", 0, 2, 1, 0},
                        {"objM3PedraG1", "objM3PedraG2", 0, 0, 0, 2},
                        {"objM3PedraG1", "objM3PedraG1", 0, 0, 0, 2}};
  for (const Case& c : cases) {
    MapBuilder m = stoneRoom();
    // Placed just above the floor, 20 px from its partner, so the two overlap from the start; at x
    // 300 the penned hero is near enough to hear the crash.
    m.object(c.a, 300, kFloorY - 40);
    if (std::string(c.b) == "objM3StoneBreaker")
      m.rect(c.b, 320, kFloorY - 64, 32, 64);
    else
      m.object(c.b, 320, kFloorY - 40);
    Level l("M3L12", m);
    l.step();
    EXPECT_EQ(l.count<objPedraDeathG>(), c.debrisG) << c.a << " on " << c.b;
    EXPECT_EQ(l.count<objPedraDeathP>(), c.debrisP) << c.a << " on " << c.b;
    EXPECT_EQ(l.sounds("sndRockCrash"), c.sounds) << c.a << " on " << c.b;
    EXPECT_EQ(l.count<BigStone>(), c.stonesLeft) << c.a << " on " << c.b;
  }
}

TEST(Stones, TheCrashSoundCarriesUnder400PixelsAndTheDebrisComesAllTheSame) {
  // The world-1 hero stands still in its pen, its box x 38..58; the stone's box starts 32
  // px left of its centre.
  for (double gap : {399.0, 400.0}) {
    const double x = 58 + gap + 32;
    MapBuilder m = stoneRoom(openRows(kW, kH), "objPlayerM1");
    m.object("objM3PedraG1", x, kOnFloorG1).rect("objM3StoneBreaker", x, kFloorY - 64, 32, 64);
    Level l("M3L12", m);
    // Stops the hero before the frame runs, as a single pixel of walking would shift the gap
    // across the limit.
    l.hero()->hspd = 0;
    l.step();
    EXPECT_EQ(l.sounds("sndRockCrash"), gap < 400 ? 1 : 0) << gap;
    EXPECT_EQ(l.count<objPedraDeathG>(), 1) << gap;
  }
}

TEST(StoneDebris, LastsTwelveRunningFrames) {
  Level l("M3L12", stoneRoom());
  auto* d = l.room().create<objPedraDeathG>(400, 200);
  // The object is looked up by id at the end, because d may no longer be used after the debris has
  // gone.
  const uint64_t id = d->id();
  l.step(5);
  G().pause = 1;
  l.step(20);
  EXPECT_EQ(d->alarmtemp(), 6) << "it counted the frame the freeze took hold";
  EXPECT_EQ(d->imageSpeed, 0);
  G().pause = 0;
  // The count of 12 is at 7 after five frames and is saved as 6 in the first frozen one. The thaw
  // frame restores it without counting, so six frames leave 1 and the seventh ends it.
  l.step(6);
  EXPECT_NE(l.room().find(id), nullptr);
  EXPECT_EQ(d->imageSpeed, 1);
  l.step(1);
  EXPECT_EQ(l.room().find(id), nullptr);
}

TEST(Pebble, FallsInItsLevelsGainingTwiceItsGravityAndBreaksOnABlock) {
  struct Case {
    const char* room;
    double gravity;
  };
  const Case cases[] = {{"M3L3", 0.6}, {"M3L6", 0.6}, {"M3L10", 0.6}, {"M3L5", 0}, {"M3L30", 0}};
  for (const Case& c : cases) {
    Level l(c.room, stoneRoom().object("objM3PedraPequena", 300, 40));
    auto* p = l.first<objM3PedraPequena>();
    EXPECT_EQ(p->gravity, c.gravity) << c.room;
    l.step(5);
    // Each frame adds 0.6 twice, so five frames give 6; the comparison allows for rounding because
    // 0.6 has no exact binary form.
    EXPECT_NEAR(p->vspeed, 5 * 2 * c.gravity, 1e-9) << c.room;
    if (c.gravity == 0) {
      EXPECT_EQ(p->y, 40) << c.room << ": it hangs where it was made";
      continue;
    }
    int frames = 0;
    while (l.count<objM3PedraPequena>() == 1 && frames < 100) {
      l.step();
      ++frames;
    }
    EXPECT_LT(frames, 100) << c.room;
    EXPECT_EQ(l.sounds("sndRockCrash"), 1) << c.room << ": the penned hero is near";
    EXPECT_EQ(l.count<Debris>(), 0) << "no debris";
  }
}

TEST(Pebble, AFreezeHoldsItsFallAndLeavingTheRoomLeavesItBe) {
  Level l("M3L6", stoneRoom().object("objM3PedraPequena", 300, -40));
  auto* p = l.first<objM3PedraPequena>();
  l.step(3);
  const double y = p->y, v = p->vspeed;
  G().pause = 1;
  l.step(10);
  EXPECT_EQ(p->y, y);
  // A running frame gains 1.2. Here the first frozen frame adds one 0.6 and the thaw frame the
  // other: v is 3.6 after three frames, 4.2 is held, and 4.8 follows the thaw.
  EXPECT_NEAR(p->vspd(), v + 0.6, 1e-9) << "its own gravity is added before the freeze holds it";
  EXPECT_EQ(p->grav(), 0.6);
  G().pause = 0;
  l.step();
  EXPECT_EQ(p->gravity, 0.6);
  EXPECT_NEAR(p->vspeed, v + 1.2, 1e-9) << "the thaw frame adds the engine's gravity only";
  // One far outside the room stays.
  auto* away = l.room().create<objM3PedraPequena>(5000, 100);
  // In these frames the pebble also falls more than 500 px, so it ends both right of and below a
  // room 1280 by 320, and unlike a big stone it is kept.
  l.step(30);
  EXPECT_EQ(l.room().find(away->id()), away);
}
