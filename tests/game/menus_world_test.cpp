// The world select: where the five badges stand, what a touch on each opens, and the
// star totals they count from the progress file, which grant a world's all-stars
// achievement when they reach 90.
#include <gtest/gtest.h>

#include "menus/world_select.h"
#include "missions/achievements.h"
#include "tests/game/menus_support.h"

using namespace menus_test;
using namespace tarnel;

namespace {

// A progress file with `stars` of world w's stars earned, level by level, a, b, c.
std::string starsOf(int w, int stars) {
  // Levels fill in order, three stars each, so starsOf(1, 7) fills M1L1 and M1L2 and gives M1L3
  // only its a. Thirty levels of three cap the result at 90 stars, and 0 gives an empty text.
  std::string text;
  for (int n = 1; n <= 30 && stars > 0; ++n) {
    text += "[M" + std::to_string(w) + "L" + std::to_string(n) + "]\n";
    for (char s : {'a', 'b', 'c'}) {
      // The test reads the count before lowering it, so the last star is still written and the
      // next letter breaks out. That leaves the count at -1, which also ends the level loop. When
      // the stars run out exactly at c, the level loop stops first and no section is left without
      // keys.
      if (stars-- <= 0) break;
      text += "m" + std::to_string(w) + "l" + std::to_string(n) + s + "=1\n";
    }
  }
  return text;
}

}  // namespace

TEST(WorldSelect, BadgesStandWhereTheLayoutPutsThem) {
  struct Case {
    const char* kind;
    // The first three badges keep a fixed distance from the middle of the view, while the last two
    // scale with its width. Badge 1 stands 42 left of the middle: 336 - 42 = 294, 448 - 42 = 406,
    // 504 - 42 = 462. Badge 4 at 482 of 896 becomes 482 * 672 / 896 = 361.5 on the narrow view.
    double x[3];  // W = 672, 896, 1008
    double y;
    int frame;
  };
  const Case cases[] = {
      {"objMundo1", {294, 406, 462}, 117, 0},   {"objMundo2", {145, 257, 313}, 185, 1},
      {"objMundo3", {178, 290, 346}, 288, 2},   {"objMundo4", {361.5, 482, 542.25}, 362, 2},
      {"objMundo5", {489, 652, 733.5}, 401, 0},
  };
  for (int d = 0; d < 3; ++d) {
    MenuGame m(kDisplays[d]);
    m.bootInto("MenuMundos");
    // Twenty frames give a running animation time to move on, so the frame check below proves that
    // the badges hold their picture.
    m.step(20);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(kDisplays[d].width));
      const engine::Instance* b = m.rm().first(*engine::Kind::byName(c.kind));
      ASSERT_NE(b, nullptr);
      EXPECT_DOUBLE_EQ(b->x, c.x[d]);
      EXPECT_EQ(b->y, c.y);
      EXPECT_EQ(b->frame(), c.frame) << "shown still";
    }
  }
}

