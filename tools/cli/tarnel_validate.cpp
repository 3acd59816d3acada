// tarnel-validate: checks every level room (or the rooms named) before anyone plays it;
// with --sheet ROOM, prints what the game's tables say about that level instead.
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/views.h"
#include "engine/assets.h"
#include "tools/reach_results.h"
#include "tools/sheet.h"
#include "tools/validate.h"

// Builds a list of room names from the arguments, or from the room order when none are given, and
// runs two checks on each: the rules check on the room itself and the verdict on its reach result.
// Problems from both gather in one list per room, so a room counts as passed only when that list
// stays empty. The exit code is 0 when nothing failed, 1 on a failure and 2 on wrong usage of the
// sheet option.
int main(int argc, char** argv) {
  engine::Assets assets;
  std::vector<std::string> rooms;
  for (int i = 1; i < argc; ++i) rooms.push_back(argv[i]);
  // The option counts only as the first argument; anywhere else it is taken as a room name.
  if (!rooms.empty() && rooms[0] == "--sheet") {
    if (rooms.size() != 2) {
      std::fprintf(stderr, "usage: tarnel-validate --sheet ROOM\n");
      return 2;
    }
    try {
      assets.load(TARNEL_ASSETS_DIR);
      std::printf("%s", tools::levelSheet(rooms[1], assets.rooms).c_str());
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tarnel-validate: %s\n", e.what());
      return 1;
    }
  }
  int passed = 0, failed = 0;
  try {
    assets.load(TARNEL_ASSETS_DIR);
    // The level filter applies only to this default list, so rooms named by hand are tested again
    // in the loop.
    if (rooms.empty())
      for (const std::string& r : assets.rooms.order())
        if (tarnel::roomPlace(r).isLevel()) rooms.push_back(r);
    for (const std::string& name : rooms) {
      const tarnel::RoomPlace place = tarnel::roomPlace(name);
      if (!place.isLevel()) {
        std::fprintf(stderr, "FAIL %s: not a level room\n", name.c_str());
        ++failed;
        continue;
      }
      tools::LevelRules rules;
      rules.world = place.world;
      rules.level = place.level;
      const tarnel::LevelView view = tarnel::levelView(place.world, place.level);
      rules.viewX = view.x;
      rules.viewY = view.y;
      tools::addDeviceRules(name, rules);
      std::vector<std::string> problems;
      try {
        // A load error here becomes one more problem of this room, so its reach verdict is still
        // read and the later rooms still run.
        problems = tools::validateLevel(assets.rooms.get(name), rules, assets.sprites);
      } catch (const engine::LoadError& e) {
        problems.push_back(e.what());
      }
      // The reach check's committed result: no dead end, no gem out of reach, and the
      // proven minimum against the budget.
      std::optional<tools::ReachSummary> reach;
      // An empty verdict means no problem; the call also fills the summary printed below.
      if (const std::string verdict = tools::reachVerdict(name, &reach); !verdict.empty())
        problems.push_back(verdict);
      if (problems.empty()) {
        ++passed;
        if (reach) {
          const std::string unit = reach->budget == "jumps" ? "jumps" : "ticks";
          auto figure = [](const std::optional<long>& v) {
            return v ? std::to_string(*v) : std::string("none");
          };
          std::printf("ok   %s: %s %s %s of %ld, with every gem %s\n", name.c_str(),
                      reach->exact ? "proven minimum" : "search cut short, best found",
                      figure(reach->min).c_str(), unit.c_str(), reach->limit,
                      figure(reach->minGems).c_str());
        }
      } else {
        // Counts rooms, not problems: a room with three problems prints three lines but adds one.
        ++failed;
        for (const auto& p : problems) std::fprintf(stderr, "FAIL %s\n", p.c_str());
      }
    }
  } catch (const engine::LoadError& e) {
    // A load error that gets this far ends the whole run, and counting it keeps the exit code at
    // 1.
    std::fprintf(stderr, "FAIL %s\n", e.what());
    ++failed;
  }
  std::printf("rooms: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
