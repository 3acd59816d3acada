// The hero's movement model, on the plain hero of world 1.
#include <gtest/gtest.h>

#include "core/hero.h"
#include "engine/game.h"
#include "tests/game/hero_fixture.h"

using namespace hero_test;
using tarnel::objPlayer;

namespace {

// A flat floor with room to jump: the hero stands on row 5.
const std::vector<std::string> kFlat = {
    "..............................", "..............................",
    "..............................", "..............................",
    ".@............................", "##############################"};

// Height above the take-off point after each frame of a full jump with the touch held.
const std::vector<int> kFullJump = {8,  16, 23, 30, 36, 42, 47, 52, 56, 60, 63,
                                    66, 68, 70, 71, 72, 72, 71, 70, 68, 66, 63,
                                    60, 56, 52, 47, 42, 36, 30, 23, 16, 8,  0};

}  // namespace

TEST(HeroStart, TheLevelStartsFrozenAndTheHeroWaitsForTheThaw) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    double firstDx, firstDy;  // the first running frame
  };
  const Case cases[] = {
      {"on the ground", {"......", ".@....", "######"}, 5, 0},
      {"in the air", {"......", ".@....", "......", "......", "######"}, 5, 1},  // 0.5 rounds to 1
  };
  for (const Case& c : cases) {
    HeroGame t(heroMap(c.rows, "objPlayerM1"), "fixture", false);
    EXPECT_EQ(t.g().pause, 1) << c.name;
    EXPECT_EQ(t.g().nogravity, 1);
    objPlayer* p = t.hero();
    const double x0 = p->x, y0 = p->y;
    t.press();  // a touch while frozen is not read
    t.step(20);
    EXPECT_EQ(p->x, x0) << c.name;
    EXPECT_EQ(p->y, y0);
    EXPECT_TRUE(p->savingstats.latched());
    EXPECT_EQ(p->hspd, 0);
    EXPECT_EQ(p->hspdtemp(), 5);
    EXPECT_EQ(p->imageSpeed, 0);
    EXPECT_EQ(t.g().jumps, 0);
    t.release();
    t.step();
    t.g().pause = 0;
    t.step();
    EXPECT_EQ(p->x, x0 + c.firstDx) << c.name;
    EXPECT_EQ(p->y, y0 + c.firstDy) << c.name;
    EXPECT_FALSE(p->savingstats.latched());
    EXPECT_EQ(p->imageSpeed, 0.5);
  }
}

TEST(HeroStart, CreationDetachesTheViewThatFollowedTheHero) {
  Harness h;
  h.addRoom("fixture", heroMap(kFlat, "objPlayerM1"));
  h.start("fixture");
  engine::ViewConfig vc;
  vc.follow = &engine::kindOf<objPlayer>();
  h.game->viewConfigs()["fixture"] = vc;
  h.game->restartRoom();
  h.step();
  EXPECT_EQ(h.room().view().follow, nullptr);
}

TEST(HeroStart, LeftStartRoomsRunLeftAndEveryOtherRoomRight) {
  const char* left[] = {"M2L5",  "M2L8", "M2L12", "M2L14", "M2L16", "M2L19", "M2L20",
                        "M2L24", "M3L9", "M3L11", "M3L17", "M3L19", "M3L21", "M3L25",
                        "M4L6",  "M4L8", "M4L9",  "M4L11", "M4L20", "M4L22", "M4L29"};
  const char* right[] = {"M1L1", "M1L30", "M2L6",  "M2L25", "M3L10",
                         "M3L1", "M4L7",  "M4L30", "M2L50", "fixture"};
  auto check = [](const char* room, double dir) {
    HeroGame t(heroMap(kFlat, "objPlayerM2"), room, false);
    objPlayer* p = t.hero();
    EXPECT_EQ(p->dir, dir) << room;
    EXPECT_EQ(p->hspd, 5 * dir) << room;
    EXPECT_EQ(p->sprite()->name, dir < 0 ? "sprtPlayerWalkLeft" : "sprtPlayerWalkRight") << room;
  };
  for (const char* r : left) check(r, -1);
  for (const char* r : right) check(r, 1);
}

