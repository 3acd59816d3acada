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
};

// Every problem found, each a sentence naming the room; empty when the room is fine.
std::vector<std::string> validateLevel(const engine::RoomData& room, const LevelRules& rules);

}  // namespace tools
