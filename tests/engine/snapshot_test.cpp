// Snapshots of a room whose tiles change: a tile removed or moved after a snapshot is
// back in place after the restore, and collisions see it there.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/kinds.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tst;

TEST(Snapshot, TilesChangedAfterASnapshotAreBackAfterTheRestore) {
  Harness h;
  MapBuilder m({"........", "..##....", "........"});
  m.legend('#', "tstSolid").object("tstBall", 200, 16);
  h.addRoom("tiles", m);
  engine::Game& game = h.start("tiles");
  h.step();
  engine::Room& before = game.room();
  ASSERT_EQ(before.count<tstSolid>(), 2);
  const uint64_t firstTile = before.first<tstSolid>()->id();
  const engine::Snapshot snap = game.snapshot();
  struct Change {
    const char* what;
    std::function<void(engine::Room&)> act;
  };
  const Change changes[] = {
      {"nothing", [](engine::Room&) {}},
      {"a tile removed", [](engine::Room& r) { r.first<tstSolid>()->destroy(); }},
      {"a tile moved", [](engine::Room& r) { r.first<tstSolid>()->x = 400; }},
      {"a tile made", [](engine::Room& r) { r.create<tstSolid>(0, 0); }},
      {"the tiles out of play", [](engine::Room& r) { r.deactivate<tstSolid>(); }},
  };
  // Instances made after a restore take the ids that come next, as they did before.
  game.restore(snap);
  const uint64_t nextId = game.room().create<tstBall>(0, 0)->id();
  game.restore(snap);
  for (const Change& c : changes) {
    c.act(game.room());
    h.step();
    // The ball is created once, the tiles from the room's map: ids say which is which.
    game.room().first<tstBall>()->x = 7;
    h.step();
    game.restore(snap);
    engine::Room& r = game.room();
    EXPECT_EQ(r.count<tstSolid>(), 2) << c.what;
    ASSERT_NE(r.first<tstSolid>(), nullptr) << c.what;
    EXPECT_EQ(r.first<tstSolid>()->id(), firstTile) << c.what;
    EXPECT_EQ(r.first<tstBall>()->x, 200) << c.what;
    EXPECT_NE(r.atPoint(80, 40, engine::kindOf<tstSolid>()), nullptr) << c.what;
    EXPECT_EQ(r.atPoint(410, 10, engine::kindOf<tstSolid>()), nullptr) << c.what;
    EXPECT_EQ(r.atPoint(8, 8, engine::kindOf<tstSolid>()), nullptr) << c.what;
    EXPECT_EQ(r.create<tstBall>(0, 0)->id(), nextId) << c.what;
    game.restore(snap);
  }
}
