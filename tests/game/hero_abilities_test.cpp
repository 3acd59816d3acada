// What the heroes of worlds 2 to 4 add: the slide wall and its dash, the no-slide zone,
// float mode, the door crush and their images.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/hero.h"
#include "core/solids.h"
#include "engine/game.h"
#include "tests/game/hero_fixture.h"

using namespace hero_test;
using tarnel::objPlayer;

namespace {

// A door that closes by sinking: a solid and a door at once, as the game's doors are.
class tstSinkingDoor : public engine::Instance {
  TARNEL_OBJECT(tstSinkingDoor, engine::Instance)
  void onCreate() override { vspeed = 4; }
};
TARNEL_SETUP(tstSinkingDoor) {
  k.sprite("tstBlock").family<tarnel::objPortas>().family<tarnel::obj_block>();
}

// A slide wall on the right of a wide, tall room; the hero starts in the cell before it.
std::vector<std::string> slideRoom(bool inTheAir) {
  std::vector<std::string> rows(12, std::string(39, '.') + "D");
  rows.push_back(std::string(40, '#'));
  rows[inTheAir ? 2 : 11][38] = '@';
  return rows;
}
constexpr double kWallLeft = 39 * 32;
constexpr double kFloorTop = 12 * 32;

const char* kLaterHeroes[] = {"objPlayerM2", "objPlayerM3", "objPlayerM4"};

}  // namespace

TEST(HeroSlide, WithTheTouchUpTheHeroSlides7AFrameAndRunsOffAtTheFoot) {
  for (const char* kind : kLaterHeroes) {
    HeroGame t(heroMap(slideRoom(true), kind, 4, 0));  // box right edge 318
    objPlayer* p = t.hero();
    t.step();  // 2 of the 5 pixels to the right: flush against the wall
    ASSERT_EQ(p->x + kHalfWidth, kWallLeft) << kind;
    EXPECT_EQ(p->wallgrab, 1) << kind;
    EXPECT_EQ(p->dir, -1);
    EXPECT_EQ(p->vspd, 7);
    EXPECT_EQ(p->pressed, 0);
    EXPECT_EQ(p->sprite()->name, "sprtPlayerSlideL");
    const double x = p->x;
    for (int f = 0; f < 6; ++f) {
      const double y = p->y;
      t.step();
      EXPECT_EQ(p->y - y, 7) << kind << " frame " << f;
      EXPECT_EQ(p->x, x);
      EXPECT_EQ(p->hspd, 0);
      EXPECT_EQ(p->sprite()->name, "sprtPlayerSlideL");
    }
    // Down to the floor: the slide stops on it and the hero runs off, away from the wall.
    for (int f = 0; f < 60 && p->wallgrab == 1; ++f) t.step();
    EXPECT_EQ(p->wallgrab, 0) << kind;
    EXPECT_EQ(p->y + kBelow, kFloorTop) << "standing on the floor, not in it";
    EXPECT_EQ(p->hspd, -5);
    t.step();
    EXPECT_EQ(p->x + kHalfWidth, kWallLeft - 5);
    EXPECT_EQ(p->y + kBelow, kFloorTop);
    EXPECT_EQ(t.g().jumps, 0) << "a slide is not a jump";
  }
}

