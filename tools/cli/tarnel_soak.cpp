// tarnel-soak: plays every level room (or the rooms named) for a number of frames with
// seeded random touches, as a restless player would, to shake out crashes. Built with
// the sanitizers by `make soak`.
//   tarnel-soak [--frames N] [--seed S] [ROOM...]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/assets.h"
#include "tools/game_hooks.h"

namespace {

bool count(const char* text, long lo, long hi, long& out) {
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE || v < lo || v > hi) return false;
  out = static_cast<long>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 3000;
  uint64_t seed = 1;
  std::vector<std::string> rooms;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    long n = 0;
    if ((a == "--frames" || a == "--seed") && i + 1 < argc) {
      const char* v = argv[++i];
      if (!count(v, 0, a == "--frames" ? 100000000L : std::numeric_limits<long>::max(), n)) {
        std::fprintf(stderr, "tarnel-soak: %s needs a whole number%s, not '%.40s'\n", a.c_str(),
                     a == "--frames" ? " up to 100000000" : "", v);
        return 2;
      }
      if (a == "--frames")
        frames = n;
      else
        seed = static_cast<uint64_t>(n);
    } else if (a.rfind("--", 0) == 0) {
      std::fprintf(stderr, "usage: tarnel-soak [--frames N] [--seed S] [ROOM...]\n");
      return a == "--help" ? 0 : 2;
    } else {
      rooms.push_back(a);
    }
  }
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  if (rooms.empty())
    for (const std::string& r : assets.rooms.order())
      if (tarnel::roomPlace(r).isLevel() || r.rfind("Menu", 0) == 0) rooms.push_back(r);
  const std::string dataRoot = (std::filesystem::temp_directory_path() / "tarnel-soak").string();
  const tools::ReplayHooks hooks = tools::levelReplayHooks(dataRoot);
  int failed = 0;
  long total = 0;
  for (const std::string& room : rooms) {
    try {
      // The touches come from their own generator, so the game's stays as it would be.
      engine::Random touches(seed * 7919 + std::hash<std::string>{}(room));
      long played = 0;
      int starts = 0;
      std::string last;
      // A back key in the main menu ends the game: the player starts it again, and the
      // soak plays on until it has played every frame asked for.
      while (played < frames) {
        engine::headless::Backend backend;
        backend.graphics.keep = false;
        engine::Game game(backend.get(), assets.sprites, assets.rooms);
        game.seed(seed + static_cast<uint64_t>(starts));
        hooks.enter(game, room);
        ++starts;
        for (; played < frames && !backend.platform.endRequested() && !game.quitRequested();
             ++played) {
          const int roll = touches.range(99);
          if (roll < 6)
            backend.input.press(touches.real(1280), touches.real(720));
          else if (roll < 12)
            backend.input.release();
          else if (roll == 12)
            backend.input.back();
          game.frame();
        }
        last = game.room().name();
        if (engine::Game::currentOrNull() == &game) engine::Game::setCurrent(nullptr);
      }
      total += played;
      std::printf("%s: %ld frames played in %d start%s of the game, ended in %s\n", room.c_str(),
                  played, starts, starts == 1 ? "" : "s", last.c_str());
    } catch (const engine::LoadError& e) {
      std::fprintf(stderr, "FAIL %s: %s\n", room.c_str(), e.what());
      ++failed;
    }
  }
  std::printf("soak: %zu passed, %d failed, %ld frames played\n", rooms.size() - failed, failed,
              total);
  return failed == 0 ? 0 : 1;
}
