#pragma once
// Shared by the start-up and controller tests: the globals of a harness's game, read and
// written between frames (when no game is running, so G() cannot reach them).
#include <memory>

#include "core/globals.h"
#include "tests/harness.h"

namespace startup_support {

inline tarnel::Globals& globals(testing_support::Harness& h) {
  return h.game->state<tarnel::Globals>();
}

}  // namespace startup_support
