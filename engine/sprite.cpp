/*
 * Fills a bank of sprites from an INI manifest and looks them up by name. loadManifest turns each
 * section into one Sprite, checks it, and hands it to add; find and get then give out addresses
 * inside the bank's map. The strip's path is worked out here, but its file is not opened.
 */
#include "engine/sprite.h"

#include <cstdio>
#include <filesystem>

#include "engine/ini.h"
#include "engine/util.h"

namespace engine {

void SpriteBank::add(Sprite sprite) {
  // The name is copied first because the sprite is moved from on the next line. A sprite already
  // there under that name is replaced.
  std::string name = sprite.name;
  sprites_[name] = std::move(sprite);
}

const Sprite* SpriteBank::find(const std::string& name) const {
  auto it = sprites_.find(name);
  // Map nodes do not move, so this pointer stays valid as further sprites are added.
  return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite& SpriteBank::get(const std::string& name) const {
  if (const Sprite* s = find(name)) return *s;
  throw LoadError("sprite '" + name + "' is not in the sprite manifest");
}

void SpriteBank::loadManifest(const std::string& path) {
  IniDocument doc;
  if (!doc.load(path)) throw LoadError(path + ": cannot read the sprite manifest");
  const auto dir = std::filesystem::path(path).parent_path();
  for (const std::string& section : doc.sections()) {
    auto fail = [&](const std::string& what) {
      // Throws, so the code after a check can rely on it; sprites added from earlier sections stay
      // in the bank.
      throw LoadError(path + ": sprite '" + section + "': " + what);
    };
    Sprite s;
    s.name = section;
    s.frames = static_cast<int>(doc.readReal(section, "frames", 1));
    // The default of 0 makes a section without a width or height fail the check below.
    s.width = doc.readReal(section, "width", 0);
    s.height = doc.readReal(section, "height", 0);
    if (s.frames < 1 || s.width <= 0 || s.height <= 0)
      fail("needs frames >= 1 and a positive width and height");
    s.xorigin = doc.readReal(section, "xorigin", 0);
    s.yorigin = doc.readReal(section, "yorigin", 0);
    // The mask covers the whole frame unless a bbox replaces it.
    s.maskLeft = 0;
    s.maskTop = 0;
    s.maskRight = s.width;
    s.maskBottom = s.height;
    if (auto box = doc.readString(section, "bbox")) {
      double l, t, r, b;
      if (std::sscanf(box->c_str(), "%lf , %lf , %lf , %lf", &l, &t, &r, &b) != 4 || r <= l ||
          b <= t)
        fail("bbox must be left,top,right,bottom with right > left and bottom > top");
      s.maskLeft = l;
      s.maskTop = t;
      s.maskRight = r;
      s.maskBottom = b;
    }
    if (auto tiling = doc.readString(section, "autotile")) {
      if (*tiling != "edges") fail("autotile must be edges");
      if (s.frames != 17) fail("autotile = edges needs 17 frames, one for each set of neighbours");
      s.edgeTiles = true;
    }
    std::string mask = doc.readString(section, "mask").value_or("box");
    if (mask == "ellipse")
      s.shape = MaskShape::Ellipse;
    else if (mask != "box")
      fail("mask must be box or ellipse");
    s.file = (dir / (section + ".svg")).string();
    add(std::move(s));
  }
}

}  // namespace engine
