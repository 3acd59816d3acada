// The reach check on small level rooms: it proves the fastest finish and the fewest
// jumps, tells a gem no touches can take, and finds a dead end where the hero is caught
// alive, but not where it can still die.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/hero.h"
#include "engine/assets.h"
#include "tests/harness.h"
#include "tools/game_hooks.h"

namespace {

using testing_support::MapBuilder;

// '#' block, 'X' a deadly block, '@' the hero standing in its cell, 'E' the exit light on
// the floor of its cell, 'G' a gem in the middle of its cell.
std::string levelMap(std::vector<std::string> rows) {
  std::vector<std::tuple<std::string, double, double>> objects;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const double x = c * 32.0 + 16, floor = (r + 1) * 32.0;
      if (rows[r][c] == '@') objects.push_back({"objPlayerM1", x, floor - 22});
      if (rows[r][c] == 'E') objects.push_back({"objLightR", x, floor - 16});
      if (rows[r][c] == 'G') objects.push_back({"objGem", x, floor - 16});
      if (rows[r][c] != '#' && rows[r][c] != 'X') rows[r][c] = '.';
    }
  }
  MapBuilder m(rows);
  m.legend('#', "obj_block", "sprtBlockM1").legend('X', "objBad", "sprtBlockM1");
  for (const auto& [kind, x, y] : objects) m.object(kind, x, y);
  return m.str();
}

tools::ReachResult explore(const std::vector<std::string>& rows, long maxStates = 400000,
                           bool jumpsFirst = false) {
  tools::ReachLimits limits;
  limits.threads = 2;
  limits.maxStates = maxStates;
  limits.jumpsFirst = jumpsFirst;
  limits.roomMap = levelMap(rows);
  const std::string data = testing_support::tempDir("reach");
  // A level without a card, so that the search starts at the thaw.
  tools::ReachResult r = tools::explore("M1L6", tools::levelReachHooks(data), limits);
  std::filesystem::remove_all(data);
  return r;
}

// Two low storeys: the hero starts on the upper one and drops to the exit below through
// a hole in the floor; the gem hangs over the hole, a hop up.
const std::vector<std::string> kTwoStoreys = {
    "##############",  //
    "#.....G......#",  //
    "#............#",  //
    "#.@..........#",  //
    "######..######",  //
    "#............#",  //
    "#............#",  //
    "#..........E.#",  //
    "##############",
};

TEST(Reach, ProvesTheFastestFinishTheFewestJumpsAndWhichGemsCanBeTaken) {
  const tools::ReachResult r = explore(kTwoStoreys);
  EXPECT_TRUE(r.exact && r.complete) << r.why;
  ASSERT_TRUE(r.fastest && r.fewest && r.fastestGems && r.fewestGems);
  EXPECT_EQ(*r.fewest, 0) << "running off the edge needs no jump";
  EXPECT_EQ(*r.fewestGems, 1) << "the gem over the hole needs one jump";
  EXPECT_GT(*r.fastestGems, *r.fastest) << "the hop for the gem costs time";
  ASSERT_EQ(r.gemReachable.size(), 1u);
  EXPECT_TRUE(r.gemReachable[0]);
  EXPECT_TRUE(r.deadEnds.empty());
  const std::string line = tools::reachReport(r, true, 5);
  EXPECT_NE(
      line.find(
          "M1L6 budget=jumps limit=5 min=0 min-gems=1 dead-ends=0 unreachable-gems=0 exact=yes"),
      std::string::npos)
      << line;
}

// The hero starts running right, away from the exit; the gem hangs by the right wall a
// held jump up: it turns there and runs back past its start.
const std::vector<std::string> kTurnBack = {
    "##############",  //
    "#...........G#",  //
    "#............#",  //
    "#.E....@.....#",  //
    "##############",
};

