// The finish record and the skip record: what each judges, what each stores, and the
// world achievement at level 30.
#include <gtest/gtest.h>

#include "missions/achievements.h"
#include "missions/posters.h"
#include "missions/records.h"
#include "tests/game/missions_support.h"

using testing_support::Harness;
using testing_support::MapBuilder;

namespace {

// A level room holding a host for the record; the achievement controller comes from a
// first room, as in the game.
struct RecordGame {
  Harness h;
  explicit RecordGame(std::initializer_list<const char*> levels, const char* file = nullptr) {
    h.addRoom("Init", MapBuilder(4, 4).object("objAchievementC", 0, 0));
    for (const char* name : levels) h.addRoom(name, mtest::hostRoom());
    if (file) mtest::spit(h.dataDir + "/tarnel.ini", file);
    h.start("Init");
  }
  tarnel::Globals& g() { return mtest::globals(h); }
  void enter(const std::string& room) {
    h.game->gotoRoom(room);
    h.step();
  }
  void finish(int world) {
    mtest::run(h, [&] { tarnel::scrptFinishM(world, *h.first<mtest::tstHost>()); });
  }
  void skip(int world) {
    mtest::run(h, [&] { tarnel::scrptSkipLevelM(world, *h.first<mtest::tstHost>()); });
  }
  std::map<std::string, std::string> keys() { return mtest::allKeys(h.dataDir); }
};

}  // namespace

TEST(FinishRecord, JudgesEachMissionOfTheLevelAtItsEdge) {
  struct Case {
    const char* room;
    int world;
    double deaths, items, jumps, time;
    bool a, b, c;
  };
  const Case cases[] = {
      // M1L2: deaths 3, jumps 5.
      {"M1L2", 1, 1, 3, 0, 0, true, true, true},
      {"M1L2", 1, 0, 2, -1, 0, false, false, false},  // budget spent, one jump over, 2 gems
      {"M1L2", 1, -1, 4, 3, -9, false, true, false},  // time means nothing on a jumps level
      // M1L3: deaths 3, time 25.
      {"M1L3", 1, 3, 3, -7, 0, true, true, true},  // time exactly 0; jumps mean nothing
      {"M1L3", 1, 1, 3, 0, -1, true, false, true},
      // M1L1: no gems, jumps 5.
      {"M1L1", 1, 0, 0, 5, 0, true, true, false},  // deaths mean nothing here
      {"M1L1", 1, 2, 3, 0, 0, false, true, true},  // all gems: the third star, not the first
      {"M1L1", 1, 2, 1, 0, 0, false, true, false},
      // M2L1: the jumps budget is 0.
      {"M2L1", 2, 3, 3, 0, 0, true, true, true},
      {"M2L1", 2, 3, 3, -1, 0, true, false, true},
      // M4L17: a budget of one death: one death loses it.
      {"M4L17", 4, 0, 3, 0, 0, false, true, true},
      // M1L14: no gems, time 15.
      {"M1L14", 1, 0, 0, 0, -1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " d" + std::to_string(c.deaths) + " i" +
                 std::to_string(c.items) + " j" + std::to_string(c.jumps) + " t" +
                 std::to_string(c.time));
    RecordGame rg({c.room});
    rg.enter(c.room);
    tarnel::Globals& g = rg.g();
    g.mission1 = g.mission2 = g.mission3 = 0;
    g.deaths = c.deaths;
    g.items = c.items;
    g.jumps = c.jumps;
    g.time = c.time;
    rg.finish(c.world);
    EXPECT_EQ(g.mission1, c.a ? 1 : 0);
    EXPECT_EQ(g.mission2, c.b ? 1 : 0);
    EXPECT_EQ(g.mission3, c.c ? 1 : 0);
    // Exactly the stars earned, and "complete".
    std::string lower = c.room;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
    std::map<std::string, std::string> expected = {{std::string(c.room) + "/complete", "1"}};
    if (c.a) expected[std::string(c.room) + "/" + lower + "a"] = "1";
    if (c.b) expected[std::string(c.room) + "/" + lower + "b"] = "1";
    if (c.c) expected[std::string(c.room) + "/" + lower + "c"] = "1";
    EXPECT_EQ(rg.keys(), expected);
  }
}

TEST(FinishRecord, GivesThePanelItsWorldPictureAndItsTimer) {
  for (int w = 1; w <= 4; ++w) {
    const std::string room = "M" + std::to_string(w) + "L5";
    RecordGame rg({room.c_str()});
    rg.enter(room);
    void (*entry[])(engine::Instance&) = {tarnel::scrptFinishM1, tarnel::scrptFinishM2,
                                          tarnel::scrptFinishM3, tarnel::scrptFinishM4};
    engine::Instance* panel = rg.h.first<mtest::tstHost>();
    mtest::run(rg.h, [&] { entry[w - 1](*panel); });
    ASSERT_NE(panel->sprite(), nullptr);
    EXPECT_EQ(panel->sprite()->name, "sprtM" + std::to_string(w) + "Complete");
    EXPECT_EQ(panel->alarm[0], 19);
  }
}

TEST(FinishRecord, AStarEarnedBeforeIsNeverTakenBack) {
  RecordGame rg({"M1L2"}, "[M1L2]\nm1l2a=1\nm1l2c=1\ncomplete=1\n");
  rg.enter("M1L2");
  tarnel::Globals& g = rg.g();
  g.mission1 = 1;  // as the set-up loaded them
  g.mission3 = 1;
  g.deaths = 0;  // this run misses every mission
  g.items = 1;
  g.jumps = -3;
  rg.finish(1);
  EXPECT_EQ(g.mission1, 1);
  EXPECT_EQ(g.mission2, 0);
  EXPECT_EQ(g.mission3, 1);
  EXPECT_EQ(rg.keys(), (std::map<std::string, std::string>{
                           {"M1L2/m1l2a", "1"}, {"M1L2/m1l2c", "1"}, {"M1L2/complete", "1"}}));
}

