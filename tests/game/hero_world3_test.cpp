// The world-3 hero: the air jump from level 15 on or after the water, swimming, bubbles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/hero.h"
#include "core/hero_bubble.h"
#include "engine/game.h"
#include "tests/game/hero_fixture.h"

using namespace hero_test;
using tarnel::obj_buble;
using tarnel::objPlayer;

namespace {

const std::vector<std::string> kFlat = {
    "#..............................#", "#..............................#",
    "#..............................#", "#..............................#",
    "#..............................#", "#.@............................#",
    "################################"};

// A pool of swim zone on a floor, with open air above and on both sides.
const std::vector<std::string> kPool = {
    "#..............................#", "#..............................#",
    "#..............................#", "#..............................#",
    "#.........~~~~~~~~~~...........#", "#.........~~~~~~~~~~...........#",
    "#.........~~~~~~~~~~...........#", "#.@.......~~~~~~~~~~...........#",
    "################################"};

// A room that is all water, walled in: the hero swims about in it for as long as it likes.
std::vector<std::string> tank(int rows) {
  std::vector<std::string> r(rows, "#~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~#");
  r.front() = std::string(32, '#');
  r.back() = std::string(32, '#');
  r[rows - 2][3] = '@';
  return r;
}

// Jump from the ground, let go at the top, then press again in the air.
void jumpThenPressAtTheTop(HeroGame& t) {
  t.press();
  t.step();
  t.step(15);
  t.release();
  t.step();
  t.press();
  t.step();
}

}  // namespace

TEST(HeroWorld3, TheAirJumpExistsFromLevel15AndOnlyOnceUntilLanding) {
  struct Case {
    const char* room;
    bool airJump;
  };
  const Case cases[] = {
      {"M3L1", false}, {"M3L14", false}, {"M3L15", true}, {"M3L30", true}, {"fixture", false}};
  for (const Case& c : cases) {
    HeroGame t(heroMap(kFlat, "objPlayerM3"), c.room);
    objPlayer* p = t.hero();
    EXPECT_EQ(p->djump, c.airJump ? 1 : 0) << c.room;
    jumpThenPressAtTheTop(t);
    if (c.airJump) {
      EXPECT_EQ(p->candjump, 2) << c.room;
      EXPECT_EQ(p->vspd, -8);
      EXPECT_EQ(t.jumpSounds(), (std::vector<int>{1, 3})) << "ground jump 1, air jump 3";
    } else {
      EXPECT_GT(p->vspd, 0) << c.room;
      EXPECT_EQ(t.jumpSounds(), std::vector<int>{3});
    }
    // A further press before landing does nothing.
    t.release();
    t.step();
    t.press();
    t.step();
    EXPECT_EQ(t.g().jumps, c.airJump ? -2 : -1) << c.room;
    t.release();
    t.step(60);
    if (c.airJump) {
      EXPECT_EQ(p->candjump, 0) << "landing gives the air jump back";
    }
  }
}

TEST(HeroWorld3, EnteringWaterSwimsAtThreeAndLeavingItGivesOneAirJump) {
  HeroGame t(heroMap(kPool, "objPlayerM3"), "M3L1");
  objPlayer* p = t.hero();
  // x 80, box right edge 90; the pool starts at 320.
  int frames = 0;
  while (p->magnetico == 0 && frames < 100) {
    t.step();
    ++frames;
  }
  ASSERT_EQ(p->magnetico, 1);
  EXPECT_EQ(frames, 47) << "the first frame the box meets the zone (right edge 325)";
  EXPECT_EQ(p->hspd, 3);
  EXPECT_EQ(p->djump, 0);
  EXPECT_EQ(t.h.room().count<obj_buble>(), 0);
  t.step();
  EXPECT_EQ(t.h.room().count<obj_buble>(), 1) << "the first bubble one frame later";
  EXPECT_EQ(p->sprite()->name, "sprtPlayerSwimRight");
  // Swim up and out of the top of the zone (its top at 128) with the touch held.
  t.press();
  int up = 0;
  while (p->magnetico == 1 && up < 40) {
    const double y = p->y;
    t.step();
    ++up;
    if (p->magnetico == 1) {
      EXPECT_EQ(y - p->y, 5);
    }
  }
  ASSERT_EQ(p->magnetico, 0);
  EXPECT_EQ(p->djump, 1);
  EXPECT_EQ(p->candjump, 1);
  EXPECT_EQ(p->pressed, 0) << "so the release does not cut the coast";
  EXPECT_EQ(t.g().jumps, 0) << "swimming up is not a jump";
  // It coasts up 25 px from -5, then the air jump is there in a level before 15.
  const double out = p->y;
  double top = out;
  t.release();
  for (int f = 0; f < 12; ++f) {
    t.step();
    top = std::min<double>(top, p->y);
  }
  EXPECT_EQ(out - top, 25);
  t.press();
  t.step();
  EXPECT_EQ(p->candjump, 2);
  EXPECT_EQ(t.g().jumps, -1);
  EXPECT_EQ(t.jumpSounds(), std::vector<int>{3});
}

