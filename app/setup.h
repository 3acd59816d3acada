#pragma once
// The one way a run of tarnel is set up, whatever shows it (a window, a screenshot, or
// nothing): the assets, the extra rooms of --rooms, the game object and its first room.
// The headless and windowed modes share it so that they cannot drift apart.
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/assets.h"
#include "engine/game.h"
#include "engine/sdl/window.h"
#include "tools/replay.h"

namespace tarnel {

std::string assetsDir(const Options& o);

// A replay file, parsed; throws std::runtime_error naming the file when it cannot be read
// or is malformed.
tools::Replay readReplay(const std::string& path);

// The display a run plays on, in pixels: with --replay the one the replay names, so that
// it plays the same game at any window size; otherwise the window's own (--size).
struct DisplayShape {
  int width, height;
};
DisplayShape playedDisplay(const Options& o);

// The window a run opens (hidden for screenshots): its size, the assets and data folders,
// and with --replay the replay's display, which the picture is letterboxed from.
engine::sdl::WindowOptions windowOptions(const Options& o, bool hidden);

class Session {
 public:
  // Loads everything and enters the first room (--room, else the start-up room Init) as
  // the game reaches it: through the start-up chain, a level as from its level select.
  // With --replay, the replay's level is entered so and the replay's touches take the
  // place of the player's (closing the window still quits). The progress goes to
  // `dataDir`, or with a replay to --data-dir; when that is empty, to a scratch folder
  // removed at the end of the run.
  Session(const Options& o, engine::Backend backend, const std::string& dataDir);
  ~Session();
  engine::Game& game() { return *game_; }
  // Call before every logic frame: feeds a replay's touches for that frame.
  void beforeFrame();
  engine::Assets assets;

 private:
  class ReplayInput;
  std::unique_ptr<ReplayInput> replay_;
  std::unique_ptr<engine::Game> game_;
  std::string makeScratch();
  std::string scratch_;  // a data folder of the run's own, removed with the session
};

}  // namespace tarnel
