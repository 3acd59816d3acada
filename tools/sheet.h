#pragma once
// The level sheet: everything the game's own tables say about one level room, on one
// page, so that a designer starting a level reads it instead of the tables' sources.
#include <string>

#include "engine/tmx.h"

namespace tools {

// The sheet of a level room M<w>L<n>; `rooms` gives its map when it has one (a level of
// the later worlds may have none yet, and the sheet says so). Throws std::invalid_argument
// for a room that is not a level.
std::string levelSheet(const std::string& room, engine::RoomLibrary& rooms);

}  // namespace tools
