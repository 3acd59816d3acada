#pragma once
// How the tools play tarnel's own levels: entering a level as a player does from its
// level select, what counts as the outcome, and what the solver reads.
#include <string>

#include "tools/reach.h"
#include "tools/solver.h"

namespace tools {

// Enters a room as the game reaches it, in the game's own data folder: the start-up
// chain first (so the persistent controllers are there), then the room. A level (any
// room with a hero, for enterLevelAsPlayer) is entered as from its level select, behind
// the room transition; enterAsPlayer takes a room named as a level for one.
void enterLevelAsPlayer(engine::Game& game, const std::string& room);
void enterAsPlayer(engine::Game& game, const std::string& room);

// Replay and solver hooks for the game's levels. Each game they enter gets a fresh,
// empty data folder under `dataRoot` (the progress file starts empty).
ReplayHooks levelReplayHooks(const std::string& dataRoot);
SolverHooks levelSolverHooks(const std::string& dataRoot);
ReachHooks levelReachHooks(const std::string& dataRoot);

// Plays one replay file on a fresh headless game; false with the problems in `report`
// when it does not do what it recorded.
//   Check:    compares everything.
//   Rerecord: after a room change, takes the new room's hash and checksums, but only
//             while the replay still reaches every outcome it expects.
//   Accept:   takes whatever the replay reaches as its expected outcome (a new replay).
enum class ReplayMode { Check, Rerecord, Accept };
// With `trace`, also writes the hero's path to that file, one "frame x y" line a frame
// (for the level previews).
bool checkReplayFile(const std::string& path, ReplayMode mode, std::string& report,
                     const std::string& trace = "");

}  // namespace tools