TEST(HeroFreeze, AFreezeInMidJumpResumesTheSamePathWhereItStopped) {
  // One run straight through, one frozen for 7 frames in mid-air: after the thaw the
  // second follows the first frame for frame, 7 frames late.
  std::vector<std::pair<double, double>> straight, frozen;
  for (int pass = 0; pass < 2; ++pass) {
    HeroGame t(heroMap(kFlat, "objPlayerM1"));
    auto& out = pass == 0 ? straight : frozen;
    t.press();
    for (int f = 0; f < 30; ++f) {
      if (pass == 1 && f == 10) {
        t.g().pause = 1;
        t.step(7);
        EXPECT_EQ(t.hero()->vspdtemp(), -3.5);  // -8, then nine frames of 0.5: saved as it was
        t.g().pause = 0;
      }
      t.step();
      out.push_back({t.hero()->x, t.hero()->y});
    }
  }
  EXPECT_EQ(straight, frozen);
}

TEST(HeroJump, AHeldTouchJumpsAtEveryLandingAndEachJumpCountsOnce) {
  HeroGame t(heroMap(kFlat, "objPlayerM1"));
  objPlayer* p = t.hero();
  const double y0 = p->y, x0 = p->x;
  t.press();
  std::vector<int> heights;
  for (size_t i = 0; i < kFullJump.size(); ++i) {
    t.step();
    heights.push_back(static_cast<int>(y0 - p->y));
  }
  EXPECT_EQ(heights, kFullJump);
  EXPECT_EQ(p->x, x0 + 5 * 33);
  EXPECT_EQ(t.g().jumps, -1);
  // Landed in frame 32; the touch is still held, so frame 33 jumps at once.
  t.step();
  EXPECT_EQ(y0 - p->y, 8);
  EXPECT_EQ(t.g().jumps, -2);
  EXPECT_EQ(t.g().jumpstotal, 2);
  t.step(33);
  EXPECT_EQ(t.g().jumps, -3);
  EXPECT_EQ(t.g().jumpstotal, 3);
  EXPECT_EQ(t.jumpSounds(), (std::vector<int>{3, 3, 3}));
}

TEST(HeroJump, AFullGroundJumpRises72AndAFullWallJump81) {
  // The wall jump happens against the wall-jump column on the right while rising.
  const std::vector<std::string> wall = {"..........W", "..........W", "..........W", "..........W",
                                         "..........W", "..........W", "..........W", "..........W",
                                         ".......@..W", "###########"};
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool wallJump;
    int gain;
  };
  const Case cases[] = {{"ground", kFlat, false, 72}, {"wall", wall, true, 81}};
  for (const Case& c : cases) {
    HeroGame t(heroMap(c.rows, "objPlayerM1", 0, 0));
    objPlayer* p = t.hero();
    t.press();
    double from = p->y;  // the ground jump starts from the floor
    double top = from;
    for (int f = 0; f < 40; ++f) {
      const double jumpsBefore = t.g().jumpstotal;
      t.step();
      if (c.wallJump && t.g().jumpstotal == 2 && jumpsBefore == 1) {
        from = p->y;  // the wall jump: measured from where it leaves the wall
        top = from;
        EXPECT_EQ(p->vspd, -9) << c.name;
        EXPECT_EQ(p->dir, -1);
        EXPECT_EQ(p->hspd, -5);
      }
      top = std::min<double>(top, p->y);
    }
    EXPECT_EQ(from - top, c.gain) << c.name;
    EXPECT_EQ(t.jumpSounds(), (c.wallJump ? std::vector<int>{3, 2} : std::vector<int>{3, 3}));
  }
}

TEST(HeroJump, ATapJumpsMinus8ThenTheReleaseCutsMinus7Point5ToMinus3Point75) {
  HeroGame t(heroMap(kFlat, "objPlayerM1"));
  objPlayer* p = t.hero();
  const double y0 = p->y;
  t.press();
  t.step();
  EXPECT_EQ(p->vspd, -8);
  EXPECT_EQ(y0 - p->y, 8);  // the jump frame itself rises
  EXPECT_EQ(p->pressed, 1);
  t.release();
  t.step();
  EXPECT_EQ(p->vspd, -3.75);
  EXPECT_EQ(p->pressed, 0);
  EXPECT_EQ(y0 - p->y, 12);  // 3.75 walks out 4 pixels
  double top = p->y;
  for (int f = 0; f < 30; ++f) {
    t.step();
    top = std::min<double>(top, p->y);
  }
  EXPECT_EQ(y0 - top, 24);
  EXPECT_EQ(p->y, y0);  // back down
  EXPECT_EQ(t.g().jumps, -1);
}