TEST(HeroBubbles, BubblesComeEvery30To60FramesFromBesideTheSwimmingHero) {
  HeroGame t(heroMap(tank(10), "objPlayerM3"));
  objPlayer* p = t.hero();
  std::vector<uint64_t> born;
  std::set<uint64_t> seen;
  for (int f = 0; f < 900; ++f) {
    t.step();
    t.h.room().each<obj_buble>([&](obj_buble& b) {
      if (!seen.insert(b.id()).second) return;
      born.push_back(t.h.game->frameNumber());
      EXPECT_LT(std::fabs(b.x - p->xprevious), 8);
      EXPECT_EQ(b.y - b.vspeed, p->yprevious) << "from the hero's height, then one rise";
    });
  }
  ASSERT_GE(born.size(), 15u);
  EXPECT_EQ(born[0], 2u) << "the hero is in the water in its first frame";
  std::set<uint64_t> gaps;
  for (size_t i = 1; i < born.size(); ++i) {
    const uint64_t gap = born[i] - born[i - 1];
    EXPECT_GE(gap, 30u);
    EXPECT_LE(gap, 60u);
    gaps.insert(gap);
  }
  EXPECT_GT(gaps.size(), 3u) << "the gaps vary";
}

TEST(HeroBubbles, EachBubbleRisesWobblesAndFadesByItsRandomRules) {
  HeroGame t(heroMap(kFlat, "objPlayerM3"));
  int slow = 0, wobble2 = 0, n = 3000;
  for (int i = 0; i < n; ++i) {
    auto* b = t.h.room().create<obj_buble>(100, 100);
    EXPECT_TRUE(b->vspeed == -1 || b->vspeed == -2);
    EXPECT_TRUE(b->mouv == 2 || b->mouv == 3 || b->mouv == 4);
    slow += b->vspeed == -1;
    wobble2 += b->mouv == 2;
    EXPECT_EQ(b->alp, 1);
    EXPECT_EQ(b->radius, 2);
    b->destroy();
  }
  EXPECT_NEAR(slow / double(n), 2.0 / 3, 0.04);
  EXPECT_NEAR(wobble2 / double(n), 3.0 / 5, 0.04);
}

TEST(HeroBubbles, ABubbleGoesWhenFadedOrAtABlockOrALimitMarker) {
  struct Case {
    const char* name;
    char ceiling;    // the cell two rows above the bubble
    int lifeAtSlow;  // frames a slow bubble lives
  };
  // Slow bubbles (1 px per frame) from y 1000 in a tall room: fade after 201 frames; a
  // ceiling cell above them ends them when their point enters it.
  const Case cases[] = {{"fades", '.', 201}, {"block", '#', 42}, {"limit", 'L', 42}};
  for (const Case& c : cases) {
    std::vector<std::string> rows(40, "........");
    rows[29][1] = c.ceiling;  // y 928..960
    rows[38][1] = '@';
    rows[39] = "########";
    HeroGame t(heroMap(rows, "objPlayerM1"));
    t.hero()->hspd = 0;
    obj_buble* b = nullptr;
    for (int tries = 0; tries < 50; ++tries) {  // a slow one
      b = t.h.room().create<obj_buble>(48, 1000);
      if (b->vspeed == -1) break;
      b->destroy();
    }
    ASSERT_EQ(b->vspeed, -1);
    int life = 0;
    while (!b->destroyed() && life < 400) {
      t.step();
      ++life;
    }
    EXPECT_EQ(life, c.lifeAtSlow) << c.name;
  }
}

TEST(HeroBubbles, BubblesKeepRisingWhileFrozenButNoNewOnesCome) {
  HeroGame t(heroMap(tank(10), "objPlayerM3"));
  objPlayer* p = t.hero();
  t.step(3);
  ASSERT_EQ(t.h.room().count<obj_buble>(), 1);
  obj_buble* b = t.h.room().first<obj_buble>();
  t.g().pause = 1;
  const double y = b->y, alp = b->alp;
  t.step(100);
  EXPECT_EQ(p->alarm[1], -1) << "the bubble timer is stopped while frozen";
  EXPECT_EQ(t.h.room().count<obj_buble>(), 1);
  EXPECT_LT(b->y, y);
  EXPECT_LT(b->alp, alp);
  t.g().pause = 0;
  t.step();
  EXPECT_EQ(p->alarm[1], 1) << "the thaw starts it again with one frame";
  t.step();
  EXPECT_EQ(t.h.room().count<obj_buble>(), 2);
}

TEST(HeroBubbles, AContactDeathTakesTheBubblesButLeavingTheRoomDoesNot) {
  for (bool contact : {true, false}) {
    DeathHookScope hooks;
    HeroGame t(heroMap(tank(10), "objPlayerM3"));
    t.step(3);
    ASSERT_EQ(t.h.room().count<obj_buble>(), 1);
    if (contact)
      t.hero()->dead = 1;
    else
      t.hero()->x = -100;  // carried wholly out of the room
    t.step();
    EXPECT_EQ(t.hero(), nullptr);
    EXPECT_EQ(t.h.room().count<obj_buble>(), contact ? 0 : 1) << contact;
    EXPECT_EQ(deathRecord().killed, contact ? 1 : 0);
    EXPECT_EQ(deathRecord().leftRoom, contact ? 0 : 1);
  }
}
