#pragma once
// The game's assets as the engine reads them: the sprite manifests and the rooms.
#include <string>

#include "engine/sprite.h"
#include "engine/tmx.h"

namespace engine {

struct Assets {
  // Reads dir/sprites/sprites.ini, then every dir/sprites/placeholders/*.ini (entries
  // for sprites whose art is still to come: drawn as plain boxes; a name already known
  // keeps its first entry), and lists the rooms of dir/rooms.
  void load(const std::string& dir);
  std::string dir;
  SpriteBank sprites;
  RoomLibrary rooms{sprites};
};

}  // namespace engine