TEST(HeroSlide, AHeldTouchDashesAfterOneDropOf7AndTheDashKeeps12UntilItLands) {
  struct Case {
    const char* kind;
    double candjumpAfter;
  };
  const Case cases[] = {{"objPlayerM2", 0}, {"objPlayerM3", 1}, {"objPlayerM4", 1}};
  for (const Case& c : cases) {
    HeroGame t(heroMap(slideRoom(true), c.kind, 4, 0), "fixture", false);
    objPlayer* p = t.hero();
    t.press();
    t.step();  // the touch goes down while frozen: from now on it is only held
    t.g().pause = 0;
    t.step();  // flush against the slide wall
    ASSERT_EQ(p->wallgrab, 1) << c.kind;
    EXPECT_EQ(p->dir, -1) << c.kind;
    const double y = p->y;
    t.step();
    EXPECT_EQ(p->y - y, 7) << c.kind;
    EXPECT_EQ(p->wallgrab, 0);
    EXPECT_EQ(p->hspd, -12);
    EXPECT_EQ(p->vspd, 4);
    EXPECT_EQ(p->jump, 1);
    EXPECT_EQ(p->candjump, c.candjumpAfter) << c.kind;
    EXPECT_EQ(p->sprite()->name, "sprtPlayerJFL");
    EXPECT_EQ(t.g().jumps, -1);
    EXPECT_EQ(t.g().jumpstotal, 1);
    EXPECT_EQ(t.jumpSounds(), std::vector<int>{2}) << c.kind;
    // The release cuts nothing (pressed is 0 since the slide began).
    t.release();
    const double x0 = p->x, y0 = p->y;
    t.step();
    EXPECT_EQ(p->x, x0 - 12);
    EXPECT_EQ(p->y - y0, 5) << "4 + 0.5 walks out 5";
    EXPECT_EQ(p->vspd, 4.5);
    std::vector<double> hspds;
    while (p->jump == 1 && hspds.size() < 80) {
      hspds.push_back(p->hspd);
      t.step();
    }
    ASSERT_LT(hspds.size(), 80u);
    ASSERT_GT(hspds.size(), 20u);
    for (double h : hspds) EXPECT_EQ(h, -12) << c.kind;
    EXPECT_EQ(p->hspd, -5) << "the ground sets the run speed again";
    EXPECT_EQ(p->y + kBelow, kFloorTop);
  }
}

TEST(HeroSlide, ANoSlideZoneEndsTheSlideOnItsFirstFrame) {
  std::vector<std::string> rows = slideRoom(true);
  rows[6][38] = 'N';  // against the wall, further down
  for (const char* kind : kLaterHeroes) {
    HeroGame t(heroMap(rows, kind, 4, 0));
    objPlayer* p = t.hero();
    t.step();
    ASSERT_EQ(p->wallgrab, 1);
    int frames = 0;
    while (p->wallgrab == 1 && frames < 30) {
      t.step();
      ++frames;
    }
    ASSERT_EQ(p->wallgrab, 0) << kind;
    // Ended in the first frame in which the box meets the zone (top at 192).
    EXPECT_GT(p->y + kBelow, 192);
    EXPECT_LE(p->y + kBelow - 7, 192) << kind;
    EXPECT_EQ(p->hspd, -5);
    EXPECT_EQ(p->jump, 1);
    EXPECT_EQ(p->pressed, 1);
    // Runs off at 5 and falls on from 7 under gravity; a release now halves the fall.
    const double x = p->x, y = p->y;
    t.step();
    EXPECT_EQ(p->x, x - 5);
    EXPECT_EQ(p->vspd, 7.5);
    EXPECT_EQ(p->y, y + 8);
    if (std::string(kind) == "objPlayerM4") continue;  // there the press is an air jump
    t.press();
    t.step();
    t.release();
    t.step();
    EXPECT_EQ(p->vspd, 4.25) << kind;  // (8 + 0.5) / 2
    EXPECT_EQ(t.g().jumps, 0);
  }
}

TEST(HeroSlide, ASlideWallMetOnTheGroundStartsASlideThatEndsAtOnce) {
  const std::vector<std::string> rows = {"........D", "......@.D", "#########"};
  for (const char* kind : kLaterHeroes) {
    HeroGame t(heroMap(rows, kind));  // box right edge 218, the wall at 256
    objPlayer* p = t.hero();
    const double y0 = p->y;
    t.step(8);
    ASSERT_EQ(p->x + kHalfWidth, 256) << kind;
    ASSERT_EQ(p->wallgrab, 1) << kind;
    EXPECT_EQ(p->dir, -1) << "facing away from the wall, though the run still points at it";
    EXPECT_EQ(p->sprite()->name, "sprtPlayerSlideL");
    t.step();
    EXPECT_EQ(p->wallgrab, 0) << kind;
    EXPECT_EQ(p->y, y0) << "never sinks into the floor";
    EXPECT_EQ(p->hspd, -5);
    t.step(3);
    EXPECT_EQ(p->x + kHalfWidth, 256 - 15) << kind;
    EXPECT_EQ(p->y, y0);
    EXPECT_EQ(t.g().jumps, 0);
  }
}

