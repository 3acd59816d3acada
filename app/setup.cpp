#include "app/setup.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "core/display.h"
#include "core/views.h"
#include "engine/headless/headless.h"
#include "missions/service_config.h"
#include "tools/game_hooks.h"
#include "tools/replay.h"

namespace tarnel {

// The replay's touches, with the window's own quit.
class Session::ReplayInput : public engine::Input {
 public:
  ReplayInput(engine::Input* window, tools::Replay replay)
      : window_(window), replay_(std::move(replay)) {}
  engine::InputFrame poll() override {
    engine::InputFrame own = window_ ? window_->poll() : engine::InputFrame{};
    engine::InputFrame f = script_.poll();
    f.quit = own.quit;
    return f;
  }
  void beforeFrame() {
    ++frame_;
    while (next_ < replay_.touches.size() && replay_.touches[next_].frame == frame_) {
      const tools::TouchEvent& t = replay_.touches[next_++];
      if (t.down)
        script_.press(t.at ? t.at->first : 0, t.at ? t.at->second : 0);
      else
        script_.release();
    }
  }
  const tools::Replay& replay() const { return replay_; }

 private:
  engine::Input* window_;
  tools::Replay replay_;
  engine::headless::Input script_;
  size_t next_ = 0;
  long frame_ = 0;
};

Session::~Session() {
  game_.reset();
  if (!scratch_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
  }
}

void Session::beforeFrame() {
  if (replay_) replay_->beforeFrame();
}

namespace {

// A folder holds the game's assets when it has the room order.
bool holdsAssets(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "rooms" / "order.txt", ec);
}

// The folder the running executable is in, or empty when the system cannot say.
std::filesystem::path executableDir() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path dir(base);
  SDL_free(base);
  return dir;
}

// A new, empty folder of the system's temporary folder, made by this call alone.
std::string freshScratchFolder(const std::string& prefix) {
  std::random_device entropy;
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  for (int attempt = 0; attempt < 64 && !ec; ++attempt) {
    char name[24];
    std::snprintf(name, sizeof name, "%08x%08x", entropy(), entropy());
    const std::filesystem::path dir = temp / (prefix + name);
    if (std::filesystem::create_directory(dir, ec)) return dir.string();
  }
  throw std::runtime_error("cannot make a scratch data folder: " +
                           (ec ? ec.message() : std::string("every name was taken")));
}

}  // namespace

std::string assetsDir(const Options& o) {
  if (!o.assetsDir.empty()) return o.assetsDir;
  // An installed game (bin/tarnel beside share/tarnel/) or an unpacked zip (the
  // executable beside assets/) carries its assets with it; a build tree uses the sources'.
  const std::filesystem::path exe = executableDir();
  if (!exe.empty()) {
    for (const auto& candidate : {exe / ".." / "share" / "tarnel", exe / "assets"})
      if (holdsAssets(candidate)) return candidate.lexically_normal().string();
  }
#ifdef TARNEL_ASSETS_DIR
  return TARNEL_ASSETS_DIR;
#else
  return "assets";
#endif
}

tools::Replay readReplay(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw std::runtime_error(path + ": no such replay file");
  if (!std::filesystem::is_regular_file(path, ec))
    throw std::runtime_error(path + ": not a replay file (not a regular file)");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto replay = tools::Replay::parse(text.str(), error);
  if (!replay) throw std::runtime_error(path + ": " + error);
  return *replay;
}

DisplayShape playedDisplay(const Options& o) {
  if (o.replay.empty()) return {o.width, o.height};
  const tools::Replay replay = readReplay(o.replay);
  return {replay.displayW, replay.displayH};
}

namespace {

// The player's data folder: --data-dir, else the per-user folder the platform gives.
std::string playerDataDir(const Options& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  char* pref = SDL_GetPrefPath("tarnel", "tarnel");
  std::string dir = pref ? pref : ".";
  SDL_free(pref);
  return dir;
}

}  // namespace

engine::sdl::WindowOptions windowOptions(const Options& o, bool hidden) {
  engine::sdl::WindowOptions w;
  w.width = o.width;
  w.height = o.height;
  w.fullscreen = o.fullscreen;
  w.hidden = hidden;
  w.audio = !hidden;  // screenshots are silent
  w.assetsDir = assetsDir(o);
  w.dataDir = playerDataDir(o);
  w.os = o.platform;
  if (!o.replay.empty()) {
    const DisplayShape display = playedDisplay(o);
    w.displayWidth = display.width;
    w.displayHeight = display.height;
  }
  return w;
}

Session::Session(const Options& o, engine::Backend backend, const std::string& dataDir) {
  assets.load(assetsDir(o));
  // The game's configuration (service ids, links) ships with the assets it runs with.
  config::setPath((std::filesystem::path(assetsDir(o)) / "config" / "services.ini").string());
  // Rooms are read lazily, after the extra sprites are known.
  if (!o.roomsDir.empty()) {
    const auto extra = std::filesystem::path(o.roomsDir) / "sprites.ini";
    if (std::filesystem::exists(extra)) assets.sprites.loadManifest(extra.string());
    for (const auto& e : std::filesystem::directory_iterator(o.roomsDir))
      if (e.path().extension() == ".tmx")
        assets.rooms.addFile(e.path().stem().string(), e.path().string());
  }
  // Every map is read now, so that a broken one stops the game at once with a message
  // naming its file and object, rather than when a player reaches it.
  assets.rooms.loadAll();
  if (!o.replay.empty()) {
    const tools::Replay replay = readReplay(o.replay);
    replay_ = std::make_unique<ReplayInput>(backend.input, replay);
    backend.input = replay_.get();
    game_ = std::make_unique<engine::Game>(backend, assets.sprites, assets.rooms);
    game_->seed(replay.seed);
    // A replay never plays into the player's own progress.
    game_->dataDir = o.dataDir.empty() ? makeScratch() : o.dataDir;
    tools::enterLevelAsPlayer(*game_, replay.room);
    return;
  }
  game_ = std::make_unique<engine::Game>(backend, assets.sprites, assets.rooms);
  game_->seed(o.seed);
  game_->dataDir = dataDir.empty() ? makeScratch() : dataDir;
  tools::enterAsPlayer(*game_, o.room.empty() ? "Init" : o.room);
}

std::string Session::makeScratch() {
  scratch_ = freshScratchFolder("tarnel-run-");
  return scratch_;
}

}  // namespace tarnel