TEST(FinishRecord, TheFirstFinishOfLevel30GrantsTheWorldAchievementOnce) {
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE("world " + std::to_string(w));
    const std::string room = "M" + std::to_string(w) + "L30";
    RecordGame rg({room.c_str()});
    rg.enter(room);
    rg.g().deaths = 1;
    rg.finish(w);
    auto* c = rg.h.first<tarnel::objAchievementC>();
    EXPECT_EQ(c->achievement[w - 1], 1);
    EXPECT_EQ(rg.h.room().count<tarnel::objAchievementNot>(), 1);
    EXPECT_EQ(rg.h.room().count(*tarnel::posterKind(w - 1)), 1);
    EXPECT_EQ(tarnel::posterKind(w - 1)->name(), "objAch" + std::to_string(w));
    EXPECT_EQ(rg.keys()["Achievements/achievement" + std::to_string(w - 1)], "1");
    EXPECT_EQ(rg.keys()[room + "/complete"], "1");
    // A second finish: no banner, no new write to "Achievements".
    rg.h.step(60);
    ASSERT_EQ(rg.h.room().count<tarnel::objAchievementNot>(), 0);
    mtest::spit(rg.h.dataDir + "/tarnel.ini", "");
    rg.finish(w);
    EXPECT_EQ(rg.h.room().count<tarnel::objAchievementNot>(), 0);
    EXPECT_EQ(rg.keys().count("Achievements/achievement" + std::to_string(w - 1)), 0u);
    EXPECT_EQ(rg.keys()[room + "/complete"], "1");
  }
}

TEST(FinishRecord, OtherLevelsAndOtherWorldsGrantNothing) {
  RecordGame rg({"M1L29", "M2L30"});
  rg.enter("M1L29");
  rg.g().items = 1;  // no gems, time 55: this run misses both
  rg.g().time = -1;
  rg.finish(1);
  rg.enter("M2L30");
  rg.finish(1);  // the world-1 record in a world-2 room does nothing at all
  auto* c = rg.h.first<tarnel::objAchievementC>();
  for (int s = 0; s < 25; ++s) EXPECT_EQ(c->achievement[s], 0) << s;
  EXPECT_EQ(rg.keys(), (std::map<std::string, std::string>{{"M1L29/complete", "1"}}));
}

TEST(SkipRecord, StoresCompleteOnlyAndKeepsEveryStar) {
  RecordGame rg({"M3L4"}, "[M3L4]\nm3l4b=1\n");
  rg.enter("M3L4");
  tarnel::Globals& g = rg.g();
  g.mission1 = 0;
  g.mission2 = 1;
  g.mission3 = 0;
  g.deaths = 2;
  g.items = 3;  // a skip judges nothing, however the run stood
  rg.skip(3);
  EXPECT_EQ(g.mission1, 0);
  EXPECT_EQ(g.mission2, 1);
  EXPECT_EQ(g.mission3, 0);
  EXPECT_EQ(rg.keys(),
            (std::map<std::string, std::string>{{"M3L4/m3l4b", "1"}, {"M3L4/complete", "1"}}));
  rg.skip(3);
  EXPECT_EQ(rg.keys().size(), 2u);
}

TEST(SkipRecord, SkippingLevel30GrantsTheWorldAchievementOnce) {
  RecordGame rg({"M2L30"});
  rg.enter("M2L30");
  mtest::run(rg.h, [&] { tarnel::scrptSkipLevelM2(*rg.h.first<mtest::tstHost>()); });
  EXPECT_EQ(rg.h.first<tarnel::objAchievementC>()->achievement[1], 1);
  EXPECT_EQ(rg.h.room().count<tarnel::objAchievementNot>(), 1);
  EXPECT_EQ(rg.h.room().count<tarnel::objAch2>(), 1);
  EXPECT_EQ(rg.keys(), (std::map<std::string, std::string>{{"Achievements/achievement1", "1"},
                                                           {"M2L30/complete", "1"}}));
  rg.h.step(60);
  rg.skip(2);
  EXPECT_EQ(rg.h.room().count<tarnel::objAchievementNot>(), 0);
}

TEST(SkipRecord, WithoutTheControllerTheFileDecidesTheWorldAchievement) {
  Harness h;
  h.addRoom("M1L30", mtest::hostRoom());
  mtest::spit(h.dataDir + "/tarnel.ini", "[Achievements]\nachievement0=1\n");
  h.start("M1L30");
  mtest::run(h, [&] { tarnel::scrptSkipLevelM1(*h.first<mtest::tstHost>()); });
  EXPECT_EQ(h.room().count<tarnel::objAchievementNot>(), 0) << "already granted in the file";
  Harness fresh;
  fresh.addRoom("M1L30", mtest::hostRoom());
  fresh.start("M1L30");
  mtest::run(fresh, [&] { tarnel::scrptSkipLevelM1(*fresh.first<mtest::tstHost>()); });
  EXPECT_EQ(fresh.room().count<tarnel::objAchievementNot>(), 1);
  EXPECT_EQ(mtest::stored(fresh.dataDir, "Achievements", "achievement0"), 1);
}
