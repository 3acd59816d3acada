#pragma once
// Room checks a level must pass before anyone plays it: the instances every level
// holds, a size that fits its start view on every display, a hero that starts on
// screen, sides that keep the hero in, nothing that arms or switches under the hero's
// start, slide walls the hero can get to, cannons whose balls burst in the room, and
// movers held by markers on both ends of their travel.
#include <functional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/tmx.h"

namespace tools {

struct LevelRules {
  int world = 0, level = 0;
  double viewX = 0, viewY = 0;  // the level's start view
  double widestView = 1210;     // the widest real 21:9 monitors give 1195 and 1204
  double narrowestView = 672;   // 4:3
  double viewHeight = 504;
  // Devices the level's tables name for this room (at least one of each), and devices
  // that do nothing in this room and so must not stand in it.
  std::vector<std::string> requiredDevices;
  std::vector<std::string> idleDevices;
};

// The device rules of the game's own tables for a level room.
void addDeviceRules(const std::string& room, LevelRules& rules);

// Every problem found, each a sentence naming the room, the object and the rule; empty
// when the room is fine. The sprites give the placed instances their boxes.
std::vector<std::string> validateLevel(const engine::RoomData& room, const LevelRules& rules,
                                       const engine::SpriteBank& sprites);

}  // namespace tools
