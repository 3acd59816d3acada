#pragma once
// Sprites: named images of one or more frames, with an origin and a collision mask.
// The manifest (sprites.ini) gives each sprite's frames, size, origin and mask; the
// SVG strip beside it holds the frames side by side and is only read by a renderer.
#include <map>
#include <string>

namespace engine {

enum class MaskShape { Box, Ellipse };

struct Sprite {
  std::string name;
  int frames = 1;
  double width = 1, height = 1;
  double xorigin = 0, yorigin = 0;
  // Collision box in frame pixels, right and bottom exclusive.
  double maskLeft = 0, maskTop = 0, maskRight = 1, maskBottom = 1;
  MaskShape shape = MaskShape::Box;
  // A tile whose 17 frames are its edge variants: frames 0-15 say which of its four
  // neighbours (1 above, 2 right, 4 below, 8 left) hold the same tile, frame 16 is the
  // inside of a mass (all eight around), so floors get tops, walls faces and masses
  // cores. Chosen once when a map is read; hit boxes never change.
  bool edgeTiles = false;
  std::string file;  // SVG strip, empty for sprites that only give a mask
};

class SpriteBank {
 public:
  // Reads a manifest; a malformed entry stops loading with the file and sprite named.
  void loadManifest(const std::string& path);
  void add(Sprite sprite);
  const Sprite* find(const std::string& name) const;
  // Like find, but a missing sprite is a developer's error.
  const Sprite& get(const std::string& name) const;
  const std::map<std::string, Sprite>& all() const { return sprites_; }

 private:
  std::map<std::string, Sprite> sprites_;
};

}  // namespace engine
