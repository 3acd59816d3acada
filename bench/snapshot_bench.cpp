// Saving and restoring the whole simulation against playing one frame, on a large level
// of the game: the reach check and the solver pay one of each for every state they try.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets.h"
#include "tools/game_hooks.h"

namespace {

struct Level {
  engine::Assets assets;
  engine::headless::Backend backend;
  std::unique_ptr<engine::Game> game;
  explicit Level(const std::string& room) {
    assets.load(TARNEL_ASSETS_DIR);
    backend.graphics.keep = false;
    game = std::make_unique<engine::Game>(backend.get(), assets.sprites, assets.rooms);
    game->drawEnabled = false;
    const auto dir = std::filesystem::temp_directory_path() / "tarnel-bench";
    tools::levelReplayHooks(dir.string()).enter(*game, room);
    for (int i = 0; i < 60; ++i) game->frame();  // past the level-start freeze
  }
};

void BM_LevelFrame(benchmark::State& state) {
  Level l("M1L24");
  for (auto _ : state) l.game->frame();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelSnapshot(benchmark::State& state) {
  Level l("M1L24");
  for (auto _ : state) benchmark::DoNotOptimize(l.game->snapshot());
}
BENCHMARK(BM_LevelSnapshot)->Unit(benchmark::kMicrosecond);

void BM_LevelRestore(benchmark::State& state) {
  Level l("M1L24");
  const engine::Snapshot s = l.game->snapshot();
  for (auto _ : state) l.game->restore(s);
}
BENCHMARK(BM_LevelRestore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
