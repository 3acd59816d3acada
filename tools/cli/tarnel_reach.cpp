// tarnel-reach: explores every state the touches can reach in a level and proves its
// minimum jumps and time, which gems can be taken, and its dead ends.
//   tarnel-reach ROOM...            explores and prints
//   tarnel-reach --write ROOM...    also commits the result under assets/reach/
//   tarnel-reach --write --all      renews every level room's result
//   tarnel-reach --write --stale    renews the results that are missing or stale
//   tarnel-reach --check            fails on a missing or stale result (exploring the
//                                   changed rooms to show what they now give) or on a
//                                   level with a dead end or a gem no touches can take
//   --threads N, --max-states N
//   --from REPLAY FRAME             searches from where a replay is at FRAME
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/assets.h"
#include "tools/game_hooks.h"
#include "tools/reach_results.h"

namespace {

std::vector<std::string> levelRooms() {
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  std::vector<std::string> rooms;
  for (const std::string& r : assets.rooms.order())
    if (tarnel::roomPlace(r).isLevel()) rooms.push_back(r);
  return rooms;
}

std::string exploreRoom(const std::string& room, tools::ReachLimits limits) {
  bool jumps = true;
  double limit = 0;
  tools::levelBudget(room, jumps, limit);
  limits.jumpsFirst = jumps;
  const std::string scratch =
      (std::filesystem::temp_directory_path() / "tarnel-reach-entry").string();
  const tools::ReachResult r = tools::explore(room, tools::levelReachHooks(scratch), limits);
  return tools::reachReport(r, jumps, limit);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> rooms;
  bool write = false, all = false, check = false, stale = false;
  tools::ReachLimits limits;
  limits.progress = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--write") {
      write = true;
    } else if (a == "--all") {
      all = true;
    } else if (a == "--stale") {
      all = stale = true;
    } else if (a == "--check") {
      check = true;
    } else if (a == "--threads" && i + 1 < argc) {
      limits.threads = std::atoi(argv[++i]);
    } else if (a == "--max-states" && i + 1 < argc) {
      limits.maxStates = std::atol(argv[++i]);
    } else if (a == "--from" && i + 2 < argc) {
      // --from REPLAY FRAME: the replay's touches up to FRAME first, then the search.
      std::string error;
      std::ifstream in(argv[++i], std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      const auto replay = tools::Replay::parse(ss.str(), error);
      if (!replay) {
        std::fprintf(stderr, "tarnel-reach: %s: %s\n", argv[i], error.c_str());
        return 2;
      }
      limits.leadFrames = std::atol(argv[++i]);
      for (const tools::TouchEvent& t : replay->touches)
        if (t.frame < limits.leadFrames) limits.lead.push_back(t);
      limits.lead.push_back({limits.leadFrames, false, std::nullopt});
    } else if (!a.empty() && a[0] != '-') {
      rooms.push_back(a);
    } else {
      std::fprintf(stderr,
                   "usage: tarnel-reach [--write] [--threads N] [--max-states N] [--from REPLAY "
                   "FRAME] ROOM... | --all | --stale | --check\n");
      return 2;
    }
  }
  try {
    if (all || check) rooms = levelRooms();
    if (stale)
      std::erase_if(rooms, [](const std::string& r) {
        const std::string v = tools::reachVerdict(r);
        return v.find(tools::reachRenewCommand(r)) == std::string::npos;
      });
    if (rooms.empty()) {
      std::fprintf(stderr, "tarnel-reach: name a room, or --all, or --check\n");
      return 2;
    }
    if (check) {
      // Rooms whose result is stale are explored again (up to a few minutes in all) so
      // that the failure shows what they give now.
      using Clock = std::chrono::steady_clock;
      const auto start = Clock::now();
      int failed = 0;
      for (const std::string& room : rooms) {
        std::optional<tools::ReachSummary> s;
        const std::string verdict = tools::reachVerdict(room, &s);
        if (verdict.empty()) {
          std::printf("ok   %s: %s %s %s of %ld (with every gem %s)\n", room.c_str(),
                      s->exact ? "proven minimum" : "best found",
                      s->min ? std::to_string(*s->min).c_str() : "none",
                      s->budget == "jumps" ? "jumps" : "ticks", s->limit,
                      s->minGems ? std::to_string(*s->minGems).c_str() : "none");
          continue;
        }
        ++failed;
        std::printf("FAIL %s\n", verdict.c_str());
        const bool outdated = verdict.find(tools::reachRenewCommand(room)) != std::string::npos;
        if (outdated && Clock::now() - start < std::chrono::minutes(3))
          std::printf("%s", exploreRoom(room, limits).c_str());
      }
      return failed ? 1 : 0;
    }
    for (const std::string& room : rooms) {
      const std::string report = exploreRoom(room, limits);
      std::printf("%s", report.c_str());
      std::fflush(stdout);
      if (write) tools::writeReachFile(room, report);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarnel-reach: %s\n", e.what());
    return 1;
  }
  return 0;
}
