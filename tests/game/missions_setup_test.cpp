// The set-up at every start of a level: stored stars, budgets, the deaths budget once
// per visit, the mission layout.
#include <gtest/gtest.h>

#include "core/controller.h"
#include "missions/progress.h"
#include "missions/records.h"
#include "tests/game/missions_support.h"

using tarnel::objController;
using testing_support::Harness;
using testing_support::MapBuilder;

namespace {

// A game whose first room holds the level controller; the level rooms are empty.
struct LevelGame {
  Harness h;
  LevelGame(std::initializer_list<const char*> levels) {
    h.addRoom("Start", MapBuilder(4, 4).object("objController", 0, 0));
    for (const char* name : levels) h.addRoom(name, MapBuilder(28, 16));
    h.addRoom("MenuM1", MapBuilder(28, 16));
    h.start("Start");
  }
  void enter(const std::string& room) {
    h.game->gotoRoom(room);
    h.step();
  }
  void restart() {
    h.game->restartRoom();
    h.step();
  }
  double candie() { return h.first<objController>()->candie; }
  tarnel::Globals& g() { return mtest::globals(h); }
};

}  // namespace

TEST(SetUp, EachLayoutSetsItsBudgetsAndLeavesTheOtherCounter) {
  struct Case {
    const char* room;
    double comb, deaths, jumps, time, candie;
  };
  // Sentinels: the counters a level does not set keep 77 (deaths on a no-gem level,
  // time on a jumps level, jumps on a time level).
  const Case cases[] = {
      {"M1L1", 1, 77, 5, 77, 0},    // no gems, jumps 5
      {"M1L2", 2, 3, 5, 77, 1},     // deaths 3, jumps 5
      {"M1L14", 3, 77, 77, 15, 0},  // no gems, time 15
      {"M1L3", 4, 3, 77, 25, 1},    // deaths 3, time 25
      {"M2L1", 2, 3, 0, 77, 1},     // the level without a jump to spare
      {"M2L16", 4, 2, 77, 48, 1},  {"M4L17", 4, 1, 77, 110, 1},
      {"M4L27", 2, 1, 180, 77, 1}, {"M3L30", 4, 2, 77, 151, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    LevelGame lg({c.room});
    lg.g().deaths = lg.g().jumps = lg.g().time = 77;
    lg.enter(c.room);
    EXPECT_EQ(lg.g().comb, c.comb);
    EXPECT_EQ(lg.g().deaths, c.deaths);
    EXPECT_EQ(lg.g().jumps, c.jumps);
    EXPECT_EQ(lg.g().time, c.time);
    EXPECT_EQ(lg.candie(), c.candie);
  }
}

TEST(SetUp, TheDeathsBudgetIsSetOnFreshEntryOnlyWhileJumpsRefillEveryAttempt) {
  LevelGame lg({"M1L2"});
  lg.enter("M1L2");
  ASSERT_EQ(lg.g().deaths, 3);
  ASSERT_EQ(lg.candie(), 1);
  // Two deaths and a few jumps, then the room restarts.
  lg.g().deaths -= 2;
  lg.g().jumps = -4;
  lg.restart();
  EXPECT_EQ(lg.g().deaths, 1) << "a restart keeps what is left of the budget";
  EXPECT_EQ(lg.g().jumps, 5) << "a restart gives the whole jumps budget again";
  lg.g().deaths -= 1;
  lg.restart();
  EXPECT_EQ(lg.g().deaths, 0) << "the third death loses the star for the rest of the visit";
  // Leaving through a menu clears candie: the next entry is fresh.
  lg.enter("MenuM1");
  EXPECT_EQ(lg.candie(), 0);
  lg.enter("M1L2");
  EXPECT_EQ(lg.g().deaths, 3);
}

TEST(SetUp, ANoGemLevelNeverTouchesTheDeathsBudgetOrItsGuard) {
  LevelGame lg({"M1L1", "M1L2"});
  lg.enter("M1L1");
  lg.g().deaths = 9;
  EXPECT_EQ(lg.candie(), 0);
  lg.restart();
  EXPECT_EQ(lg.g().deaths, 9);
  EXPECT_EQ(lg.candie(), 0);
  // Entered with the guard already set, it leaves it set.
  lg.h.first<objController>()->candie = 1;
  lg.restart();
  EXPECT_EQ(lg.candie(), 1);
  EXPECT_EQ(lg.g().deaths, 9);
}

TEST(SetUp, StoredStarsAreLoadedAndOddValuesCountAsNotEarned) {
  struct Case {
    const char* file;
    double m1, m2, m3;
  };
  const Case cases[] = {
      {nullptr, 0, 0, 0},
      {"[M1L2]\nm1l2a=1\nm1l2b=1\nm1l2c=1\n", 1, 1, 1},
      {"[M1L2]\nm1l2b=1\n", 0, 1, 0},
      {"[M1L2]\nm1l2a=2.5\nm1l2b=-1\nm1l2c=nan\n", 0, 0, 0},
      {"[M1L3]\nm1l3a=1\n[m1l2]\nm1l2a=1\n[M1L2]\nM1L2A=1\n", 0, 0, 0},  // names are exact
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    LevelGame lg({"M1L2"});
    if (c.file) mtest::spit(lg.h.dataDir + "/tarnel.ini", c.file);
    lg.enter("M1L2");
    EXPECT_EQ(lg.g().mission1, c.m1);
    EXPECT_EQ(lg.g().mission2, c.m2);
    EXPECT_EQ(lg.g().mission3, c.m3);
  }
}

TEST(SetUp, OutsideItsOwnWorldsLevelsTheSetUpDoesNothing) {
  const char* rooms[] = {"M1L2", "MenuM1", "M5L1", "M1L31", "Init"};
  Harness h;
  for (const char* name : rooms) h.addRoom(name, mtest::hostRoom());
  for (const char* name : rooms) {
    h.start(name);
    tarnel::Globals& g = mtest::globals(h);
    g.comb = g.deaths = g.jumps = g.time = 77;
    double candie = 0;
    mtest::run(h, [&] {
      auto* host = h.first<mtest::tstHost>();
      if (std::string(name) == "M1L2") {
        tarnel::scrptInitM2(*host, candie);  // the world-2 set-up in a world-1 level
      } else {
        tarnel::scrptInitM1(*host, candie);
        tarnel::scrptInitM(5, *host, candie);
      }
    });
    EXPECT_EQ(g.comb, 77) << name;
    EXPECT_EQ(g.deaths, 77) << name;
    EXPECT_EQ(g.jumps, 77) << name;
    EXPECT_EQ(candie, 0) << name;
  }
}

TEST(SetUp, EachWorldsEntryPointServesItsOwnLevels) {
  Harness h;
  for (const char* name : {"M1L7", "M2L7", "M3L7", "M4L7"}) h.addRoom(name, mtest::hostRoom());
  void (*entry[])(engine::Instance&, double&) = {tarnel::scrptInitM1, tarnel::scrptInitM2,
                                                 tarnel::scrptInitM3, tarnel::scrptInitM4};
  const double combs[] = {1, 4, 2, 2};
  for (int w = 1; w <= 4; ++w) {
    h.start("M" + std::to_string(w) + "L7");
    mtest::globals(h).comb = 0;
    double candie = 0;
    mtest::run(h, [&] { entry[w - 1](*h.first<mtest::tstHost>(), candie); });
    EXPECT_EQ(mtest::globals(h).comb, combs[w - 1]) << "world " << w;
  }
}
