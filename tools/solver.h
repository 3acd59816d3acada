#pragma once
// A designer's solver: searches the game's own simulation for touches that finish a level
// with a goal (all three gems; within the jumps or time budget; without a gem), and, when
// asked, keeps searching for the route with the fewest jumps or the shortest time.
//
// The search runs over game states. A state is the whole game between two frames; its
// children are a press held for k frames then let go, a wait, or a press that goes on
// (a climb up a tall chimney), which lets go later. States that play on alike are
// searched once. The search heads for the gems and the exit along a
// distance field over the room's open cells, so a route that first leads away from its
// target (a turn at a far wall, a climb before a descent) is found without hints.
//
// It is deterministic: for a given room, goal, seed and limits it finds the same route on
// any number of threads (the states of a round are expanded together and merged in order).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/tmx.h"
#include "tools/replay.h"

namespace tools {

enum class Goal { Gems, Budget, NoGems };
// What --best keeps searching for once a route is found.
enum class Best { None, Jumps, Time };

// What the solver needs to know of the game after a frame.
struct Probe {
  bool heroAlive = false;
  bool dead = false;      // the hero died in this attempt
  bool finished = false;  // the level's finish was reached
  bool frozen = false;    // the level is frozen (before the start's thaw)
  int gems = 0;
  bool overBudget = false;  // jumps or time already below the budget
  bool timeBudget = false;  // the level's budget counts time, not jumps
  double budgetLeft = 0;    // jumps or ticks still left of the budget
  double jumps = 0;         // the level's jumps counter (it counts down with every jump)
  double heroX = 0, heroY = 0;
  double heroDir = 1;  // 1 running right, -1 left
  // Where the solver should head next: the remaining gems (for the gems goal), then
  // the exit.
  std::vector<std::pair<double, double>> gemsLeft;
  std::pair<double, double> exit{0, 0};
};

// The room as the distance field sees it: what never moves and cannot be passed.
struct RoomMap {
  double width = 0, height = 0;
  std::vector<engine::Box> solids;   // fixed walls, floors and ceilings
  std::vector<engine::Box> hazards;  // fixed hazards (spikes): never a way through
  double heroHalfWidth = 10, heroHalfHeight = 20;
};

struct SolverHooks {
  ReplayHooks replay;  // enter, outcome, extra state
  std::function<Probe(engine::Game&)> probe;
  // A hash of everything that decides how play goes on from here, leaving out the jumps
  // and time counters (the search compares those itself) and what is only drawn.
  std::function<uint64_t(engine::Game&)> stateKey;
  std::function<RoomMap(engine::Game&)> roomMap;
  // Adds rooms to the game's own before the search (a test's fixture room).
  std::function<void(engine::RoomLibrary&)> addRooms;
  // Touches every attempt starts with (a tap that dismisses a tutorial card).
  std::function<std::vector<TouchEvent>(const std::string& room)> opening;
  // Where the solver's own touches land on the 1280 × 720 display: below the middle,
  // clear of the bar's buttons.
  std::pair<double, double> pressAt{640, 560};
};

// Reports of a long search, about every few seconds, and of every better route --best finds.
struct SolverProgress {
  double seconds = 0;
  long simulations = 0, expanded = 0, open = 0;
  double closest = 0;                 // the least distance left along the room seen so far
  double closestX = 0, closestY = 0;  // where the hero was then
  int gems = 0;                       // the most gems held by a state seen so far
  bool improved = false;              // a (better) route was just found
  long routeJumps = 0, routeFrames = 0;
};

struct SolverLimits {
  int beam = 64;                  // states expanded together in each round
  int maxJumps = 250;             // routes with more jumps are not searched
  long maxFrames = 3000;          // nor routes longer than this
  int window = 48;                // longest wait between touches the search tries in one step
  long maxSimulations = 2000000;  // children played, in all
  double seconds = 0;  // a wall-clock limit as well (0: none); where it stops then varies
  Best best = Best::None;
  int threads = 0;    // 0: one per core
  uint64_t seed = 1;  // the game's random seed, recorded in the replay
  std::function<void(const SolverProgress&)> progress;
  // Places to pass, in order, before heading for the gems or the exit: a designer's hint
  // where the field alone does not show the way. A waypoint counts as passed when the
  // hero comes within 24 units of it: a hero standing in the cell (or on a switch there)
  // does, one jumping over it does not.
  std::vector<std::pair<double, double>> via;
};

struct SolveResult {
  bool found = false;
  Replay replay;  // when found: touches and frames, ready to record
  long simulations = 0;
  long expanded = 0;
  long jumps = 0;           // of the route found
  long finishFrame = 0;     // the frame in which the level finished
  long ticks = 0;           // of the time budget, spent by then
  bool exhausted = false;   // every state within the limits was searched
  double budget = 0;        // the level's jumps or time budget at its start
  bool timeBudget = false;  // ... counted in ticks of 30 frames rather than jumps
  std::string why;          // when not found
  // When not found: the touches to the state that came closest, to watch where it sticks.
  Replay closest;
};

SolveResult solve(const std::string& room, Goal goal, const SolverHooks& hooks,
                  const SolverLimits& limits = {});

}  // namespace tools