TEST(HeroFloat, WorldTwoFloatRisesFiveSinksThreeAndCountsNothing) {
  const std::vector<std::string> rows = {
      "#..............................#", "#..............................#",
      "#..............................#", "#..............................#",
      "#..............................#", "#..............................#",
      "#...@..........................#", "################################"};
  HeroGame t(heroMap(rows, "objPlayerM2"));
  objPlayer* p = t.hero();
  p->magnetico = 1;
  t.press();
  for (int f = 0; f < 6; ++f) {
    const double x = p->x, y = p->y, rot = p->rot;
    t.step();
    EXPECT_EQ(y - p->y, 5) << f;
    EXPECT_EQ(p->x - x, 3);
    EXPECT_EQ(p->jump, 2);
    EXPECT_EQ(p->rot - rot, 6);
    EXPECT_EQ(p->imageSpeed, 0.5);
    EXPECT_EQ(p->sprite()->name, "sprtPlayerGravity");
  }
  t.release();
  for (int f = 0; f < 6; ++f) {
    const double y = p->y, rot = p->rot;
    t.step();
    EXPECT_EQ(p->y - y, 3) << f;
    EXPECT_EQ(p->jump, 1);
    EXPECT_EQ(p->rot - rot, 3);
    EXPECT_EQ(p->imageSpeed, 0.3);
  }
  // Standing on the floor in float mode: no fall, still the sideways 3.
  t.step(20);
  EXPECT_EQ(p->y + kBelow, 7 * 32);
  EXPECT_EQ(p->jump, 0);
  EXPECT_EQ(p->hspd, 3);
  EXPECT_EQ(t.g().jumps, 0);
  EXPECT_EQ(t.g().jumpstotal, 0);
  EXPECT_TRUE(t.jumpSounds().empty());
  // Drawn turned by `rot`, unmirrored.
  const engine::DrawCommand* cmd = nullptr;
  for (const auto& c : t.h.game->lastFrame().commands)
    if (c.sprite && c.sprite->name == "sprtPlayerGravity") cmd = &c;
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->angle, p->rot);
  EXPECT_EQ(cmd->xscale, 1);
}

TEST(HeroFloat, TheTurnInFloatModeSetsFiveAndTheNextFrameThreeAgain) {
  const std::vector<std::string> rows = {"......", "....@#", "######"};
  HeroGame t(heroMap(rows, "objPlayerM2", 6, 0));  // flush against the block
  objPlayer* p = t.hero();
  p->magnetico = 1;
  const double rot = p->rot;
  t.step();
  EXPECT_EQ(p->dir, -1);
  EXPECT_EQ(p->hspd, -5);
  EXPECT_EQ(p->rot, rot) << "a turning frame leaves the picture as it was";
  t.step();
  EXPECT_EQ(p->hspd, -3);
  EXPECT_EQ(p->rot, rot - 3);
}

TEST(HeroWalls, AGroundJumpAtAWallJumpWallWallJumpsOrTurnsByTheRules) {
  // The touch goes down in the very frame in which the hero reaches the wall.
  const std::vector<std::string> rows = {".........W", ".........W", ".........W",
                                         ".........W", ".......@.W", "##########"};
  struct Case {
    const char* kind;
    std::vector<int> sounds;
    double vspd, dir;
  };
  const Case cases[] = {
      {"objPlayerM1", {3, 2}, -9, -1},  // single-jump rules: airborne at once, a wall jump
      {"objPlayerM2", {3, 2}, -9, -1},
      {"objPlayerM3", {3, 2}, -9, -1},
      {"objPlayerM4", {1}, -8, -1},  // double-jump rules: still on the ground, a turn
  };
  for (const Case& c : cases) {
    HeroGame t(heroMap(rows, c.kind));
    objPlayer* p = t.hero();
    p->x = 288 - kHalfWidth - 5;  // one frame of running from the wall
    t.press();
    t.step();
    EXPECT_EQ(p->x + kHalfWidth, 288) << c.kind;
    EXPECT_EQ(t.jumpSounds(), c.sounds) << c.kind;
    EXPECT_EQ(p->vspd, c.vspd) << c.kind;
    EXPECT_EQ(p->dir, c.dir);
    EXPECT_EQ(t.g().jumps, -static_cast<double>(c.sounds.size()));
  }
}

