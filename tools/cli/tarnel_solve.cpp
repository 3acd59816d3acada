// tarnel-solve: searches touch timings for a replay that finishes a level with a goal,
// and writes it, recorded, to assets/replays/ROOM-GOAL.replay (or --out FILE).
//   tarnel-solve ROOM --goal gems|budget|nogems [--out FILE] [--beam N] [--jumps N] [--sims N] [--frames N]
//                [--via X,Y ...]  (room places to pass first, in order)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/game_hooks.h"

int main(int argc, char** argv) {
  std::string room, goalName = "gems", out;
  tools::SolverLimits limits;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--goal") goalName = next();
    else if (a == "--out") out = next();
    else if (a == "--beam") limits.beam = std::max(1, std::atoi(next().c_str()));
    else if (a == "--jumps") limits.maxJumps = std::max(1, std::atoi(next().c_str()));
    else if (a == "--via") {
      double x = 0, y = 0;
      if (std::sscanf(next().c_str(), "%lf,%lf", &x, &y) == 2) limits.via.push_back({x, y});
    } else if (a == "--sims") limits.maxSimulations = std::max(1L, std::atol(next().c_str()));
    else if (a == "--frames") limits.maxFrames = std::max(1L, std::atol(next().c_str()));
    else if (room.empty()) room = a;
    else {
      std::fprintf(stderr, "tarnel-solve: unexpected %s\n", a.c_str());
      return 2;
    }
  }
  tools::Goal goal;
  if (goalName == "gems") goal = tools::Goal::Gems;
  else if (goalName == "budget") goal = tools::Goal::Budget;
  else if (goalName == "nogems") goal = tools::Goal::NoGems;
  else {
    std::fprintf(stderr, "tarnel-solve: --goal is gems, budget or nogems\n");
    return 2;
  }
  if (room.empty()) {
    std::fprintf(stderr, "usage: tarnel-solve ROOM --goal gems|budget|nogems [--out FILE] [--beam N] [--jumps N] [--sims N] [--frames N]\n");
    return 2;
  }
  const std::string dataRoot = (std::filesystem::temp_directory_path() / "tarnel-solve").string();
  tools::SolveResult r = tools::solve(room, goal, tools::levelSolverHooks(dataRoot), limits);
  if (!r.found) {
    std::fprintf(stderr, "tarnel-solve: %s: %s (%ld simulations)\n", room.c_str(), r.why.c_str(),
                 r.simulations);
    return 1;
  }
  if (out.empty())
    out = std::string(TARNEL_ASSETS_DIR) + "/replays/" + room + "-" + goalName + ".replay";
  std::filesystem::create_directories(std::filesystem::path(out).parent_path());
  // What the replay proves: the finish, the gems it took, and the stars it earned.
  r.replay.expect = {{"complete", 0}, {"items", 0}, {"stars", 0}, {"star1", 0}, {"star2", 0},
                     {"star3", 0}};
  std::ofstream(out, std::ios::binary) << r.replay.serialize();
  std::string report;
  // Recording fills in the outcome and the checksums from a real playthrough.
  tools::checkReplayFile(out, tools::ReplayMode::Accept, report);
  std::printf("%s: found in %ld simulations, %zu touches; wrote %s\n", room.c_str(), r.simulations,
              r.replay.touches.size() / 2, out.c_str());
  return 0;
}