// The minimums are searched cheapest first, before the rest of the states (the time
// searches looking ahead by the way across still to run): a search cut short once they
// are found proves the same figures as a search of every state, and one cut shorter
// still gives bounds that hold.
TEST(Reach, ASearchCutShortProvesWhatItReachedAndBoundsTheRest) {
  struct Goal {
    const char* name;
    std::optional<long> tools::ReachResult::*best;
    tools::ReachBound tools::ReachResult::*bound;
  };
  const Goal goals[] = {
      {"fastest", &tools::ReachResult::fastest, &tools::ReachResult::fastestBound},
      {"fastest with the gem", &tools::ReachResult::fastestGems,
       &tools::ReachResult::fastestGemsBound},
      {"fewest jumps", &tools::ReachResult::fewest, &tools::ReachResult::fewestBound},
      {"fewest jumps with the gem", &tools::ReachResult::fewestGems,
       &tools::ReachResult::fewestGemsBound}};
  // The look-ahead matters to the time searches: the room where the hero turns back is
  // searched time first only.
  for (const auto& [name, rows, orders] :
       {std::make_tuple("two storeys", kTwoStoreys, std::vector<bool>{false, true}),
        std::make_tuple("turn back", kTurnBack, std::vector<bool>{false})}) {
    const tools::ReachResult full = explore(rows);
    ASSERT_TRUE(full.complete && full.exact) << name;
    ASSERT_LT(full.minimumStates, full.states)
        << name << ": the minimums need only part of the states";
    // Either search first, cut short halfway through it, once it has ended, once both have.
    for (const bool jumpsFirst : orders) {
      const tools::ReachResult order = explore(rows, 400000, jumpsFirst);
      const long first = jumpsFirst ? order.fewestStates : order.fastestStates;
      for (const long cut : {first / 2, first, order.minimumStates}) {
        const tools::ReachResult r = explore(rows, cut, jumpsFirst);
        const std::string where = std::string(name) +
                                  (jumpsFirst ? ", jumps first" : ", time first") + ", cut at " +
                                  std::to_string(cut) + " states";
        EXPECT_FALSE(r.complete) << where;
        for (const Goal& g : goals) {
          const long truth = *(full.*g.best);
          const tools::ReachBound& b = r.*g.bound;
          if (b.proven) {
            EXPECT_EQ(r.*g.best, truth) << g.name << ", " << where;
          } else {
            EXPECT_LE(b.atLeast, truth) << g.name << ", " << where;
            if (r.*g.best) {
              EXPECT_GE(*(r.*g.best), truth)
                  << g.name << ", " << where << ": a route found is real";
            }
          }
        }
        const bool firstDone = jumpsFirst ? r.fewestBound.proven && r.fewestGemsBound.proven
                                          : r.fastestBound.proven && r.fastestGemsBound.proven;
        EXPECT_EQ(firstDone, cut >= first) << where;
        EXPECT_EQ(r.exact, cut >= order.minimumStates) << where;
      }
    }
  }
}

// A look-ahead that takes the hero for slower than it runs would cut off the fastest
// routes: the search sees the hero outrun it and proves no time figure.
TEST(Reach, ALookAheadTheHeroOutrunsProvesNoTime) {
  tools::ReachLimits limits;
  limits.threads = 2;
  limits.roomMap = levelMap(kTurnBack);
  limits.maxStates = explore(kTurnBack).fastestStates;  // the time searches end, the rest does not
  const std::string data = testing_support::tempDir("reach");
  tools::ReachHooks hooks = tools::levelReachHooks(data);
  const tools::ReachResult honest = tools::explore("M1L6", hooks, limits);
  hooks.topSpeed = [](engine::Game&) { return 2.0; };
  const tools::ReachResult fooled = tools::explore("M1L6", hooks, limits);
  std::filesystem::remove_all(data);
  ASSERT_FALSE(honest.complete);
  EXPECT_TRUE(honest.fastestBound.proven && honest.fastestGemsBound.proven);
  EXPECT_FALSE(fooled.fastestBound.proven || fooled.fastestGemsBound.proven);
  EXPECT_EQ(fooled.fastestBound.atLeast, 0);
  EXPECT_NE(fooled.why.find("faster"), std::string::npos) << fooled.why;
}

TEST(Reach, FindsADeadEndWhereTheHeroIsCaughtAliveButNotWhereItCanStillDie) {
  // The hole drops the hero into a pen; a wall it cannot jump parts it from the exit and
  // the gem. With a deadly ceiling over the pen the hero can still die: no dead end.
  const std::vector<std::string> pen = {
      "##############",  //
      "#............#",  //
      "#............#",  //
      "#.@..........#",  //
      "#####..#######",  //
      "#.......##...#",  //
      "#.......##.G.#",  //
      "#.......##.E.#",  //
      "##############",
  };
  std::vector<std::string> deadlyCeiling = pen;
  deadlyCeiling[4] = "#XXXX..#######";
  const tools::ReachResult caught = explore(pen);
  EXPECT_TRUE(caught.exact && caught.complete) << caught.why;
  EXPECT_FALSE(caught.fastest);
  ASSERT_EQ(caught.deadEnds.size(), 1u);
  const tools::ReachDeadEnd& d = caught.deadEnds[0];
  // No state escapes: the dead end holds the start and the pen below.
  EXPECT_EQ(d.firstFrame, 0);
  EXPECT_EQ(d.states, caught.states);
  EXPECT_GT(d.bottom, 5 * 32);
  ASSERT_EQ(caught.gemReachable.size(), 1u);
  EXPECT_FALSE(caught.gemReachable[0]);
  const std::string line = tools::reachReport(caught, false, 20);
  EXPECT_NE(line.find("min=none min-gems=none dead-ends=1 unreachable-gems=1 exact=yes"),
            std::string::npos)
      << line;

  const tools::ReachResult canDie = explore(deadlyCeiling);
  EXPECT_TRUE(canDie.exact) << canDie.why;
  EXPECT_TRUE(canDie.deadEnds.empty());
}

