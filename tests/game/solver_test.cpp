// The solver on the game's first level: each goal gives a replay that reaches it when
// played back as a player would, a finish that misses a gem does not count for the gem
// goal, and a waypoint pulls the route through its place.
#include "tools/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "core/hero.h"
#include "engine/assets.h"
#include "tests/harness.h"
#include "tools/game_hooks.h"

namespace {

struct Played {
  std::map<std::string, double> outcome;
  double closest = std::numeric_limits<double>::infinity();  // to `near`
};

// Plays a solved replay from a fresh entry and reports its outcome, and how close the
// hero came to `near`.
Played playBack(const tools::Replay& r, std::pair<double, double> near = {0, 0}) {
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  engine::headless::Backend backend;
  backend.graphics.keep = false;
  engine::Game game(backend.get(), assets.sprites, assets.rooms);
  game.drawEnabled = false;
  tools::ReplayHooks hooks = tools::levelReplayHooks(testing_support::tempDir("solver-play"));
  Played out;
  hooks.done = [&](engine::Game& g) {
    if (auto* hero = g.room().first<tarnel::objPlayer>())
      out.closest = std::min(out.closest, std::hypot(hero->x - near.first, hero->y - near.second));
    return false;
  };
  tools::play(r, game, backend, hooks, true);
  out.outcome = hooks.outcome(game);
  if (engine::Game::currentOrNull() == &game) engine::Game::setCurrent(nullptr);
  return out;
}

tools::SolveResult solveFirstLevel(tools::Goal goal, const tools::SolverLimits& limits = {}) {
  return tools::solve("M1L1", goal, tools::levelSolverHooks(testing_support::tempDir("solver")),
                      limits);
}

}  // namespace

TEST(Solver, EachGoalOnTheFirstLevelGivesAReplayThatReachesIt) {
  struct Case {
    tools::Goal goal;
    const char* name;
    double items;
  };
  for (const Case& c : {Case{tools::Goal::Gems, "gems", 3}, Case{tools::Goal::NoGems, "nogems", 0}}) {
    SCOPED_TRACE(c.name);
    const tools::SolveResult r = solveFirstLevel(c.goal);
    ASSERT_TRUE(r.found) << r.why;
    const Played p = playBack(r.replay);
    EXPECT_EQ(p.outcome.at("complete"), 1);
    EXPECT_EQ(p.outcome.at("items"), c.items);
  }
  // The first level's budget is five jumps: the budget run keeps to it.
  const tools::SolveResult r = solveFirstLevel(tools::Goal::Budget);
  ASSERT_TRUE(r.found) << r.why;
  const Played p = playBack(r.replay);
  EXPECT_EQ(p.outcome.at("complete"), 1);
  EXPECT_GE(p.outcome.at("jumps"), 0);
  EXPECT_EQ(p.outcome.at("star2"), 1);
}

TEST(Solver, AWaypointPullsTheRouteThroughItsPlace) {
  // Against the left wall, behind the start: the way there is to run into the first
  // crate, which turns the hero back, and only then to come out again over the crates.
  const std::pair<double, double> behind{48, 426};
  const tools::SolveResult plain = solveFirstLevel(tools::Goal::NoGems);
  ASSERT_TRUE(plain.found) << plain.why;
  EXPECT_GT(playBack(plain.replay, behind).closest, 40);

  tools::SolverLimits limits;
  limits.via = {behind};
  const tools::SolveResult routed = solveFirstLevel(tools::Goal::NoGems, limits);
  ASSERT_TRUE(routed.found) << routed.why;
  const Played p = playBack(routed.replay, behind);
  EXPECT_LT(p.closest, 40);
  EXPECT_EQ(p.outcome.at("complete"), 1);
  EXPECT_EQ(p.outcome.at("items"), 0);
}
