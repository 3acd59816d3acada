#pragma once
// The rules objMusic applies at the start of every room, restarts included, after the
// room's instances were created (so after the hero's creation in a level) and after it
// has freed the last room's textures: the tutorial card of the sixteen card rooms on a
// fresh entry, the magnet field of M2L28 and M2L29, and the music.
#include "engine/room.h"

namespace tarnel {

// `replay`: the card was dismissed since the last fresh entry.
void putUpTutorialCard(engine::Room& room, double replay);
void magnetFieldRule(engine::Room& room);
// The levels that start with the magnet field off.
bool fieldStartsOff(const std::string& room);
// `musiclevel`: which music the rules last started (0 none, 1 the menu track, 2 a world
// track); updated here.
void musicRule(engine::Room& room, double& musiclevel);

}  // namespace tarnel
