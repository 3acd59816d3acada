// tarnel-soak: plays every level room (or the rooms named) for a number of frames with
// seeded random touches, as a restless player would, to shake out crashes. Built with
// the sanitizers by `make soak`.
//   tarnel-soak [--frames N] [--seed S] [ROOM...]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/assets.h"
#include "tools/game_hooks.h"

int main(int argc, char** argv) {
  long frames = 3000;
  uint64_t seed = 1;
  std::vector<std::string> rooms;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc)
      frames = std::atol(argv[++i]);
    else if (a == "--seed" && i + 1 < argc)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else
      rooms.push_back(a);
  }
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  if (rooms.empty())
    for (const std::string& r : assets.rooms.order())
      if (tarnel::roomPlace(r).isLevel() || r.rfind("Menu", 0) == 0) rooms.push_back(r);
  const std::string dataRoot = (std::filesystem::temp_directory_path() / "tarnel-soak").string();
  const tools::ReplayHooks hooks = tools::levelReplayHooks(dataRoot);
  int failed = 0;
  for (const std::string& room : rooms) {
    try {
      engine::headless::Backend backend;
      backend.graphics.keep = false;
      engine::Game game(backend.get(), assets.sprites, assets.rooms);
      game.seed(seed);
      hooks.enter(game, room);
      // The touches come from their own generator, so the game's stays as it would be.
      engine::Random touches(seed * 7919 + std::hash<std::string>{}(room));
      for (long f = 0; f < frames && !backend.platform.endRequested(); ++f) {
        const int roll = touches.range(99);
        if (roll < 6)
          backend.input.press(touches.real(1280), touches.real(720));
        else if (roll < 12)
          backend.input.release();
        else if (roll == 12)
          backend.input.back();
        game.frame();
      }
      if (engine::Game::currentOrNull() == &game) engine::Game::setCurrent(nullptr);
      std::printf("%s: %ld frames, ended in %s\n", room.c_str(), frames,
                  game.room().name().c_str());
    } catch (const engine::LoadError& e) {
      std::fprintf(stderr, "FAIL %s: %s\n", room.c_str(), e.what());
      ++failed;
    }
  }
  std::printf("soak: %zu passed, %d failed\n", rooms.size() - failed, failed);
  return failed == 0 ? 0 : 1;
}