TEST(HeroJump, ReleasingWhileFallingHalvesTheFallOnceOnly) {
  HeroGame t(heroMap(kFlat, "objPlayerM1"));
  objPlayer* p = t.hero();
  t.press();
  t.step(23);  // -8 + 22 × 0.5: falling at 3
  ASSERT_EQ(p->vspd, 3);
  t.release();
  t.step();
  EXPECT_EQ(p->vspd, 1.75);  // (3 + 0.5) / 2
  t.step();
  EXPECT_EQ(p->vspd, 2.25);
  // A second press and release in the air neither jumps nor cuts again.
  t.press();
  t.step();
  t.release();
  t.step();
  EXPECT_EQ(p->vspd, 3.25);
  EXPECT_EQ(t.g().jumps, -1);
}

TEST(HeroJump, TheFallNeverExceeds8PixelsAFrame) {
  std::vector<std::string> shaft(40, "#......#");
  shaft[1] = "#@.....#";
  shaft.back() = "########";
  HeroGame t(heroMap(shaft, "objPlayerM1"));
  objPlayer* p = t.hero();
  double most = 0;
  for (int f = 0; f < 200; ++f) {
    const double before = p->y;
    t.step();
    EXPECT_LE(p->vspd, 8);
    most = std::max(most, p->y - before);
  }
  EXPECT_EQ(most, 8);
  EXPECT_EQ(p->y, 40 * 32 - 32 - kBelow);  // landed on the floor, flush
  EXPECT_EQ(p->vspd, 0);
}

TEST(HeroWalls, AWallJumpShaftGainsTheSameHeightAtEveryCountedJump) {
  // Two facing wall-jump walls, c pixels of crossing between them (inner width − 20):
  // with the touch held the hero climbs, wall jump after wall jump.
  struct Case {
    double crossing;
    double gain;
  };
  const Case cases[] = {{20, 32}, {40, 56}, {80, 80}, {120, 69}};
  for (const Case& c : cases) {
    const double inner = c.crossing + 2 * kHalfWidth;
    const double left = 100, height = 2400;
    MapBuilder m(static_cast<int>((left + inner + 100) / 32) + 1, static_cast<int>(height / 32));
    m.rect("objWallJump", 0, 0, left, height, {{"sprite", "tstBlock"}})
        .rect("objWallJump", left + inner, 0, 100, height, {{"sprite", "tstBlock"}})
        .rect("obj_block", left, height - 32, inner, 32, {{"sprite", "tstBlock"}})
        .object("objPlayerM1", left + kHalfWidth, height - 32 - kBelow);
    HeroGame t(m);
    objPlayer* p = t.hero();
    t.press();
    std::vector<double> wallJumpY;
    for (int f = 0; f < 400 && wallJumpY.size() < 8; ++f) {
      const double before = t.g().jumpstotal;
      t.step();
      if (t.g().jumpstotal > before && f > 0) wallJumpY.push_back(p->y);
    }
    ASSERT_EQ(wallJumpY.size(), 8u) << c.crossing;
    for (size_t i = 2; i < wallJumpY.size(); ++i)
      EXPECT_EQ(wallJumpY[i - 1] - wallJumpY[i], c.gain)
          << "crossing " << c.crossing << " jump " << i;
    // Every wall jump counted, after the one ground jump.
    EXPECT_EQ(t.g().jumps, -9);
    EXPECT_EQ(t.g().jumpstotal, 9);
    const auto sounds = t.jumpSounds();
    EXPECT_EQ(sounds.front(), 3);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 2), 8);
  }
}

TEST(HeroWalls, AWallJumpWallTurnsTheHeroOnTheGroundAndAfterARelease) {
  // The wall-jump column on the right; the hero meets it on the ground, or in the air
  // after letting go (the cut clears `pressed`).
  const std::vector<std::string> rows = {".........W", ".........W", ".........W",
                                         ".........W", ".......@.W", "##########"};
  struct Case {
    const char* name;
    int releaseAfter;  // frames of touch; 0 = no touch at all
  };
  const Case cases[] = {{"on the ground", 0}, {"in the air after a release", 2}};
  for (const Case& c : cases) {
    HeroGame t(heroMap(rows, "objPlayerM1"));
    objPlayer* p = t.hero();
    if (c.releaseAfter) {
      t.press();
      t.step(c.releaseAfter);
      t.release();
    }
    // From x = 240 the wall at 288 is met after the 38 pixels to it (box right edge 250).
    for (int f = 0; f < 20 && p->dir > 0; ++f) t.step();
    EXPECT_EQ(p->dir, -1) << c.name;
    EXPECT_EQ(p->hspd, -5);
    EXPECT_EQ(p->x + kHalfWidth, 288) << "flush against the wall";
    EXPECT_NE(p->vspd, -9) << "no wall jump: " << c.name;
    EXPECT_EQ(t.g().jumps, c.releaseAfter ? -1 : 0);
    t.step();
    EXPECT_EQ(p->x + kHalfWidth, 283);
  }
}

