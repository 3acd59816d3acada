#pragma once
// The game: the frame loop, room changes, persistent instances and the services objects
// reach through it (input, audio, drawing, the platform, random numbers).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/draw.h"
#include "engine/ini.h"
#include "engine/room.h"
#include "engine/sprite.h"
#include "engine/tmx.h"
#include "engine/util.h"

namespace engine {

// The view a room begins with at every entry and restart.
using ViewConfig = View;

// The primary touch, with its position in room coordinates through the current view.
struct Touch {
  bool held = false, pressed = false, released = false;
  double x = 0, y = 0;  // room units
  double displayY = 0;  // raw vertical position in display pixels
};

class Game;

// The whole simulation at the end of a frame: the room with every instance (each a copy
// of its own kind, with its id and place in the creation order), the game's own state,
// the random generators, the frame counter, the view, a room change asked for, and the
// touch. Restoring it makes the game play on exactly as it would have from there. The
// views configured per room are settings of the game, not of play, and stay as they are.
class Snapshot {
 public:
  Snapshot() = default;
  Snapshot(Snapshot&&) noexcept = default;
  Snapshot& operator=(Snapshot&&) noexcept = default;
  bool empty() const { return room_.empty(); }
  uint64_t frameNumber() const { return frameNumber_; }

 private:
  friend class Game;
  struct Saved {
    std::unique_ptr<Instance> instance;
    std::string path;  // the room path it follows, by name (empty for none)
  };
  // What snapshots of one room share while it stays the same: its tiles and paths.
  struct Fixed {
    std::vector<std::unique_ptr<Instance>> tiles;  // in creation order
    std::map<std::string, Path> paths;
  };
  std::string room_;
  double width_ = 0, height_ = 0;
  View view_;
  std::vector<BackgroundLayer> backgrounds_;
  std::shared_ptr<const Fixed> fixed_;
  std::vector<Saved> others_;  // every other instance, in creation order
  std::optional<std::string> pending_;
  bool started_ = false;
  uint64_t frameNumber_ = 0, lastId_ = 0;
  Touch touch_;
  TouchState input_;
  bool back_ = false, suspended_ = false, quit_ = false;
  Random random_, decoRandom_;
  Draw::Surfaces surfaces_;
  std::shared_ptr<void> gameState_;
  std::shared_ptr<void> (*copyState_)(const void*) = nullptr;
};

class Game {
 public:
  Game(Backend backend, SpriteBank& sprites, RoomLibrary& rooms);
  ~Game();
  Game(const Game&) = delete;

  // The game that is running a frame or loading a room (there is one at a time).
  static Game& current();
  static Game* currentOrNull();
  // Makes a game the current one outside its frames (tests that read its state).
  static void setCurrent(Game* game);

  // Enters the first room: creation, game start, room start. Then call frame().
  void start(const std::string& firstRoom);
  // One logic frame: timers, touches, step, motion, contacts, end step, animation,
  // camera, draw, then a room change asked for during the frame.
  void frame();

  Room& room() { return *room_; }
  bool hasRoom() const { return room_ != nullptr; }
  uint64_t frameNumber() const { return frameNumber_; }

  // Room changes take effect at the end of the frame; of several asked for in one frame,
  // the first is made and the later ones are ignored.
  void gotoRoom(const std::string& name);
  void restartRoom();
  void nextRoom();
  std::optional<std::string> roomAfter(const std::string& name) const;
  const std::vector<std::string>& roomOrder() const { return rooms_.order(); }
  bool roomExists(const std::string& name) const { return rooms_.has(name); }

  std::map<std::string, ViewConfig>& viewConfigs() { return views_; }
  ViewConfig defaultView;

  // Services.
  const Touch& touch() const { return touch_; }
  bool suspended() const { return suspended_; }
  bool quitRequested() const { return quit_; }
  Audio& audio() { return *backend_.audio; }
  Platform& platform() { return *backend_.platform; }
  Graphics& graphics() { return *backend_.graphics; }
  Draw& draw() { return draw_; }
  const Frame& lastFrame() const { return frameOut_; }
  SpriteBank& sprites() { return sprites_; }
  const Sprite* sprite(const std::string& name) const { return &sprites_.get(name); }
  Random& random() { return random_; }          // gameplay: replays depend on it
  Random& decoRandom() { return decoRandom_; }  // decoration only
  void seed(uint64_t s) { random_.reseed(s); }

  // Saves the whole simulation between frames; restore() brings it back exactly, in this
  // game or in another one on the same assets. Drawing resources and sounds are not part
  // of it: they follow what the game does next.
  Snapshot snapshot();
  void restore(const Snapshot& snapshot);

  // Called by the engine when an instance was created in the current room.
  uint64_t nextInstanceId() { return ++lastId_; }
  // The game's own state (its global values), owned here so that each game in a test
  // has its own; made on first use. Snapshots copy it as a T.
  template <class T>
  T& state() {
    if (!gameState) {
      gameState = std::make_shared<T>();
      copyState_ = [](const void* from) -> std::shared_ptr<void> {
        return std::make_shared<T>(*static_cast<const T*>(from));
      };
    }
    return *static_cast<T*>(gameState.get());
  }
  std::shared_ptr<void> gameState;
  // Where the per-user files live (progress, settings), and the storage that keeps them.
  std::string dataDir = ".";
  IniStore ini;
  // Whether drawing is recorded (a tool stepping thousands of frames may skip it).
  bool drawEnabled = true;

 private:
  void enterRoom(const std::string& name, bool first);
  void endRoom();
  void runAlarms();
  void runTouches(const InputFrame& in);
  void runSteps(bool end);
  void runMotion();
  void runOutside();
  void runContacts();
  void runAnimation();
  void updateView();
  void runDraw();

  Backend backend_;
  SpriteBank& sprites_;
  RoomLibrary& rooms_;
  std::unique_ptr<Room> room_;
  std::map<std::string, ViewConfig> views_;
  std::optional<std::string> pending_;
  bool started_ = false;
  uint64_t frameNumber_ = 0;
  uint64_t lastId_ = 0;
  Touch touch_;
  TouchState input_;  // the touch as the platform gave it in the last frame
  bool back_ = false, suspended_ = false, quit_ = false;
  std::shared_ptr<void> (*copyState_)(const void*) = nullptr;
  uint64_t roomSerial_ = 0;
  std::shared_ptr<const Snapshot::Fixed> fixed_;  // of the last snapshot taken or restored
  uint64_t fixedRoom_ = 0;                        // the room serial it belongs to
  std::shared_ptr<const Snapshot::Fixed> fixedPart();
  Draw draw_;
  Frame frameOut_;
  Random random_{1};
  Random decoRandom_{0xDEC0};
  Game* previous_ = nullptr;
};

}  // namespace engine
