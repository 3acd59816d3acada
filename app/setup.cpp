#include "app/setup.h"

#include <filesystem>

namespace tarnel {

std::string assetsDir(const Options& o) {
  if (!o.assetsDir.empty()) return o.assetsDir;
#ifdef TARNEL_ASSETS_DIR
  return TARNEL_ASSETS_DIR;
#else
  return "assets";
#endif
}

Session::Session(const Options& o, engine::Backend backend, const std::string& dataDir) {
  assets.load(assetsDir(o));
  // Rooms are read lazily, after the extra sprites are known.
  if (!o.roomsDir.empty()) {
    const auto extra = std::filesystem::path(o.roomsDir) / "sprites.ini";
    if (std::filesystem::exists(extra)) assets.sprites.loadManifest(extra.string());
    for (const auto& e : std::filesystem::directory_iterator(o.roomsDir))
      if (e.path().extension() == ".tmx")
        assets.rooms.addFile(e.path().stem().string(), e.path().string());
  }
  game_ = std::make_unique<engine::Game>(backend, assets.sprites, assets.rooms);
  game_->seed(o.seed);
  if (!dataDir.empty()) game_->dataDir = dataDir;
  game_->start(o.room.empty() ? "Init" : o.room);
}

}  // namespace tarnel
