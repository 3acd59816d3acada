#include "core/files.h"

#include <filesystem>

#include "engine/game.h"

namespace tarnel {

std::string dataFile(const std::string& name) {
  return (std::filesystem::path(engine::Game::current().dataDir) / name).string();
}

}  // namespace tarnel
