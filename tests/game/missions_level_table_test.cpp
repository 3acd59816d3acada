// The level table against the summary the game's design gives of it, world by world.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "missions/level_table.h"
#include "missions/missions.h"

using tarnel::levelRow;
using tarnel::LevelRow;
using tarnel::MissionKind;

namespace {

// What one world's thirty rows must add up to. The numbers depend on each other: combs 1 and 2 are
// the jump levels, 3 and 4 the time levels, and combs 1 and 3 the no-gem levels. In world 1, with
// 5, 11, 2 and 12, that gives 16 jump levels, 14 time levels and 7 without gems.
struct WorldSummary {
  int world;
  std::vector<int> noGemLevels;
  // The deaths budget of the deaths levels, by level: {first level, last level, D}.
  std::vector<std::array<int, 3>> deathsBudgets;
  // The number of levels with a jump budget, then the smallest and largest budget among them; the
  // next line does the same for time.
  int jumpLevels, jumpMin, jumpMax;
  int timeLevels, timeMin, timeMax;
  // Entry i counts the levels whose comb is i + 1, and the four sum to 30.
  std::array<int, 4> combCounts;
};

// Levels outside the deaths ranges must be no-gem levels. World 2 leaves out level 15 and world 4
// leaves out 1, 2 and 16, and each of these is in its world's no-gem list.
const WorldSummary kSummary[] = {
    {1, {1, 7, 10, 13, 14, 20, 29}, {{1, 30, 3}}, 16, 5, 60, 14, 15, 55, {5, 11, 2, 12}},
    {2,
     {4, 6, 15, 21, 22, 23, 26},
     {{1, 14, 3}, {16, 30, 2}},
     15,
     0,
     90,
     15,
     20,
     152,
     {4, 11, 3, 12}},
    {3, {15, 21}, {{1, 30, 2}}, 15, 4, 82, 15, 32, 151, {2, 13, 0, 15}},
    {4,
     {1, 2, 4, 5, 10, 11, 14, 16, 18, 22, 24, 26},
     {{3, 15, 2}, {17, 30, 1}},
     17,
     15,
     180,
     13,
     10,
     148,
     {6, 11, 6, 7}},
};

}  // namespace

TEST(LevelTable, EveryWorldAgreesWithItsSummary) {
  for (const WorldSummary& s : kSummary) {
    SCOPED_TRACE("world " + std::to_string(s.world));
    std::vector<int> noGems;
    std::array<int, 4> combs{};
    std::vector<double> jumps, times;
    for (int n = 1; n <= 30; ++n) {
      const LevelRow* row = levelRow(s.world, n);
      ASSERT_NE(row, nullptr);
      // This has to stop the test, because the comb is used as an array index on the next line.
      ASSERT_TRUE(tarnel::validComb(row->comb)) << "level " << n;
      ++combs[row->comb - 1];
      if (row->missionA() == MissionKind::NoGems) {
        noGems.push_back(n);
        EXPECT_EQ(row->deaths, 0) << "a no-gem level has no deaths budget, level " << n;
      } else {
        // Stays at -1 when no range covers the level, so a deaths level missing from the summary
        // fails instead of passing unnoticed.
        double expected = -1;
        for (const auto& [first, last, d] : s.deathsBudgets)
          if (n >= first && n <= last) expected = d;
        EXPECT_EQ(row->deaths, expected) << "deaths budget of level " << n;
      }
      (row->missionB() == MissionKind::Jumps ? jumps : times).push_back(row->budget);
    }
    EXPECT_EQ(noGems, s.noGemLevels);
    EXPECT_EQ(combs, s.combCounts);
    // The sizes are asserted before the minimum and maximum are taken, since those dereference an
    // iterator that an empty list would leave at its end.
    ASSERT_EQ(static_cast<int>(jumps.size()), s.jumpLevels);
    ASSERT_EQ(static_cast<int>(times.size()), s.timeLevels);
    EXPECT_EQ(*std::min_element(jumps.begin(), jumps.end()), s.jumpMin);
    EXPECT_EQ(*std::max_element(jumps.begin(), jumps.end()), s.jumpMax);
    EXPECT_EQ(*std::min_element(times.begin(), times.end()), s.timeMin);
    EXPECT_EQ(*std::max_element(times.begin(), times.end()), s.timeMax);
  }
}