TEST(WorldSelect, ABadgeOpensItsWorldAndTheFifthTheComingSoonScreen) {
  struct Case {
    const char* kind;
    const char* room;
    // The sndClick count after the tap. The fifth badge changes the room without that sound.
    int clicks;
  };
  const Case cases[] = {{"objMundo1", "MenuM1", 1},
                        {"objMundo2", "MenuM2", 1},
                        {"objMundo3", "MenuM3", 1},
                        {"objMundo4", "MenuM4", 1},
                        {"objMundo5", "MenuUC", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    MenuGame m;
    m.bootInto("MenuMundos");
    m.step();
    // The tap runs a single frame, so the room check that follows also proves that the change
    // needs no delay or transition.
    m.tapOn(m.rm().first(*engine::Kind::byName(c.kind)));
    EXPECT_EQ(m.roomName(), c.room) << "at once";
    EXPECT_EQ(m.clicks(), c.clicks);
  }
}

TEST(WorldSelect, EachWorldsStarsAreCountedFromTheProgressFile) {
  struct Case {
    const char* what;
    std::string file;
    double totals[4];
  };
  const Case cases[] = {
      {"no file", "", {0, 0, 0, 0}},
      {"a few of each",
       starsOf(1, 7) + starsOf(2, 30) + starsOf(3, 89) + starsOf(4, 90),
       {7, 30, 89, 90}},
      {"hand-edited values and stray keys count as no star",
       "[M1L1]\nm1l1a=1\nm1l1b=2\nm1l1c=0.5\n[M1L2]\nm2l2a=1\n[M4L30]\nm4l30c=1\nm4l30d=1\n",
       {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame m;
    if (!c.file.empty()) m.progressFile(c.file);
    // This returns before the room's first frame, so the totals checked below must already have
    // been counted while the room was being entered.
    m.bootInto("MenuMundos");
    EXPECT_EQ(m.g().m1starstotal, c.totals[0]);
    EXPECT_EQ(m.g().m2starstotal, c.totals[1]);
    EXPECT_EQ(m.g().m3starstotal, c.totals[2]);
    EXPECT_EQ(m.g().m4starstotal, c.totals[3]) << "counted by the coming-soon badge";
    EXPECT_EQ(m.first<objMundo5>()->starstotal, c.totals[3]);
    // Every world still opens, stars or not.
    m.step();
    m.tapOn<objMundo1>();
    EXPECT_EQ(m.roomName(), "MenuM1");
  }
}

TEST(WorldSelect, StarsEarnedMeanwhileCountAtTheNextVisit) {
  MenuGame m;
  m.progressFile(starsOf(2, 10));
  m.bootInto("MenuMundos");
  m.step();
  // The file changes while the room is open. The total stays at 10 through ten more frames, which
  // shows that the file is counted on entry and not followed frame by frame.
  m.progressFile(starsOf(2, 40));
  m.step(10);
  EXPECT_EQ(m.g().m2starstotal, 10);
  m.tapOn<objMundo3>();
  // This only gives the input; the step after it lets the room act on it and return to the world
  // select.
  m.back();
  m.step();
  ASSERT_EQ(m.roomName(), "MenuMundos");
  EXPECT_EQ(m.g().m2starstotal, 40);
}

TEST(WorldSelect, NinetyStarsGrantTheWorldsAchievementInTheFirstFrame) {
  // The world at 90 and its slot: 10 to 13 for worlds 1 to 4.
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE(w);
    MenuGame m;
    // A second world sits one star short, so a loose comparison would show up as a second banner.
    // World 1 takes world 2 as its neighbour and the others take world 1, so the two texts never
    // write the same keys.
    m.progressFile(starsOf(w, 90) + starsOf(w == 1 ? 2 : 1, 89));
    m.bootInto("MenuMundos");
    const int slot = 9 + w;
    // The value is an optional, so this checks that the key is absent, not that it is zero.
    // Entering the room counts the stars but grants nothing yet.
    EXPECT_FALSE(m.stored("tarnel.ini", "Achievements", "achievement" + std::to_string(slot)));
    m.step();
    EXPECT_EQ(m.stored("tarnel.ini", "Achievements", "achievement" + std::to_string(slot)), 1.0);
    EXPECT_EQ(m.count<objAchievementNot>(), 1) << "one banner: 89 stars grant nothing";
    EXPECT_EQ(m.sounds("sndAchievement"), 1);
  }
}

TEST(WorldSelect, NinetyStarsGrantNothingUntilTheWorldSelectIsShown) {
  MenuGame m;
  m.progressFile(starsOf(3, 90));
  // The world's own menu is entered directly, past the world select, and its five frames must
  // leave the 90 stars in the file without effect.
  m.bootInto("MenuM3");
  m.step(5);
  EXPECT_EQ(m.count<objAchievementNot>(), 0);
  m.back();
  m.step();
  ASSERT_EQ(m.roomName(), "MenuMundos");
  m.step();
  EXPECT_EQ(m.stored("tarnel.ini", "Achievements", "achievement12"), 1.0);
}
