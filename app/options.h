#pragma once
// Command-line options of the tarnel executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnel {

struct Options {
  bool headless = false;
  std::string room;    // start here instead of the start-up chain
  long frames = -1;    // stop after this many logic frames (-1: play until closed)
  std::string replay;  // play a recorded replay
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::string dataDir;    // where tarnel.ini and tarneldata.ini live
  std::string assetsDir;  // the game's assets
  std::string roomsDir;   // extra rooms (test fixtures)
  uint64_t seed = 1;
  std::string platform;    // pretend to run on this operating system
  std::string screenshot;  // save the last frame as a PNG, then quit
  // Every --screenshot: the logic frame to draw (-1: the last one, --frames or 90) and
  // the PNG to write. The game quits after the last.
  struct Shot {
    long frame = -1;
    std::string path;
  };
  std::vector<Shot> shots;
  // --preview ROOM FILE: the whole room drawn small into FILE (with --replay, the path
  // the replay's hero takes drawn over it).
  std::string previewRoom, previewFile;
  bool help = false;
};

// Parses argv; on a bad option returns nullopt and fills error.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usage();

}  // namespace tarnel