TEST(HeroWalls, ABlockTurnsTheHeroInTheAirWithoutTouchingItsFall) {
  const std::vector<std::string> rows = {"..........", ".........#", ".........#",
                                         "..........", ".......@..", "##########"};
  HeroGame t(heroMap(rows, "objPlayerM1"));
  objPlayer* p = t.hero();
  t.press();
  std::vector<double> vspds;
  for (int f = 0; f < 12; ++f) {
    t.step();
    vspds.push_back(p->vspd);
  }
  // The turn came in the air, with the touch held (a block is not a wall-jump wall).
  EXPECT_EQ(p->dir, -1);
  EXPECT_EQ(p->hspd, -5);
  EXPECT_EQ(t.g().jumps, -1);
  for (size_t i = 0; i < vspds.size(); ++i) EXPECT_EQ(vspds[i], -8 + 0.5 * i) << i;
}

TEST(HeroDeath, AContactWhileFrozenReplacesTheHeroInItsNextFrame) {
  // The hero stands inside a hazard from the start; the level never thaws.
  struct Case {
    const char* kind;
    char hazard;
  };
  const Case cases[] = {{"objPlayerM1", 'X'},
                        {"objPlayerM1", 'H'},
                        {"objPlayerM2", 'X'},
                        {"objPlayerM3", 'H'},
                        {"objPlayerM4", 'X'}};
  for (const Case& c : cases) {
    DeathHookScope hooks;
    std::vector<std::string> rows = {"......", ".@....", "######"};
    rows[1][1] = '@';
    rows[1][2] = c.hazard;  // moved 10 right, the hero's box (48..68) meets the hazard at 64
    HeroGame t(heroMap(rows, c.kind, 10, 0), "fixture", false);
    const double x0 = t.hero()->x, y0 = t.hero()->y;
    t.step();  // frame 1: the contact marks the hero dead at the end of the frame
    ASSERT_NE(t.hero(), nullptr);
    EXPECT_EQ(t.hero()->dead, 1) << c.kind << " " << c.hazard;
    EXPECT_EQ(deathRecord().killed, 0);
    t.step();  // frame 2: the death is carried out, frozen or not
    EXPECT_EQ(t.hero(), nullptr) << c.kind;
    EXPECT_EQ(deathRecord().killed, 1);
    EXPECT_EQ(deathRecord().frame, 2u);
    EXPECT_EQ(deathRecord().x, x0);
    EXPECT_EQ(deathRecord().y, y0);
    EXPECT_EQ(t.g().pause, 1);
  }
}

TEST(HeroDeath, TheWorld4HeroLivesThroughObjHazard) {
  DeathHookScope hooks;
  HeroGame t(heroMap({"......", ".@H...", "######"}, "objPlayerM4", 10, 0));
  t.step(5);
  ASSERT_NE(t.hero(), nullptr);
  EXPECT_EQ(t.hero()->dead, 0);
  EXPECT_EQ(deathRecord().killed, 0);
}

TEST(HeroDeath, LeavingTheRoomByAnyEdgeIsNoticedOnceAndTheHeroGoes) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool holdTouch;
  };
  const Case cases[] = {
      {"through a pit", {"..........", ".@........", "####......"}, false},
      {"off the right edge", {"........", "......@.", "########"}, false},
      {"over the top", {".@.", "###"}, true},  // the room is 64 high: a jump clears it
  };
  for (const Case& c : cases) {
    DeathHookScope hooks;
    HeroGame t(heroMap(c.rows, "objPlayerM1"));
    if (c.holdTouch) t.press();
    int frames = 0;
    while (t.hero() && frames < 200) {
      t.step();
      ++frames;
    }
    EXPECT_EQ(t.hero(), nullptr) << c.name;
    EXPECT_EQ(deathRecord().leftRoom, 1) << c.name;
    EXPECT_EQ(deathRecord().killed, 0) << c.name;
    EXPECT_EQ(deathRecord().frame, static_cast<uint64_t>(frames)) << c.name;
    t.step(5);
    EXPECT_EQ(deathRecord().leftRoom, 1) << c.name;
  }
}

