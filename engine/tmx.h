#pragma once
// Rooms as Tiled maps (.tmx): tile layers of solids, object layers of instances,
// image layers of backgrounds, polylines as paths, and custom properties.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/path.h"
#include "engine/sprite.h"

namespace engine {

class Kind;

struct PlacedInstance {
  const Kind* kind = nullptr;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1, angle = 0;
  const Sprite* sprite = nullptr;  // a tile's own image, or null for the kind's
  double imageIndex = 0;           // the frame it starts on (a tile's edge variant)
  std::map<std::string, std::string> props;
};

struct PlacedBackground {
  const Sprite* image = nullptr;
  double x = 0, y = 0;
  bool visible = true, tileX = true, tileY = false;
  double alpha = 1;
};

struct RoomData {
  std::string name;
  std::string file;
  double width = 0, height = 0;
  std::vector<PlacedInstance> instances;  // creation order
  std::vector<PlacedBackground> backgrounds;
  std::map<std::string, Path> paths;
  std::map<std::string, std::string> props;
};

// What a map may hold: rooms the game can keep in memory, and numbers that mean a place.
inline constexpr double kMaxRoomSize = 65536;  // room units, either way
inline constexpr double kMaxTileSize = 1024;
inline constexpr double kMaxCoordinate = 1000000;  // anything placed, in or around the room
inline constexpr double kMaxScale = 1000;

// Parses a map. A broken map throws LoadError naming the file, the object and the
// attribute (an XML error, its line and column).
RoomData parseTmx(const std::string& xml, const std::string& name, const std::string& file,
                  const SpriteBank& sprites);

class RoomLibrary {
 public:
  explicit RoomLibrary(const SpriteBank& sprites) : sprites_(sprites) {}
  // Every NAME.tmx in dir; the room order comes from dir/order.txt (one name a line),
  // then any room not listed, by name.
  void scanDirectory(const std::string& dir);
  void addText(const std::string& name, const std::string& xml);
  void addFile(const std::string& name, const std::string& path);
  void setOrder(std::vector<std::string> order) { order_ = std::move(order); }
  bool has(const std::string& name) const;
  const RoomData& get(const std::string& name);
  const std::vector<std::string>& order() const { return order_; }
  // Loads every room now, so that a broken map shows at start-up.
  void loadAll();

 private:
  const SpriteBank& sprites_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, std::string> files_;
  std::map<std::string, RoomData> loaded_;
  std::vector<std::string> order_;
};

}  // namespace engine
