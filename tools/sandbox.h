#pragma once
// A game a search plays on: a headless game of one level, stepped one frame at a time with
// the touch held or not, whose state can be saved and brought back.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/headless/headless.h"
#include "tools/solver.h"

namespace tools {

class Sandbox {
 public:
  // A saved state of the game, between two frames, with the touch as it was.
  using Saved = std::shared_ptr<const void>;

  // `assets` must have every room the entry passes through loaded already when several
  // sandboxes share them on several threads.
  Sandbox(engine::Assets& assets, const SolverHooks& hooks, std::string room, uint64_t seed);
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;

  // A fresh entry into the room, as a player makes it, then its first `frames` frames
  // with the opening touches (a card's tap).
  void enter(const std::vector<TouchEvent>& opening, long frames);
  // One frame with the touch held or up.
  void frame(bool held);
  // Frames played since the level's first frame.
  long frames() const { return frames_; }
  engine::Game& game() { return *game_; }
  Probe probe();
  uint64_t key();

  // The engine's snapshot of the game, and the frames played to it. A state saved by one
  // sandbox can be restored into another on the same assets.
  Saved save();
  void restore(const Saved& saved);

 private:
  const SolverHooks& hooks_;
  std::string room_;
  uint64_t seed_;
  engine::Assets& assets_;
  engine::headless::Backend backend_;
  std::unique_ptr<engine::Game> game_;
  bool down_ = false;
  long frames_ = 0;
};

}  // namespace tools
