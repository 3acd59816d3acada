// tarnel: starts the game in a window, or headless for tests and tools.
#include <cstdio>
#include <filesystem>

#include "app/options.h"
#include "engine/assets.h"
#include "engine/game.h"
#include "engine/headless/headless.h"

namespace {

std::string defaultAssets() {
#ifdef TARNEL_ASSETS_DIR
  return TARNEL_ASSETS_DIR;
#else
  return "assets";
#endif
}

int runHeadless(const tarnel::Options& o) {
  engine::headless::Backend backend;
  backend.platform.width = o.width;
  backend.platform.height = o.height;
  if (!o.platform.empty()) backend.platform.os = o.platform;
  backend.graphics.keep = false;
  engine::Assets assets;
  assets.load(o.assetsDir.empty() ? defaultAssets() : o.assetsDir);
  engine::SpriteBank& sprites = assets.sprites;
  engine::RoomLibrary& rooms = assets.rooms;
  // Rooms are read lazily, after the extra sprites are known.
  if (!o.roomsDir.empty()) {
    const auto extra = std::filesystem::path(o.roomsDir) / "sprites.ini";
    if (std::filesystem::exists(extra)) sprites.loadManifest(extra.string());
    for (const auto& e : std::filesystem::directory_iterator(o.roomsDir))
      if (e.path().extension() == ".tmx") rooms.addFile(e.path().stem().string(), e.path().string());
  }
  engine::Game game(backend.get(), sprites, rooms);
  game.seed(o.seed);
  if (!o.dataDir.empty()) game.dataDir = o.dataDir;
  game.start(o.room.empty() ? "Init" : o.room);
  const long frames = o.frames < 0 ? 300 : o.frames;
  for (long f = 0; f < frames && !backend.platform.ended; ++f) game.frame();
  std::printf("%s: %ld frames, %zu instances\n", game.room().name().c_str(), frames,
              game.room().instances().size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = tarnel::parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tarnel: %s\n%s", error.c_str(), tarnel::usage());
    return 2;
  }
  if (options->help) {
    std::printf("%s", tarnel::usage());
    return 0;
  }
  try {
    if (options->headless) return runHeadless(*options);
    std::fprintf(stderr, "tarnel: the window is not available in this build; use --headless\n");
    return 1;
  } catch (const engine::LoadError& e) {
    std::fprintf(stderr, "tarnel: %s\n", e.what());
    return 1;
  }
}
