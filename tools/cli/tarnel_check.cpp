// tarnel-check: plays every level replay headless and says which ones no longer do
// what they recorded.
//   tarnel-check [--rerecord] [--outcome] [--trace PATHFILE] [REPLAY...]   (default:
//   every assets/replays/*.replay)
// --outcome prints what each passing replay reaches: the bar's counters at the finish
// (time, jumps and deaths count down from the level's budgets) and the stars earned.
// --accept records a new or hand-written replay, taking what it reaches as its outcome.
// --trace writes the hero's path of the (last) replay played, for tools/levels/preview.py.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/game_hooks.h"

int main(int argc, char** argv) {
  bool rerecord = false, accept = false, outcome = false;
  std::string trace;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rerecord") {
      rerecord = true;
    } else if (a == "--outcome") {
      outcome = true;
    } else if (a == "--accept") {
      accept = true;
    } else if (a == "--trace" && i + 1 < argc) {
      trace = argv[++i];
    } else if (a == "--help" || a == "-h") {
      std::printf(
          "usage: tarnel-check [--rerecord | --accept] [--outcome] [--trace PATHFILE] "
          "[REPLAY...]\n");
      return 0;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) {
    const auto dir = std::filesystem::path(TARNEL_ASSETS_DIR) / "replays";
    if (std::filesystem::exists(dir))
      for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".replay") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
  }
  int passed = 0, failed = 0;
  for (const std::string& f : files) {
    std::string report;
    if (tools::checkReplayFile(f,
                               accept     ? tools::ReplayMode::Accept
                               : rerecord ? tools::ReplayMode::Rerecord
                                          : tools::ReplayMode::Check,
                               report, trace)) {
      ++passed;
      if (outcome) std::printf("%s\n", report.c_str());
    } else {
      ++failed;
      std::fprintf(stderr, "FAIL %s\n", report.c_str());
    }
  }
  std::printf("replays: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
