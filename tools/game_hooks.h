#pragma once
// How the tools play tarnel's own levels: entering a level as a player does from its
// level select, what counts as the outcome, and what the solver reads.
#include <string>

#include "tools/solver.h"

namespace tools {

// Replay and solver hooks for the game's levels. Each game they enter gets a fresh,
// empty data folder under `dataRoot` (the progress file starts empty).
ReplayHooks levelReplayHooks(const std::string& dataRoot);
SolverHooks levelSolverHooks(const std::string& dataRoot);

// Plays one replay file on a fresh headless game; false with the problems printed when
// it does not do what it recorded. `rerecord` rewrites it instead.
bool checkReplayFile(const std::string& path, bool rerecord, std::string& report);

}  // namespace tools
