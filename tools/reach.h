#pragma once
// The reach check: every state the hero can reach by touches, explored frame by frame on
// the game's own simulation (each frame the touch is down or up), with states told apart
// by what decides how play goes on. From the graph of those states it proves the fewest
// jumps and the shortest time to finish, with and without every gem, which gems can be
// taken at all, and every dead end: states the hero can reach and never leave alive,
// from which neither the exit nor a death can be reached.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/replay.h"

namespace tools {

// What the check reads of the game after a frame.
struct ReachProbe {
  bool running = false;               // the level has thawed and plays
  bool finished = false;              // the exit was reached
  bool dead = false;                  // the hero died
  std::array<uint64_t, 16> gemIds{};  // the ids of the gems still in the room
  int gemCount = 0;
  double jumps = 0;  // the game's jumps counter (counts down at every jump)
  double heroX = 0, heroY = 0;
};

// Appends the bytes that tell two states apart.
using ReachKey = std::function<void(engine::Game&, std::string&)>;

struct ReachHooks {
  ReplayHooks replay;  // enters the level as a player does
  std::function<std::vector<TouchEvent>(const std::string& room)> opening;  // a card's tap
  std::function<ReachProbe(engine::Game&)> probe;
  ReachKey key;
  std::function<std::vector<std::pair<double, double>>(engine::Game&)> gemPlaces;
  // Where the exit is, and the most the hero can move across in one frame: with both,
  // the time searches look ahead (a state is at least the frames its way across takes).
  std::function<std::optional<std::pair<double, double>>(engine::Game&)> exitPlace;
  std::function<double(engine::Game&)> topSpeed;
  // Where the touches land on the display (clear of the bar's buttons).
  std::pair<double, double> pressAt{640, 560};
  // The frames of the first time tick still to come when the level thaws, and a tick's
  // length: time is counted as the level's budget counts it.
  std::function<int(engine::Game&)> firstTickIn;
  int tickFrames = 30;
};

struct ReachLimits {
  long maxStates = 4'000'000;  // the states it may meet; beyond, it stops and gives bounds
  int threads = 0;             // 0: the machine's cores, at most 8
  // A Tiled map to play under the room's name instead of the shipped one.
  std::string roomMap;
  // Touches played from the level's first frame before the search begins, at the thaw
  // or after `leadFrames` frames, whichever is later: a search of one part of a level.
  std::vector<TouchEvent> lead;
  long leadFrames = 0;
  bool progress = false;    // says on stderr how far each stage got
  bool jumpsFirst = false;  // the fewest jumps are searched before the fastest finish
};

struct ReachDeadEnd {
  long states = 0;
  double left = 0, right = 0, top = 0, bottom = 0;  // where the hero is in them
  long firstFrame = 0;                              // frames from the thaw to get in
  std::vector<TouchEvent> route;                    // touches from the thaw that lead in
};

// How far a goal's search got: its minimum is proven, or every route takes at least
// `atLeast` (frames or jumps).
struct ReachBound {
  bool proven = false;
  long atLeast = 0;
};

struct ReachResult {
  std::string room;
  // The four minimums below are proven (each is a true minimum, or none when no touches
  // reach that finish at all).
  bool exact = true;
  // Every reachable state was explored: then the dead ends and the gems that can never
  // be taken are all of them. When not, only states the search expanded can be dead
  // ends, and no gem is called out of reach.
  bool complete = true;
  std::string why;  // what cut the search short
  long states = 0;
  // The states met when the search for the fastest finishes ended, when that for the
  // fewest jumps did, and when both had.
  long fastestStates = 0, fewestStates = 0, minimumStates = 0;
  long frames = 0;  // every state up to this many frames after the start was searched
  double seconds = 0;
  int threads = 0;
  int gems = 0;
  // Each goal's best finish among the states met (none: none met). "Gems" means with
  // every gem. Each is the minimum where its bound says proven, else a route that
  // exists, and the minimum lies between the bound's `atLeast` and it.
  std::optional<long> fastest, fastestGems;  // frames from the thaw
  std::optional<long> fewest, fewestGems;    // jumps
  ReachBound fastestBound, fastestGemsBound, fewestBound, fewestGemsBound;
  std::optional<long> ticks(std::optional<long> at) const;
  int firstTick = 30, tickFrames = 30;
  std::vector<bool> gemReachable;
  std::vector<std::pair<double, double>> gemAt;
  std::vector<ReachDeadEnd> deadEnds;
  long thawFrame = 0;  // the replay frame in which the exploration starts
};

ReachResult explore(const std::string& room, const ReachHooks& hooks,
                    const ReachLimits& limits = {});

// The report: a few lines for a designer, then the machine-readable line
//   ROOM budget=jumps|time limit=N min=N min-gems=N dead-ends=N unreachable-gems=N exact=yes|no
// with `budget` and `limit` from the level's table.
std::string reachReport(const ReachResult& r, bool jumpsBudget, double limit);

// The machine-readable line's fields, read back.
struct ReachSummary {
  std::string room, budget;
  long limit = 0, deadEnds = 0, unreachableGems = 0;
  std::optional<long> min, minGems;
  bool exact = false;
};
std::optional<ReachSummary> parseReachSummary(const std::string& line);

}  // namespace tools
