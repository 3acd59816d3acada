#pragma once
// Replays: a level played from its first frame by recorded touches, with the outcome
// it must reach and checksums of the game's state along the way. The simulation is
// deterministic, so a replay that once finished a level proves it still can.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/headless/headless.h"

namespace tools {

// Bumped whenever a change to the game is meant to change how replays play out.
inline constexpr int kSimulationVersion = 1;

struct TouchEvent {
  long frame = 0;  // the logic frame in which the touch goes down or up (first frame is 1)
  bool down = true;
  std::optional<std::pair<double, double>> at;  // display position, for buttons
};

// The longest replay: an hour of play.
inline constexpr long kMaxReplayFrames = 3600L * 30;

struct Replay {
  int version = 1;
  std::string room;
  std::string roomHash;  // of the room file it was recorded on
  int simulation = kSimulationVersion;
  uint64_t seed = 1;
  int displayW = 1280, displayH = 720;
  long frames = 0;  // how long to play, at most kMaxReplayFrames
  std::vector<TouchEvent> touches;
  std::map<std::string, double> expect;  // outcome values, named
  int checksumEvery = 30;
  std::map<long, std::string> checksums;  // frame → state checksum

  std::string serialize() const;
  // Parses a replay; on a malformed one returns nullopt and says why.
  static std::optional<Replay> parse(const std::string& text, std::string& error);
};

// FNV-1a, 64 bits, as 16 hex digits.
std::string hashBytes(const std::string& bytes);
std::string hashFile(const std::string& path);

// A checksum of everything that decides how play goes on: every instance's kind,
// position, speeds, image and timers, plus whatever the game adds.
std::string stateChecksum(engine::Game& game, const std::function<void(std::string&)>& extra);

// What a game provides to play its replays.
struct ReplayHooks {
  // Enters the replay's room as a player would (a fresh entry), on a new game.
  std::function<void(engine::Game&, const std::string& room)> enter;
  // The outcome values to compare (finished frame, gems, jumps, stars...).
  std::function<std::map<std::string, double>(engine::Game&)> outcome;
  // Game state to fold into the checksum (its globals).
  std::function<void(engine::Game&, std::string&)> extraState;
  // Stops early, e.g. once the level is finished and recorded.
  std::function<bool(engine::Game&)> done;
};

struct PlayResult {
  bool ok = true;
  std::vector<std::string> problems;  // each names what differed
  std::map<std::string, double> outcome;
  std::map<long, std::string> checksums;
  long framesPlayed = 0;
};

// Plays a replay on the headless backend and compares it with what it expects. With
// `record`, fills in the outcome and checksums instead of comparing them.
PlayResult play(const Replay& replay, engine::Game& game, engine::headless::Backend& backend,
                const ReplayHooks& hooks, bool record = false);

}  // namespace tools
