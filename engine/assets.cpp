/*
 * Fills an Assets from a folder on disk. Sprites are loaded before rooms: first the main manifest,
 * then the placeholders, and last the room folder is scanned by a library bound to the same sprite
 * bank. A path that is no assets folder throws before anything but dir has changed.
 */
#include "engine/assets.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/util.h"

namespace engine {

void Assets::load(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  dir = assetsDir;
  std::error_code ec;
  if (!fs::is_directory(dir, ec))
    throw LoadError(dir + ": no assets folder there" +
                    (fs::exists(dir, ec) ? " (it is a file)" : ""));
  if (!fs::is_directory(fs::path(dir) / "rooms", ec) && !fs::exists(fs::path(dir) / "sprites", ec))
    throw LoadError(dir + ": not an assets folder (it has neither rooms/ nor sprites/)");
  const fs::path sprites_dir = fs::path(dir) / "sprites";
  if (fs::exists(sprites_dir / "sprites.ini"))
    sprites.loadManifest((sprites_dir / "sprites.ini").string());
  std::vector<fs::path> pending;
  if (fs::is_directory(sprites_dir / "placeholders"))
    for (const auto& e : fs::directory_iterator(sprites_dir / "placeholders"))
      if (e.path().extension() == ".ini") pending.push_back(e.path());
  // Directory iteration comes in no fixed order; sorting makes it certain which file wins when two
  // placeholders share a name.
  std::sort(pending.begin(), pending.end());
  for (const auto& file : pending) {
    SpriteBank extra;
    extra.loadManifest(file.string());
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
