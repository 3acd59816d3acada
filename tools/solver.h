#pragma once
// A designer's solver: searches touch timings on the deterministic simulation for a
// replay that finishes a level with a goal (all three gems; within the jumps or time
// budget; without a gem). Every candidate is played from the room's first frame, so what
// it finds is what a player's touches would do.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/replay.h"

namespace tools {

enum class Goal { Gems, Budget, NoGems };

// What the solver needs to know of the game after a frame.
struct Probe {
  bool heroAlive = false;
  bool dead = false;      // the hero died in this attempt
  bool finished = false;  // the level's finish was reached
  int gems = 0;
  bool overBudget = false;  // jumps or time already below the budget
  double budgetLeft = 0;    // jumps or ticks still left of the budget
  double heroX = 0, heroY = 0;
  // Where the solver should head next: the remaining gems (for the gems goal), then
  // the exit.
  std::vector<std::pair<double, double>> gemsLeft;
  std::pair<double, double> exit{0, 0};
};

struct SolverHooks {
  ReplayHooks replay;                        // enter, outcome, extra state
  std::function<Probe(engine::Game&)> probe;
  // Touches every attempt starts with (a tap that dismisses a tutorial card).
  std::function<std::vector<TouchEvent>(const std::string& room)> opening;
  // Where the solver's own touches land on the 1280 × 720 display: below the middle,
  // clear of the bar's buttons.
  std::pair<double, double> pressAt{640, 560};
};

struct SolverLimits {
  int beam = 40;          // candidates kept at each depth
  int maxJumps = 60;      // depth of the search
  long maxFrames = 3000;  // longest attempt
  int window = 48;        // frames after a landing in which the next press is tried
  long maxSimulations = 200000;
  // Places to pass, in order, before heading for the gems or the exit: a designer's hint
  // where the way to the goal first leads away from it (a climb, a turn at a far wall).
  // A waypoint counts as passed when the hero comes within 24 units of it: a hero standing
  // in the cell (or on a switch there) does, one jumping over it does not.
  std::vector<std::pair<double, double>> via;
};

struct SolveResult {
  bool found = false;
  Replay replay;          // when found: touches and frames, ready to record
  long simulations = 0;
  std::string why;        // when not found
};

SolveResult solve(const std::string& room, Goal goal, const SolverHooks& hooks,
                  const SolverLimits& limits = {});

}  // namespace tools
