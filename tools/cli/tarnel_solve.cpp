// tarnel-solve: searches the level's own simulation for a replay that finishes it with a
// goal, and writes it, recorded, to assets/replays/ROOM-GOAL.replay (or --out FILE).
//   tarnel-solve ROOM --goal gems|budget|nogems [--best jumps|time] [--out FILE]
//                [--threads N] [--seconds S] [--sims N] [--frames N] [--jumps N]
//                [--beam N] [--seed N] [--quiet] [--closest FILE] [--via X,Y ...]
// --best keeps searching once a route is found, for the fewest jumps or the shortest time,
// until the limits (--sims, --seconds) or the search runs out, and prints each better one.
// --via names room places to pass first, in order: a hint, seldom needed. --closest FILE
// writes, when no route is found, the touches to the state that came closest (play it
// with tarnel --replay FILE to see where the search sticks).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tools/game_hooks.h"
#include "tools/scratch.h"

namespace {

const char* kUsage =
    "usage: tarnel-solve ROOM --goal gems|budget|nogems [--best jumps|time] [--out FILE]\n"
    "                    [--threads N] [--seconds S] [--sims N] [--frames N] [--jumps N]\n"
    "                    [--beam N] [--seed N] [--quiet] [--closest FILE] [--via X,Y ...]\n";

}  // namespace

int main(int argc, char** argv) {
  std::string room, goalName = "gems", bestName, out, closest;
  bool quiet = false;
  tools::SolverLimits limits;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--goal")
      goalName = next();
    else if (a == "--best")
      bestName = next();
    else if (a == "--out")
      out = next();
    else if (a == "--beam")
      limits.beam = std::max(1, std::atoi(next().c_str()));
    else if (a == "--jumps")
      limits.maxJumps = std::max(1, std::atoi(next().c_str()));
    else if (a == "--threads")
      limits.threads = std::max(1, std::atoi(next().c_str()));
    else if (a == "--seconds")
      limits.seconds = std::max(0.0, std::atof(next().c_str()));
    else if (a == "--seed")
      limits.seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--quiet")
      quiet = true;
    else if (a == "--closest")
      closest = next();
    else if (a == "--via") {
      double x = 0, y = 0;
      if (std::sscanf(next().c_str(), "%lf,%lf", &x, &y) == 2) limits.via.push_back({x, y});
    } else if (a == "--sims")
      limits.maxSimulations = std::max(1L, std::atol(next().c_str()));
    else if (a == "--frames")
      limits.maxFrames = std::max(1L, std::atol(next().c_str()));
    else if (a == "--help" || a == "-h") {
      std::printf("%s", kUsage);
      return 0;
    } else if (room.empty())
      room = a;
    else {
      std::fprintf(stderr, "tarnel-solve: unexpected %s\n", a.c_str());
      return 2;
    }
  }
  tools::Goal goal;
  if (goalName == "gems")
    goal = tools::Goal::Gems;
  else if (goalName == "budget")
    goal = tools::Goal::Budget;
  else if (goalName == "nogems")
    goal = tools::Goal::NoGems;
  else {
    std::fprintf(stderr, "tarnel-solve: --goal is gems, budget or nogems\n");
    return 2;
  }
  if (bestName == "jumps")
    limits.best = tools::Best::Jumps;
  else if (bestName == "time")
    limits.best = tools::Best::Time;
  else if (!bestName.empty()) {
    std::fprintf(stderr, "tarnel-solve: --best is jumps or time\n");
    return 2;
  }
  if (room.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const int threads = limits.threads > 0
                          ? limits.threads
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (!quiet)
    std::fprintf(stderr, "tarnel-solve: %s, goal %s%s%s, %d threads\n", room.c_str(),
                 goalName.c_str(), bestName.empty() ? "" : ", best ", bestName.c_str(), threads);
  limits.progress = [&](const tools::SolverProgress& p) {
    if (p.improved) {
      std::fprintf(stderr,
                   "  %6.1f s: a route of %ld jumps, finishing in frame %ld (%.1f s of play)\n",
                   p.seconds, p.routeJumps, p.routeFrames, p.routeFrames / 30.0);
    } else if (!quiet) {
      std::fprintf(stderr,
                   "  %6.1f s: %ld simulations, %ld states expanded, %ld open; closest %.0f to go, "
                   "at %.0f,%.0f; %d gems\n",
                   p.seconds, p.simulations, p.expanded, p.open, p.closest, p.closestX, p.closestY,
                   p.gems);
    }
  };
  // Each thread's games keep their progress in a folder of their own under the scratch
  // root; folders that ended searches left behind go first, this search's own at the end.
  const std::string scratch = tools::scratchRoot("tarnel-solve");
  tools::tidyScratch(scratch, false);
  struct Tidy {
    const std::string& root;
    ~Tidy() { tools::tidyScratch(root, true); }
  } tidy{scratch};
  tools::SolveResult r = tools::solve(room, goal, tools::levelSolverHooks(scratch), limits);
  if (!r.found) {
    std::fprintf(stderr, "tarnel-solve: %s: %s (%ld simulations)\n", room.c_str(), r.why.c_str(),
                 r.simulations);
    if (!closest.empty()) {
      std::ofstream(closest, std::ios::binary) << r.closest.serialize();
      std::fprintf(stderr, "tarnel-solve: the closest state's touches are in %s\n",
                   closest.c_str());
    }
    return 1;
  }
  if (out.empty())
    out = std::string(TARNEL_ASSETS_DIR) + "/replays/" + room + "-" + goalName + ".replay";
  std::filesystem::create_directories(std::filesystem::path(out).parent_path());
  // What the replay proves: the finish, the gems it took, and the stars it earned.
  r.replay.expect = {{"complete", 0}, {"items", 0}, {"stars", 0},
                     {"star1", 0},    {"star2", 0}, {"star3", 0}};
  std::ofstream(out, std::ios::binary) << r.replay.serialize();
  std::string report;
  // Recording fills in the outcome and the checksums from a real playthrough.
  tools::checkReplayFile(out, tools::ReplayMode::Accept, report);
  if (limits.best != tools::Best::None) {
    // Against the budget as the level counts it: jumps, or the ticks of 30 frames it
    // took from the thaw.
    const std::string spent =
        r.timeBudget ? std::to_string(r.ticks) + " ticks" : std::to_string(r.jumps) + " jumps";
    std::printf("%s: %s: %ld jumps, finishing in frame %ld: %s of a budget of %.0f%s\n",
                room.c_str(),
                limits.best == tools::Best::Jumps ? "fewest jumps found" : "shortest time found",
                r.jumps, r.finishFrame, spent.c_str(), r.budget,
                r.exhausted ? " (every state within the limits searched)"
                            : " (the best within the limits)");
  }
  std::printf(
      "%s: found in %ld simulations, %zu touches, %ld jumps, finishing in frame %ld; wrote %s\n",
      room.c_str(), r.simulations, r.replay.touches.size() / 2, r.jumps, r.finishFrame,
      out.c_str());
  return 0;
}
