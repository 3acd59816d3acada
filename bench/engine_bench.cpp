// How fast the headless simulation runs: a large synthetic room with thousands of solid
// tiles and hundreds of instances that move and test the solids every frame.
#include <benchmark/benchmark.h>

#include "tests/harness.h"

namespace bench {

class benchSolid : public engine::Instance {
  TARNEL_OBJECT(benchSolid, engine::Instance)
};
// Walks pixel by pixel like the hero does, turning at solids.
class benchWalker : public engine::Instance {
  TARNEL_OBJECT(benchWalker, engine::Instance)
  void onStep() override {
    const engine::Kind& solid = engine::kindOf<benchSolid>();
    for (int i = 0; i < 5; ++i) {
      if (!placeMeeting(x + dir, y, solid))
        x += dir;
      else
        dir = -dir;
    }
    if (!placeMeeting(x, y + 1, solid)) y += 1;
  }
  double dir = 1;
};
// Moves by engine speed, turns at the room's sides and notices walkers it touches.
class benchFloater : public engine::Instance {
  TARNEL_OBJECT(benchFloater, engine::Instance)
  void onStep() override {
    if ((x < 64 && hspeed < 0) || (x > room().width() - 64 && hspeed > 0)) hspeed = -hspeed;
  }
  void touched(engine::Instance&) { ++touches; }
  int touches = 0;
};

TARNEL_SETUP(benchSolid) {
  k.sprite("tstBlock").inert();
}
TARNEL_SETUP(benchWalker) {
  k.sprite("tstBall");
}
TARNEL_SETUP(benchFloater) {
  k.sprite("tstBall").onContact<benchWalker>(&benchFloater::touched);
}

// 20 000 × 3 000 px, 5 000 solid tiles, 300 moving instances.
std::string bigRoom() {
  const int cols = 20000 / 32, rows = 3000 / 32;
  std::vector<std::string> grid(rows, std::string(cols, '.'));
  int placed = 0;
  // Closed at both sides, floors every eight rows.
  for (int r = 0; r < rows; ++r, placed += 2) grid[r][0] = grid[r][cols - 1] = '#';
  for (int r = 8; r < rows && placed < 5000; r += 8)
    for (int c = 1; c < cols - 1 && placed < 5000; ++c, ++placed) grid[r][c] = '#';
  testing_support::MapBuilder map(grid);
  map.legend('#', "benchSolid");
  for (int i = 0; i < 150; ++i) map.object("benchWalker", 40 + i * 120, 200 + (i % 7) * 256);
  for (int i = 0; i < 150; ++i) map.object("benchFloater", 60 + i * 125, 220 + (i % 7) * 256);
  return map.str();
}

static void BM_FrameOfABigRoom(benchmark::State& state) {
  testing_support::Harness h;
  h.addRoom("big", bigRoom());
  h.start("big");
  h.backend.graphics.keep = false;
  h.game->drawEnabled = state.range(0) != 0;
  int i = 0;
  h.room().each<benchFloater>([&](benchFloater& f) { f.hspeed = (i++ % 2) ? 1.5 : -1.5; });
  for (auto _ : state) h.game->frame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameOfABigRoom)->Arg(0)->Arg(1)->ArgNames({"draw"});

static void BM_OverlapQuery(benchmark::State& state) {
  testing_support::Harness h;
  h.addRoom("big", bigRoom());
  h.start("big");
  engine::Instance* walker = h.room().first(engine::kindOf<benchWalker>());
  const engine::Kind& solid = engine::kindOf<benchSolid>();
  double dx = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(walker->placeMeeting(walker->x + dx, walker->y + 1, solid));
    dx = dx > 100 ? 0 : dx + 1;
  }
}
BENCHMARK(BM_OverlapQuery);

}  // namespace bench

BENCHMARK_MAIN();
