#pragma once
// The one way a run of tarnel is set up, whatever shows it (a window, a screenshot, or
// nothing): the assets, the extra rooms of --rooms, the game object and its first room.
// The headless and windowed modes share it so that they cannot drift apart.
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/assets.h"
#include "engine/game.h"

namespace tarnel {

std::string assetsDir(const Options& o);

class Session {
 public:
  // Loads everything and enters the first room (--room, else the start-up room Init).
  // With --replay, the replay's level is entered as a player enters it and the replay's
  // touches take the place of the player's (closing the window still quits); its
  // progress goes to a scratch folder, never to the player's.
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
};

}  // namespace tarnel
