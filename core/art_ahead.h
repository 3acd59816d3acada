#pragma once
// The art a room can draw before the player leaves it, asked for at its start so that
// the renderer has it made in the background: the room's own pictures, and what can
// appear over it without warning (a death's transition, the finish and pause panels, a
// power switch's sky, the next screens of a menu).
#include <string>
#include <vector>

namespace engine {
class Game;
class Room;
}  // namespace engine

namespace tarnel {

// Sprite names, the most urgent first.
std::vector<std::string> artAhead(engine::Game& game, engine::Room& room);

// Hands that list to the renderer.
void prefetchArt(engine::Game& game, engine::Room& room);

}  // namespace tarnel
