#pragma once
// Room checks a level must pass before anyone plays it: the instances every level
// holds, a size that fits its start view on every display, a hero that starts on
// screen, and sides that keep the hero in.
#include <functional>
#include <string>
#include <vector>

#include "engine/tmx.h"

namespace tools {

struct LevelRules {
  int world = 0, level = 0;
  double viewX = 0, viewY = 0;  // the level's start view
  double widestView = 1176;     // 21:9
  double narrowestView = 672;   // 4:3
  double viewHeight = 504;
  // Devices the level's tables name for this room (at least one of each), and devices
  // that do nothing in this room and so must not stand in it.
  std::vector<std::string> requiredDevices;
  std::vector<std::string> idleDevices;
};

// The device rules of the game's own tables for a level room.
void addDeviceRules(const std::string& room, LevelRules& rules);

// Every problem found, each a sentence naming the room; empty when the room is fine.
std::vector<std::string> validateLevel(const engine::RoomData& room, const LevelRules& rules);

}  // namespace tools