TEST(LevelTable, SpotRowsAndTheOneLevelWithoutJumps) {
  struct Spot {
    int world, level, comb;
    double deaths, budget;
  };
  const Spot spots[] = {
      {1, 1, 1, 0, 5},    {1, 30, 2, 3, 45},  {2, 1, 2, 3, 0},    {2, 16, 4, 2, 48},
      {2, 29, 4, 2, 152}, {2, 30, 2, 2, 35},  {3, 30, 4, 2, 151}, {4, 2, 3, 0, 10},
      {4, 17, 4, 1, 110}, {4, 27, 2, 1, 180}, {4, 30, 2, 1, 37},
  };
  for (const Spot& s : spots) {
    const LevelRow* row = levelRow(s.world, s.level);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->comb, s.comb) << "M" << s.world << "L" << s.level;
    EXPECT_EQ(row->deaths, s.deaths) << "M" << s.world << "L" << s.level;
    EXPECT_EQ(row->budget, s.budget) << "M" << s.world << "L" << s.level;
  }
  // The one match is M2L1, listed above with comb 2 and budget 0. It is also why world 2 has a
  // jump minimum of 0 in the summary. Time levels are left out by the kind test, so a zero there
  // would not be counted.
  int zeroJumps = 0;
  for (int w = 1; w <= 4; ++w)
    for (int n = 1; n <= 30; ++n)
      if (levelRow(w, n)->missionB() == MissionKind::Jumps && levelRow(w, n)->budget == 0)
        ++zeroJumps;
  EXPECT_EQ(zeroJumps, 1);
}

TEST(LevelTable, OnlyLevelsOfTheFourWorldsHaveRows) {
  // Level numbers start at 1, so 0 is refused just like 31, one past the last.
  for (auto [w, n] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 31}, {-1, -1}})
    EXPECT_EQ(levelRow(w, n), nullptr) << w << "," << n;
}

TEST(MissionLayout, EachCombNamesItsBarIconsAndPanelIconsLeftToRight) {
  struct Case {
    int comb;
    const char* bar[3];
    const char* panel[3];
  };
  // Odd combs begin with the no-gem mission and even ones with deaths. Combs 1 and 2 have jumps in
  // the middle, 3 and 4 have time, and the last column is the gems mission in all four.
  const Case cases[] = {
      {1,
       {"sprtNoDiamantes", "sprtSaltos", "sprtDiamantes"},
       {"objFinishClock2", "objFinishClock3", "objFinishClock1"}},
      {2,
       {"sprtMortes", "sprtSaltos", "sprtDiamantes"},
       {"objFinishClock4", "objFinishClock3", "objFinishClock1"}},
      {3,
       {"sprtNoDiamantes", "sprtRelogio", "sprtDiamantes"},
       {"objFinishClock2", "objFinishClock0", "objFinishClock1"}},
      {4,
       {"sprtMortes", "sprtRelogio", "sprtDiamantes"},
       {"objFinishClock4", "objFinishClock0", "objFinishClock1"}},
  };
  for (const Case& c : cases) {
    for (int col = 0; col < 3; ++col) {
      MissionKind kind;
      // The kind is filled in through the argument and has no value before that, so a failed
      // lookup must end the test before the icons are read.
      ASSERT_TRUE(tarnel::missionOfLayout(c.comb, col, kind));
      EXPECT_STREQ(tarnel::barIcon(kind), c.bar[col]) << "comb " << c.comb << " column " << col;
      EXPECT_STREQ(tarnel::finishIcon(kind), c.panel[col])
          << "comb " << c.comb << " column " << col;
    }
  }
  MissionKind kind;
  // The comb is passed as a double, so 2.5 must be refused rather than cut down to comb 2.
  for (double bad : {0.0, 5.0, 2.5, -1.0})
    EXPECT_FALSE(tarnel::missionOfLayout(bad, 0, kind)) << bad;
}

TEST(MissionTests, EachKindAtItsEdge) {
  using tarnel::Globals;
  struct Case {
    MissionKind kind;
    double deaths, items, jumps, time;
    bool met;
  };
  // The edges differ by kind. Deaths must be above zero, so 0 already fails, while jumps and time
  // still pass at 0 and fail at -1. Gems needs exactly 3 items, so 4 fails as well as 2, and the
  // no-gem mission needs exactly 0.
  const Case cases[] = {
      {MissionKind::Deaths, 1, 0, 0, 0, true},   {MissionKind::Deaths, 0, 0, 0, 0, false},
      {MissionKind::Deaths, -2, 0, 0, 0, false}, {MissionKind::Jumps, 0, 0, 0, 0, true},
      {MissionKind::Jumps, 0, 0, -1, 0, false},  {MissionKind::Time, 0, 0, 0, 0, true},
      {MissionKind::Time, 0, 0, 0, -1, false},   {MissionKind::Gems, 0, 3, 0, 0, true},
      {MissionKind::Gems, 0, 2, 0, 0, false},    {MissionKind::Gems, 0, 4, 0, 0, false},
      {MissionKind::NoGems, 0, 0, 0, 0, true},   {MissionKind::NoGems, 0, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    // A fresh set of globals for each case, handed straight to the test function, so no game has
    // to run and no value carries over from the case before.
    Globals g;
    g.deaths = c.deaths;
    g.items = c.items;
    g.jumps = c.jumps;
    g.time = c.time;
    EXPECT_EQ(tarnel::missionMet(c.kind, g), c.met)
        << static_cast<int>(c.kind) << " d" << c.deaths << " i" << c.items << " j" << c.jumps
        << " t" << c.time;
  }
}
