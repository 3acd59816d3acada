#include "core/music.h"

namespace tarnel {

// The tutorial cards, the magnet-field rule and the music rules of every room start
// come with the level flow; until then a room start only frees the textures.
void objMusic::applyRoomRules() {}

}  // namespace tarnel
