#pragma once
// The headless game for tests: build a game from fixture maps, step it frame by frame
// with scripted touches, and read its state.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/headless/headless.h"

namespace testing_support {

// A whole file as it is on disk now ("" when there is none), and a file written whole.
std::string slurp(const std::string& path);
void spit(const std::string& path, const std::string& text);

// Builds a small Tiled map. Rows of characters lay out tiles: each character of the
// legend stands for an object kind placed on that 32 × 32 cell; '.' and ' ' are empty.
class MapBuilder {
 public:
  MapBuilder(int tilesWide, int tilesHigh, int tile = 32);
  explicit MapBuilder(const std::vector<std::string>& rows, int tile = 32);
  // Tiles of `kind` drawn (and masked) with `sprite`.
  MapBuilder& legend(char c, const std::string& kind, const std::string& sprite = "tstBlock");
  // A point object (its position is the instance's origin).
  MapBuilder& object(const std::string& kind, double x, double y,
                     const std::map<std::string, std::string>& props = {});
  // A rectangle object (the instance is scaled to cover it).
  MapBuilder& rect(const std::string& kind, double x, double y, double w, double h,
                   const std::map<std::string, std::string>& props = {});
  MapBuilder& path(const std::string& name, const std::vector<std::pair<double, double>>& points,
                   bool closed = false);
  MapBuilder& background(const std::string& image);
  MapBuilder& property(const std::string& name, const std::string& value);
  std::string str() const;

 private:
  int w_, h_, tile_;
  std::vector<std::string> rows_;
  std::map<char, std::pair<std::string, std::string>> legend_;
  std::vector<std::string> objects_;
  std::vector<std::string> layers_;
  std::vector<std::string> props_;
  int nextId_ = 1;
};

class Harness {
 public:
  // Loads the game's sprite manifest when there is one, plus small test sprites:
  // "tstBlock" 32×32 origin (0,0) and "tstBall" 16×16 origin (8,8).
  Harness();
  ~Harness();
  void addRoom(const std::string& name, const std::string& tmx) { rooms.addText(name, tmx); }
  void addRoom(const std::string& name, const MapBuilder& map) { rooms.addText(name, map.str()); }
  // Starts the game in `room`: creation, game start, room start.
  engine::Game& start(const std::string& room);
  void step(int frames = 1);
  // Touch control: the touch goes down or up before the next frame.
  void press(double displayX = 0, double displayY = 0) { backend.input.press(displayX, displayY); }
  void release() { backend.input.release(); }
  engine::Room& room() { return game->room(); }
  template <class K>
  K* first() {
    return game->room().first<K>();
  }

  engine::headless::Backend backend;
  engine::SpriteBank sprites;
  engine::RoomLibrary rooms{sprites};
  std::unique_ptr<engine::Game> game;
  std::string dataDir;
};

// A fresh, empty folder under the system's temporary folder.
std::string tempDir(const std::string& tag);

// While it lives, file permissions hold for this process even when it runs as root (the
// rights to pass over them are set aside, then taken back), so a test can meet a
// read-only folder or an unreadable file as a player would.
class FilePermissionsHold {
 public:
  FilePermissionsHold();
  ~FilePermissionsHold();
  FilePermissionsHold(const FilePermissionsHold&) = delete;
  FilePermissionsHold& operator=(const FilePermissionsHold&) = delete;

 private:
  bool dropped_ = false;
  unsigned effective_[2] = {0, 0};
};

}  // namespace testing_support