TEST(HeroView, BackgroundLayersDriftBehindTheViewAndStayWhenTheHeroGoes) {
  struct Case {
    const char* kind;
    std::vector<double> factors;
  };
  const Case cases[] = {{"objPlayerM1", {0.8, 0.4, 0}}, {"objPlayerM3", {0.8, 0.6, 0.4}}};
  for (const Case& c : cases) {
    DeathHookScope hooks;
    MapBuilder m = heroMap(kFlat, c.kind);
    m.background("tstBlock").background("tstBlock").background("tstBlock");
    HeroGame t(m, "fixture", false);
    auto& v = t.h.room().view();
    v.x = 100;
    v.y = 50;
    t.step();  // frozen: the layers follow all the same
    auto& layers = t.h.room().backgrounds();
    ASSERT_EQ(layers.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_DOUBLE_EQ(layers[k].x, 100 * c.factors[k]) << c.kind << " layer " << k;
      EXPECT_DOUBLE_EQ(layers[k].y, 50 * c.factors[k]) << c.kind << " layer " << k;
    }
    t.hero()->dead = 1;
    t.step();
    ASSERT_EQ(t.hero(), nullptr);
    v.x = 300;
    t.step();
    EXPECT_DOUBLE_EQ(layers[0].x, 80) << "left where it was";
  }
}

TEST(HeroLockout, TimerZeroEndsTheJumpLockoutButTheCutAlwaysWorks) {
  HeroGame t(heroMap(kFlat, "objPlayerM1"));
  objPlayer* p = t.hero();
  p->ispaused = 1;
  t.press();
  t.step(10);
  EXPECT_EQ(t.g().jumps, 0) << "a held touch starts nothing while locked out";
  p->alarm[0] = 5;
  t.step(4);
  EXPECT_EQ(t.g().jumps, 0);
  t.step();  // the timer fires in this frame's timer phase, before the hero reads the touch
  EXPECT_EQ(p->ispaused, 0);
  EXPECT_EQ(t.g().jumps, -1);
  // Locked out again in mid-jump: the release still cuts.
  p->ispaused = 1;
  const double v = p->vspd;
  t.release();
  t.step();
  EXPECT_EQ(p->vspd, (v + 0.5) * 0.5);
}

TEST(HeroDraw, WorldOneMirrorsWhileRunningLeftAndNeverRotates) {
  const std::vector<std::string> rows = {"......", "....@#", "######"};
  HeroGame t(heroMap(rows, "objPlayerM1", 6, 0));  // flush against the block
  auto heroCommand = [&]() -> const engine::DrawCommand* {
    for (const auto& c : t.h.game->lastFrame().commands)
      if (c.type == engine::DrawCommand::SpriteFrame && c.sprite &&
          c.sprite->name.rfind("sprtPlayer", 0) == 0)
        return &c;
    return nullptr;
  };
  t.step();
  ASSERT_NE(heroCommand(), nullptr);
  EXPECT_EQ(t.hero()->dir, -1);  // turned at the block
  EXPECT_EQ(heroCommand()->xscale, -1);
  EXPECT_EQ(heroCommand()->sprite->name, "sprtPlayerWalkRight");
  EXPECT_EQ(heroCommand()->angle, 0);
  // The box is the same whichever way the hero faces.
  const engine::Box b = t.hero()->bbox();
  EXPECT_EQ(b.right - t.hero()->x, kHalfWidth);
  EXPECT_EQ(t.hero()->x - b.left, kHalfWidth);
}

TEST(HeroImages, WorldOneShowsRunningRisingAndFallingImages) {
  HeroGame t(heroMap(kFlat, "objPlayerM1"));
  objPlayer* p = t.hero();
  t.step();
  EXPECT_EQ(p->sprite()->name, "sprtPlayerWalkRight");
  t.press();
  t.step();
  EXPECT_EQ(p->sprite()->name, "sprtJumpUR");
  t.step(16);  // -8 + 16 × 0.5 = 0: in the air at rest the image stays
  ASSERT_EQ(p->vspd, 0);
  EXPECT_EQ(p->sprite()->name, "sprtJumpUR");
  t.step();
  EXPECT_EQ(p->sprite()->name, "sprtJumpDR");
}