TEST(HeroDoor, AClosingDoorCrushesTheHeroesOfWorldsTwoAndThreeOnly) {
  struct Case {
    const char* kind;
    bool dies;
  };
  const Case cases[] = {
      {"objPlayerM1", false}, {"objPlayerM2", true}, {"objPlayerM3", true}, {"objPlayerM4", false}};
  for (const Case& c : cases) {
    DeathHookScope hooks;
    MapBuilder m = heroMap({"#....#", "#....#", "#....#", "#.@..#", "######"}, c.kind);
    // Just above the hero's head (box top at 88): it meets the hero in the first frame.
    m.object("tstSinkingDoor", 64, 88 - 32 - 2);
    HeroGame t(m);
    objPlayer* p = t.hero();
    p->hspd = p->dir = 0;  // hold the hero under the door
    t.step(3);
    if (c.dies) {
      EXPECT_EQ(t.hero(), nullptr) << c.kind;
      EXPECT_EQ(deathRecord().killed, 1) << c.kind;
    } else {
      ASSERT_NE(t.hero(), nullptr) << c.kind;
      EXPECT_EQ(t.hero()->dead, 0) << c.kind;
    }
  }
}

TEST(HeroImages, LaterWorldsShowLeftAndRightImagesAndTheWalkSetsTheFacing) {
  // Flush against a block on the right: the turn, then running and jumping left.
  const std::vector<std::string> rows = {"#.........", "#.........", "#.........", "#.......@#",
                                         "##########"};
  for (const char* kind : kLaterHeroes) {
    HeroGame t(heroMap(rows, kind, 6, 0));
    objPlayer* p = t.hero();
    t.step();
    EXPECT_EQ(p->sprite()->name, "sprtPlayerWalkLeft") << kind;
    EXPECT_EQ(p->dir, -1);
    t.press();
    t.step(2);
    EXPECT_EQ(p->sprite()->name, "sprtJumpUL") << kind;
    t.step(17);
    EXPECT_EQ(p->sprite()->name, "sprtJumpDL") << kind;
    // Drawn as it is, never mirrored.
    const engine::DrawCommand* cmd = nullptr;
    for (const auto& c : t.h.game->lastFrame().commands)
      if (c.sprite && c.sprite->name == "sprtJumpDL") cmd = &c;
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->xscale, 1);
    EXPECT_EQ(cmd->angle, 0);
  }
}

TEST(HeroSteps, AStraySpeedNeverHangsAFrameNorCarriesTheHeroFar) {
  struct Case {
    double hspd, vspd;
    double dx, dy;  // the most the frame may move
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {nan, nan, 0, 0}, {inf, -inf, 0, 0}, {1e300, -1e300, 64, 64}, {-1e9, 0, 64, 1}};
  std::vector<std::string> rows(12, "#..........................#");
  rows[10][12] = '@';
  rows.push_back(std::string(28, '#'));
  for (const Case& c : cases) {
    HeroGame t(heroMap(rows, "objPlayerM1"));
    objPlayer* p = t.hero();
    p->y = p->y - 100;  // in the air
    const double x = p->x, y = p->y;
    p->hspd = c.hspd;
    p->vspd = c.vspd;
    t.step();
    EXPECT_EQ(std::fabs(p->x - x), c.dx) << c.hspd;
    EXPECT_EQ(std::fabs(p->y - y), c.dy) << c.vspd;
  }
}
