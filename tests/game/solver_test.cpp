// The solver: each goal on the game's first level gives a replay that reaches it when
// played back as a player would; a route that first leads away from its target is found
// without hints; --best does at least as well as a shipped replay; and what it finds does
// not depend on the number of threads; a waypoint pulls the route through its place; a
// rope wall that the monkey pulls away is no wall to the route.
#include "tools/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/hero.h"
#include "engine/assets.h"
#include "tests/harness.h"
#include "tools/game_hooks.h"
#include "tools/route_field.h"
#include "tools/sandbox.h"
#include "tools/scratch.h"

namespace {

// The searches keep each worker's progress file in a scratch folder of this run; the
// folders of this run and of runs that have ended are removed, so suites run again and
// again do not fill the shared memory they live in.
class SolverScratch : public ::testing::Environment {
 public:
  void SetUp() override { tools::tidyScratch(tools::scratchRoot("tarnel-solver-test"), false); }
  void TearDown() override { tools::tidyScratch(tools::scratchRoot("tarnel-solver-test"), true); }
};
[[maybe_unused]] ::testing::Environment* const kSolverScratch =
    ::testing::AddGlobalTestEnvironment(new SolverScratch);

struct Played {
  std::map<std::string, double> outcome;
  double closest = std::numeric_limits<double>::infinity();  // to `near`
  double rightmost = 0;
};

// Plays a solved replay from a fresh entry and reports its outcome, and how close the
// hero came to `near`.
Played playBack(const tools::Replay& r, std::pair<double, double> near = {0, 0},
                const std::function<void(engine::RoomLibrary&)>& addRooms = {}) {
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  if (addRooms) addRooms(assets.rooms);
  engine::headless::Backend backend;
  backend.graphics.keep = false;
  engine::Game game(backend.get(), assets.sprites, assets.rooms);
  game.drawEnabled = false;
  tools::ReplayHooks hooks = tools::levelReplayHooks(testing_support::tempDir("solver-play"));
  Played out;
  hooks.done = [&](engine::Game& g) {
    if (auto* hero = g.room().first<tarnel::objPlayer>()) {
      out.closest = std::min(out.closest, std::hypot(hero->x - near.first, hero->y - near.second));
      out.rightmost = std::max(out.rightmost, hero->x.value());
    }
    return false;
  };
  tools::play(r, game, backend, hooks, true);
  out.outcome = hooks.outcome(game);
  if (engine::Game::currentOrNull() == &game) engine::Game::setCurrent(nullptr);
  return out;
}

tools::SolveResult solveFirstLevel(tools::Goal goal, const tools::SolverLimits& limits = {}) {
  return tools::solve("M1L1", goal,
                      tools::levelSolverHooks(tools::scratchRoot("tarnel-solver-test")), limits);
}

// The jumps a shipped replay makes: its level's budget less what it leaves.
double jumpsOf(const tools::Replay& r, double budget) {
  return budget - playBack(r).outcome.at("jumps");
}

tools::Replay shipped(const std::string& name) {
  std::ifstream in(std::string(TARNEL_ASSETS_DIR) + "/replays/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto r = tools::Replay::parse(ss.str(), error);
  EXPECT_TRUE(r) << error;
  return r.value_or(tools::Replay{});
}

// The exit is on a ledge above the start, and the only way up is at the far end of the
// room: onto a crate there, up a platform, and back along the upper floor. Heading for the
// exit as the crow flies only ever jumps against the ceiling.
const char* kWalkAwayRoom = "fixture_walkaway";
void addWalkAwayRoom(engine::RoomLibrary& rooms) {
  testing_support::MapBuilder map({
      "##############################",
      "#............................#",
      "#............................#",
      "#............................#",
      "#............................#",
      "#............................#",
      "#............................#",
      "#............................#",
      "#............................#",
      "######################.......#",
      "#............................#",
      "#......................##....#",
      "#............................#",
      "#.........................####",
      "#.........................####",
      "##############################",
  });
  map.legend('#', "obj_block", "sprtBlockM1")
      .object("objPlayerM1", 112, 458)
      .object("objGem", 880, 380)
      .object("objGem", 768, 316)
      .object("objGem", 400, 256)
      .object("objLightR", 80, 272);
  rooms.addText(kWalkAwayRoom, map.str());
}

// A chimney between two wall-jump walls, ten wall jumps tall, with the exit on a ledge
// beside its top: one touch must stay down the whole climb, longer than any single
// press the solver tries.
const char* kChimneyRoom = "fixture_chimney";
void addChimneyRoom(engine::RoomLibrary& rooms) {
  std::vector<std::string> rows = {"#############"};
  for (int r = 1; r <= 5; ++r) rows.push_back("W...........#");
  for (int r = 6; r <= 30; ++r) rows.push_back("W...W########");
  rows.push_back("#############");
  testing_support::MapBuilder map(rows);
  map.legend('#', "obj_block", "sprtBlockM1")
      .legend('W', "objWallJump", "sprtBlockM1")
      .object("objPlayerM1", 80, 970)
      .object("objGem", 200, 170)
      .object("objGem", 240, 170)
      .object("objGem", 280, 170)
      .object("objLightR", 336, 176);
  rooms.addText(kChimneyRoom, map.str());
}

// The monkey holds the rope wall between the start and everything else: the hero runs
// into it, the wall lets go, and the gems and the exit lie beyond.
const char* kRopeRoom = "M4L50";
void addRopeRoom(engine::RoomLibrary& rooms) {
  testing_support::MapBuilder map({
      "##################",
      "#................#",
      "#................#",
      "#................#",
      "#................#",
      "##################",
  });
  map.legend('#', "obj_block", "sprtBlockM4").object("objPlayerM4", 80, 138);
  map.object("objMonkey", 208, 138);
  for (int y = 32; y < 160; y += 32) map.object("objCordaBlock", 320, y);
  map.object("objGem", 400, 144)
      .object("objGem", 432, 144)
      .object("objGem", 464, 144)
      .object("objLightR", 512, 144);
  rooms.addText(kRopeRoom, map.str());
}

// The longest the touch stays down in a replay, in frames.
long longestHold(const tools::Replay& r) {
  long longest = 0, down = 0;
  for (const tools::TouchEvent& t : r.touches) {
    if (t.down)
      down = t.frame;
    else
      longest = std::max(longest, t.frame - down);
  }
  return longest;
}

// Solves a fixture room for all its gems and plays the route back.
struct SolvedFixture {
  tools::SolveResult result;
  Played played;
};
SolvedFixture solveFixture(const char* room, void (*addRoom)(engine::RoomLibrary&)) {
  tools::SolverHooks hooks = tools::levelSolverHooks(tools::scratchRoot("tarnel-solver-test"));
  hooks.addRooms = addRoom;
  SolvedFixture f;
  f.result = tools::solve(room, tools::Goal::Gems, hooks);
  if (f.result.found) f.played = playBack(f.result.replay, {0, 0}, addRoom);
  return f;
}

}  // namespace

TEST(Solver, EachGoalOnTheFirstLevelGivesAReplayThatReachesIt) {
  struct Case {
    tools::Goal goal;
    const char* name;
    double items;
  };
  for (const Case& c :
       {Case{tools::Goal::Gems, "gems", 3}, Case{tools::Goal::NoGems, "nogems", 0}}) {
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

TEST(Solver, FindsARouteThatFirstLeadsAwayFromTheExit) {
  const SolvedFixture f = solveFixture(kWalkAwayRoom, addWalkAwayRoom);
  ASSERT_TRUE(f.result.found) << f.result.why;
  EXPECT_EQ(f.played.outcome.at("complete"), 1);
  EXPECT_EQ(f.played.outcome.at("items"), 3);
  // It went all the way to the crate at the far end first.
  EXPECT_GT(f.played.rightmost, 830);
}

TEST(Solver, ClimbsAChimneyOnOneTouchHeldAsLongAsItTakes) {
  const SolvedFixture f = solveFixture(kChimneyRoom, addChimneyRoom);
  ASSERT_TRUE(f.result.found) << f.result.why;
  EXPECT_EQ(f.played.outcome.at("complete"), 1);
  EXPECT_EQ(f.played.outcome.at("items"), 3);
  EXPECT_GT(longestHold(f.result.replay), 115);
}

TEST(Solver, TheRouteLeadsThroughTheRopeWallThatTheMonkeyPulls) {
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  addRopeRoom(assets.rooms);
  const tools::SolverHooks hooks =
      tools::levelSolverHooks(tools::scratchRoot("tarnel-solver-test"));
  tools::Sandbox box(assets, hooks, kRopeRoom, 1);
  box.enter({}, 1);
  const tools::RouteField toExit(hooks.roomMap(box.game()), {512, 144});
  // Counted as a wall, the rope wall would cut the start off from the exit.
  EXPECT_LT(toExit.at(80, 138), 500);
  const SolvedFixture f = solveFixture(kRopeRoom, addRopeRoom);
  ASSERT_TRUE(f.result.found) << f.result.why;
  EXPECT_EQ(f.played.outcome.at("items"), 3);
}

TEST(Solver, BestJumpsDoesNoWorseThanTheShippedReplay) {
  const tools::Replay known = shipped("M1L1-gems.replay");
  const double budget = 5;  // the first level's jumps budget
  const double knownJumps = jumpsOf(known, budget);
  tools::SolverLimits limits;
  limits.best = tools::Best::Jumps;
  limits.maxSimulations = 40000;
  const tools::SolveResult r = solveFirstLevel(tools::Goal::Gems, limits);
  ASSERT_TRUE(r.found) << r.why;
  const Played p = playBack(r.replay);
  EXPECT_EQ(p.outcome.at("complete"), 1);
  EXPECT_EQ(p.outcome.at("items"), 3);
  EXPECT_EQ(budget - p.outcome.at("jumps"), r.jumps);
  EXPECT_LE(r.jumps, knownJumps);
}

TEST(Solver, FindsTheSameRouteOnAnyNumberOfThreads) {
  auto touchesWith = [](int threads) {
    tools::SolverLimits limits;
    limits.threads = threads;
    limits.best = tools::Best::Time;
    limits.maxSimulations = 6000;
    const tools::SolveResult r = solveFirstLevel(tools::Goal::Gems, limits);
    EXPECT_TRUE(r.found) << r.why;
    return tools::Replay(r.replay).serialize();
  };
  const std::string one = touchesWith(1);
  EXPECT_EQ(one, touchesWith(3));
  EXPECT_EQ(one, touchesWith(1));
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