// Level 22 as it was: the hero landing on the second storey runs back from a crate and,
// once the power is back, paces between the crate and the wall. From there the exit is
// lost, but the hero can still jump the crate into the live barrier: a loop, not a dead
// end. The level now has no crate there.
TEST(Reach, OnLevel22TheHeroTurnedBackByTheCrateCanOnlyDie) {
  // The replay's touches down to the landing on the second storey, then none.
  std::vector<tools::TouchEvent> lead = {
      {47, true, std::make_pair(640.0, 560.0)},  {107, false, {}},
      {144, true, std::make_pair(640.0, 560.0)}, {224, false, {}},
      {267, true, std::make_pair(640.0, 560.0)}, {330, false, {}}};
  tools::ReachLimits limits;
  limits.threads = 2;
  limits.maxStates = 400000;
  limits.lead = lead;
  limits.leadFrames = 700;
  std::ifstream in(std::string(TARNEL_FIXTURES_DIR) + "/reach/M1L22-crate.tmx", std::ios::binary);
  std::stringstream map;
  map << in.rdbuf();
  limits.roomMap = map.str();
  const std::string data = testing_support::tempDir("reach");
  const tools::ReachResult was = tools::explore("M1L22", tools::levelReachHooks(data), limits);
  EXPECT_TRUE(was.exact) << was.why;
  EXPECT_FALSE(was.fastest) << "the exit is out of reach once the power is back";
  EXPECT_TRUE(was.deadEnds.empty()) << "the live barrier is still in reach";

  // The same touches on the level as it ships: no crate turns the hero back, so it is
  // not caught pacing at the storey's right end.
  tools::Replay r;
  r.room = "M1L22";
  r.frames = 700;
  r.touches = lead;
  auto caughtRight = [&](const std::string* roomMap) {
    engine::Assets assets;
    assets.load(TARNEL_ASSETS_DIR);
    if (roomMap) assets.rooms.addText("M1L22", *roomMap);
    engine::headless::Backend backend;
    backend.graphics.keep = false;
    engine::Game game(backend.get(), assets.sprites, assets.rooms);
    game.drawEnabled = false;
    tools::play(r, game, backend, tools::levelReplayHooks(data), true);
    const auto* hero = game.room().first<tarnel::objPlayer>();
    const bool caught = hero && hero->x > 38 * 32 && hero->y > 8 * 32 && hero->y < 15 * 32;
    engine::Game::setCurrent(nullptr);
    return caught;
  };
  const std::string oldMap = map.str();
  EXPECT_TRUE(caughtRight(&oldMap));
  EXPECT_FALSE(caughtRight(nullptr));
  std::filesystem::remove_all(data);
}

TEST(Reach, TheSummaryLineReadsBack) {
  const auto s = tools::parseReachSummary(
      "M2L3 budget=time limit=40 min=12 min-gems=none dead-ends=0 unreachable-gems=1 exact=no");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->room, "M2L3");
  EXPECT_EQ(s->budget, "time");
  EXPECT_EQ(s->limit, 40);
  EXPECT_EQ(s->min, 12);
  EXPECT_FALSE(s->minGems);
  EXPECT_EQ(s->unreachableGems, 1);
  EXPECT_FALSE(s->exact);
  for (const char* bad :
       {"M2L3 budget=time limit=40",
        "M2L3 budget=space limit=40 min=1 min-gems=1 dead-ends=0 unreachable-gems=0 exact=yes",
        "M2L3 budget=time limit=40 min=x min-gems=1 dead-ends=0 unreachable-gems=0 exact=yes"})
    EXPECT_FALSE(tools::parseReachSummary(bad)) << bad;
}

}  // namespace
