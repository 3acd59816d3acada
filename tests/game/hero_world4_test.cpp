// The world-4 hero: the double-jump rules, balloon flight and trampolines.
#include <gtest/gtest.h>

#include "core/hero.h"
#include "engine/game.h"
#include "tests/game/hero_fixture.h"

using namespace hero_test;
using tarnel::objPlayer;

namespace {

// A ledge on the left, a long drop to the floor on the right.
const std::vector<std::string> kLedge = {
    "#..............................#", "#..............................#",
    "#..............................#", "#.@............................#",
    "##########.....................#", "#..............................#",
    "#..............................#", "#..............................#",
    "#..............................#", "################################"};

}  // namespace

TEST(HeroWorld4, AHeldTouchNeverAirJumpsButJumpsAgainAtEveryLanding) {
  // Row 4 is filled in from wall to wall, so the hero takes off and lands at one height and each
  // jump lasts the same 33 frames. On the plain ledge he would run off at x 320.
  std::vector<std::string> rows = kLedge;
  rows[3] = "#.@............................#";
  rows[4] = std::string(32, '#');
  HeroGame t(heroMap(rows, "objPlayerM4"));
  t.press();
  t.step(99);  // three full jumps of 33 frames
  // The counter runs downwards: each jump takes one off, so three jumps from 0 leave -3.
  EXPECT_EQ(t.g().jumps, -3);
  // Sound 1 marks a jump from the ground. A 3 in this list would mean that the held touch had set
  // off an air jump.
  EXPECT_EQ(t.jumpSounds(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(t.hero()->candjump, 1);
}

TEST(HeroWorld4, WalkingOffAnEdgeLeavesOneAirJumpAndAFurtherPressDoesNothing) {
  HeroGame t(heroMap(kLedge, "objPlayerM4"));
  // Leaving the ledge without a jump keeps candjump at 0, and the air jump then takes it straight
  // to 2, the value at which further presses are ignored.
  objPlayer* p = t.hero();
  // Box left edge 70 reaches past the ledge end (320) after 51 frames.
  t.step(53);
  ASSERT_EQ(p->jump, 1);
  EXPECT_EQ(p->candjump, 0);
  // He must already be falling here, so that the -8 below can only come from the air jump.
  ASSERT_GT(p->vspd, 0);
  t.press();
  t.step();
  EXPECT_EQ(p->vspd, -8);
  EXPECT_EQ(p->candjump, 2);
  EXPECT_EQ(t.jumpSounds(), std::vector<int>{3});
  t.release();  // at -7.5: the cut makes it -3.75
  t.step();
  EXPECT_EQ(p->vspd, -3.75);
  // This is a new press, not the held one, so only the spent air jump can stop it. Gravity alone
  // acts: -3.75 + 0.5 = -3.25.
  t.press();
  t.step();
  EXPECT_EQ(p->vspd, -3.25) << "no second air jump";
  EXPECT_EQ(t.g().jumps, -1);
}

// Follows candjump through 1 (ground jump), 2 (air jump), 1 (wall jump) and 2 again. Each air jump
// needs a release and a new press, while the wall jump is set off by the touch still held from the
// air jump.
TEST(HeroWorld4, AWallJumpGivesTheAirJumpBack) {
  const std::vector<std::string> rows = {"..........W", "..........W", "..........W",
                                         "..........W", "..........W", "..........W",
                                         "........@.W", "###########"};
  HeroGame t(heroMap(rows, "objPlayerM4"));
  objPlayer* p = t.hero();
  t.press();
  t.step();  // ground jump: candjump 1
  t.release();
  t.step();
  t.press();
  t.step();  // the air jump: candjump 2
  ASSERT_EQ(p->candjump, 2);
  // The turn of dir shows the wall jump. The limit of 10 frames ends the loop if it never comes,
  // and the assertion after it then fails.
  for (int f = 0; f < 10 && p->dir > 0; ++f) t.step();  // held on to the wall
  ASSERT_EQ(p->dir, -1);
  EXPECT_EQ(p->vspd, -9);
  EXPECT_EQ(p->candjump, 1);
  t.release();
  t.step();
  t.press();
  t.step();
  EXPECT_EQ(p->candjump, 2);
  // The list gives the order of the jumps: ground 1, air 3, wall 2, air 3.
  EXPECT_EQ(t.jumpSounds(), (std::vector<int>{1, 3, 2, 3}));
}

TEST(HeroBalloon, BalloonsLiftTheHeroTwoPixelsEachUnlessOneIsAgainstABlock) {
  // The hero stands at x 80 (box top 8 px into the cell above its own): a balloon over
  // its head is taken in the first frame, on the ground.
  struct Case {
    const char* name;
    const char* room;
    std::vector<std::pair<double, double>> balloons;  // in instance order
    // Two pixels for each balloon in the room, even one far from the hero, counted in instance
    // order up to the first that is against a block. With the blocked one second the rise is 2,
    // with it first the rise is 0.
    double risePerFrame;
    // This is not the rise: two free balloons lift by 4 but let go at -2, and a blocked second
    // balloon still lifts by 2 but lets go at 0.
    double letGo;  // the speed after letting go: the flight's own, no gravity (taken on the ground)
  };
  const std::pair<double, double> overHead{80, 16 * 32 + 16}, freeFar{700, 100},
      againstBlock{400, 4 * 32 + 16 + 20};  // overlaps the block cell at row 4
  const Case cases[] = {
      {"one balloon", "fixture", {overHead}, 2, -2},
      {"two balloons", "fixture", {overHead, freeFar}, 4, -2},
      {"a level-flight room", "M4L22", {overHead}, 0, 0},
      {"the same in M4L25", "M4L25", {overHead, freeFar}, 0, 0},
      {"the same in M4L26", "M4L26", {overHead}, 0, 0},
      {"the second against a block", "fixture", {overHead, againstBlock}, 2, 0},
      {"the first against a block", "fixture", {againstBlock, overHead}, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows(18, "#..............................#");
    rows[4][12] = '#';
    rows[17][2] = '@';
    rows.push_back(std::string(32, '#'));
    MapBuilder m = heroMap(rows, "objPlayerM4");
    for (auto [x, y] : c.balloons) m.object("objCorda", x, y);
    HeroGame t(m, c.room);
    objPlayer* p = t.hero();
    t.step();
    ASSERT_EQ(p->fly, 1) << c.name;
    EXPECT_EQ(p->grav, 0);
    // Five frames at 3 pixels move him only 15, which keeps him clear of the side walls whichever
    // way he runs.
    for (int f = 0; f < 5; ++f) {
      const double x = p->x, y = p->y;
      t.step();
      EXPECT_EQ(y - p->y, c.risePerFrame) << c.name << " frame " << f;
      EXPECT_EQ(p->x - x, 3 * p->dir) << c.name;  // M4L22 starts running left
      EXPECT_EQ(p->sprite()->name, p->dir > 0 ? "sprtJumpUR" : "sprtJumpUL");
    }
    // Taking a balloon and flying cost no jump; only the press that lets go is counted, and it
    // plays sound 2 like a wall jump.
    EXPECT_EQ(t.g().jumps, 0);
    t.press();
    t.step();
    EXPECT_EQ(p->fly, 0) << c.name;
    EXPECT_EQ(p->candjump, 1);
    EXPECT_EQ(p->vspd, c.letGo) << c.name;
    EXPECT_EQ(t.g().jumps, -1);
    EXPECT_EQ(t.jumpSounds(), std::vector<int>{2});
  }
}

TEST(HeroBalloon, ABalloonTakenInTheAirLetsGoWithHalfAPixelOfGravity) {
  std::vector<std::string> rows(12, "#..............................#");
  rows[5][2] = '@';
  rows.push_back(std::string(32, '#'));
  MapBuilder m = heroMap(rows, "objPlayerM4");
  m.object("objCorda", 80, 6 * 32 - kBelow + 10);  // just under the hero's feet
  HeroGame t(m);
  objPlayer* p = t.hero();
  t.step();
  ASSERT_EQ(p->fly, 1);
  EXPECT_EQ(p->grav, 0.5);
  t.press();
  t.step();
  // The flight's -2 plus the 0.5 of gravity kept from the fall. Taken on the ground, the same
  // balloon lets go at exactly -2.
  EXPECT_EQ(p->vspd, -1.5);
  EXPECT_EQ(p->hspd, 3);
  EXPECT_EQ(p->jump, 1);
}

TEST(HeroBalloon, AFlyingHeroTurnsAtABlockAtThreePixelsAFrame) {
  std::vector<std::string> rows(18, "#.....#........................#");
  rows[17][2] = '@';
  rows.push_back(std::string(32, '#'));
  MapBuilder m = heroMap(rows, "objPlayerM4");
  m.object("objCorda", 80, 16 * 32 + 16);
  HeroGame t(m);
  objPlayer* p = t.hero();
  // The block's left edge is at 6 * 32 = 192 and the hero's right edge starts near 90, so at 3
  // pixels a frame the turn comes after about 34 frames, inside the limit of 40.
  for (int f = 0; f < 40 && p->dir > 0; ++f) t.step();
  ASSERT_EQ(p->fly, 1);
  EXPECT_EQ(p->x + kHalfWidth, 192);
  EXPECT_EQ(p->dir, -1);
  EXPECT_EQ(p->hspd, -3);
  t.step();
  // The frame of the turn leaves him flush with the block; the way back starts one frame later,
  // 192 - 3 = 189.
  EXPECT_EQ(p->x + kHalfWidth, 189);
  EXPECT_EQ(p->sprite()->name, "sprtJumpUL");
}

// The kind matters only in some rooms: in M4L8 and M4L21 kind A throws at -18 and B at -13, while
// in M4L24 both give -15. Rooms without a rule of their own fall back to -13.
TEST(HeroTrampoline, TheBounceDependsOnTheRoomAndTheKind) {
  struct Case {
    const char* room;
    char kind;
    double bounce;
  };
  const Case cases[] = {{"fixture", 'A', -13}, {"fixture", 'B', -13}, {"M4L8", 'A', -18},
                        {"M4L8", 'B', -13},    {"M4L24", 'A', -15},   {"M4L24", 'B', -15},
                        {"M4L6", 'A', -15},    {"M4L9", 'A', -15},    {"M4L10", 'A', -18},
                        {"M4L21", 'A', -18},   {"M4L21", 'B', -13},   {"M4L1", 'A', -13}};
  for (const Case& c : cases) {
    std::vector<std::string> rows(20, "#..............................#");
    rows[14][15] = '@';  // falls from here onto the trampoline
    rows[19] = std::string(32, '#');
    // The strip is eleven cells wide because the hero keeps running while he falls.
    for (int col = 10; col < 21; ++col) rows[18][col] = c.kind;
    HeroGame t(heroMap(rows, "objPlayerM4"), c.room);
    objPlayer* p = t.hero();
    int frames = 0;
    while (t.soundCount("sndTrampolim") == 0 && frames < 60) {
      t.step();
      ++frames;
    }
    ASSERT_EQ(t.soundCount("sndTrampolim"), 1) << c.room << c.kind;
    EXPECT_EQ(p->vspd, c.bounce) << c.room << " " << c.kind;
    EXPECT_EQ(p->candjump, 1);
    const double from = p->y;
    t.step();
    // Gravity comes off before the move and the half pixel rounds up: -13 becomes -12.5, which
    // moves him 13.
    EXPECT_EQ(from - p->y, std::round(-c.bounce - 0.5)) << "it rises from the next frame";
    double top = p->y;
    for (int f = 0; f < 40; ++f) {
      t.step();
      top = std::min<double>(top, p->y);
    }
    // The rise is the square of the bounce speed. From -13 the frames move 13, 12, 12, 11, 11 and
    // so on down to 1, which adds up to 169; 15 gives 225 and 18 gives 324. The longest rise takes
    // about 35 frames, so the 40 above reach the top in every case.
    const double apex = c.bounce == -13 ? 169 : c.bounce == -15 ? 225 : 324;
    EXPECT_EQ(from - top, apex) << c.room << " " << c.kind;
    EXPECT_EQ(t.g().jumps, 0) << "a bounce is not a jump";
    EXPECT_TRUE(t.jumpSounds().empty());
  }
}
