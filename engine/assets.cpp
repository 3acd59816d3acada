#include "engine/assets.h"

#include <filesystem>

namespace engine {

void Assets::load(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  dir = assetsDir;
  const fs::path sprites_dir = fs::path(dir) / "sprites";
  if (fs::exists(sprites_dir / "sprites.ini")) sprites.loadManifest((sprites_dir / "sprites.ini").string());
  if (fs::exists(sprites_dir / "placeholders.ini")) {
    SpriteBank extra;
    extra.loadManifest((sprites_dir / "placeholders.ini").string());
    for (const auto& [name, s] : extra.all()) {
      if (sprites.find(name)) continue;
      Sprite p = s;
      p.file.clear();  // no art yet: the renderer draws a plain box
      sprites.add(std::move(p));
    }
  }
  if (fs::exists(fs::path(dir) / "rooms")) rooms.scanDirectory((fs::path(dir) / "rooms").string());
}

}  // namespace engine
