// Saving and restoring the whole simulation: a room played on from a snapshot gives the
// same game, frame for frame, as the first time through, with the devices of every world.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/globals.h"
#include "engine/assets.h"
#include "tests/game/hero_fixture.h"
#include "tools/game_hooks.h"
#include "tools/replay.h"

namespace {

using testing_support::MapBuilder;

// Whether the touch is down in a frame.
using Script = std::function<bool(long frame)>;

struct Sim {
  engine::Game& game;
  engine::headless::Backend& backend;
  Script touches;
  long frame = 0;

  std::string checksum() {
    engine::Game::setCurrent(&game);
    const tarnel::Globals& g = tarnel::G();
    // What the gameplay generator would give next stands for its state.
    engine::Random random = game.random();
    const uint64_t next = random.next();
    return tools::stateChecksum(game, [&g, next](std::string& s) {
      s.append(reinterpret_cast<const char*>(&g), sizeof g);
      s.append(reinterpret_cast<const char*>(&next), sizeof next);
    });
  }
  // Plays to frame `to` and returns the checksum of every frame on the way.
  std::vector<std::string> playTo(long to) {
    std::vector<std::string> sums;
    while (frame < to) {
      ++frame;
      const bool down = touches(frame);
      if (down && !backend.input.held()) backend.input.press(640, 560);
      if (!down && backend.input.held()) backend.input.release();
      game.frame();
      sums.push_back(checksum());
    }
    return sums;
  }
};

// Snapshots at `at`, plays on to `to`, restores and plays the same touches again.
void expectSameGameAfterRestore(Sim& sim, long at, long to, const std::string& what) {
  sim.playTo(at);
  const engine::Snapshot snap = sim.game.snapshot();
  const std::string atSnapshot = sim.checksum();
  const std::vector<std::string> first = sim.playTo(to);
  ASSERT_NE(sim.checksum(), atSnapshot) << what << ": nothing moved, the test proves nothing";
  sim.game.restore(snap);
  sim.frame = at;
  EXPECT_EQ(sim.checksum(), atSnapshot) << what;
  const std::vector<std::string> again = sim.playTo(to);
  ASSERT_EQ(first.size(), again.size());
  for (size_t i = 0; i < first.size(); ++i)
    ASSERT_EQ(first[i], again[i]) << what << ": differs at frame " << at + 1 + i;
  // A snapshot stays valid after a restore: twice gives the same again.
  sim.game.restore(snap);
  sim.frame = at;
  EXPECT_EQ(sim.playTo(to), first) << what << ", second restore";
}

// The touches of a level's shipped replay.
Script replayScript(const std::string& file) {
  std::ifstream in(std::string(TARNEL_ASSETS_DIR) + "/replays/" + file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto replay = tools::Replay::parse(ss.str(), error);
  EXPECT_TRUE(replay) << file << ": " << error;
  std::vector<tools::TouchEvent> touches =
      replay ? replay->touches : std::vector<tools::TouchEvent>{};
  return [touches](long frame) {
    bool down = false;
    for (const auto& t : touches) {
      if (t.frame > frame) break;
      down = t.down;
    }
    return down;
  };
}

TEST(Snapshot, ALevelPlaysOnFromARestoreExactlyAsBefore) {
  struct Case {
    const char* replay;
    long at, to;
  };
  // Power and crates; switches, doors and saws; moving saws on triggers.
  const Case cases[] = {
      {"M1L22-gems.replay", 400, 900},
      {"M1L29-gems.replay", 300, 800},
      {"M2L8-gems.replay", 200, 700},
      {"M2L13-gems.replay", 200, 700},
  };
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  const std::string dataRoot = testing_support::tempDir("snapshot");
  const tools::ReplayHooks hooks = tools::levelReplayHooks(dataRoot);
  for (const Case& c : cases) {
    const std::string room = std::string(c.replay).substr(0, std::string(c.replay).find('-'));
    engine::headless::Backend backend;
    backend.graphics.keep = false;
    engine::Game game(backend.get(), assets.sprites, assets.rooms);
    hooks.enter(game, room);
    Sim sim{game, backend, replayScript(c.replay)};
    expectSameGameAfterRestore(sim, c.at, c.to, room);
    engine::Game::setCurrent(nullptr);
  }
  std::filesystem::remove_all(dataRoot);
}

// The devices of worlds 3 and 4 in small rooms the hero runs through, jumping now and
// then, with the room's timers and shots going.
TEST(Snapshot, DevicesOfEveryWorldPlayOnFromARestoreExactlyAsBefore) {
  struct Case {
    const char* room;
    const char* hero;
    std::function<void(MapBuilder&)> devices;
  };
  const std::vector<std::string> rows = [] {
    std::vector<std::string> r(14, std::string(60, '.'));
    for (auto& row : r) row.front() = row.back() = '#';
    r.back() = std::string(60, '#');
    r[12][2] = '@';
    r[12][40] = 'A';
    for (int c = 20; c < 24; ++c) r[9][c] = '#';
    return r;
  }();
  const double floorY = 13 * 32.0 - 24;
  const Case cases[] = {
      {"M3L12", "objPlayerM3",
       [&](MapBuilder& m) {
         for (const char* t : {"objM3Trigger", "objM3Trigger2", "objArcherTR", "objArcherTR2",
                               "objM3ArcherTrigger"})
           m.rect(t, 600, 300, 32, 96);
         m.object("objM3Archer", 1500, floorY).object("objM3Archer2", 1700, floorY);
         m.object("objM3PedraG1", 900, 100).object("objM3PedraG2", 1100, 100);
         m.object("objM3Switch1", 300, 384).object("objM3Picos1", 1300, 32);
         m.object("objWater", 1600, 320).rect("objWaterMask", 1600, 320, 160, 96);
       }},
      {"M4L25", "objPlayerM4",
       [&](MapBuilder& m) {
         m.object("objM4Cannon1", 1700, 200).object("objPavio", 1690, 230);
         m.rect("objM4CTrigger1", 500, 300, 32, 96);
         m.object("objM4FireInt", 1000, 100).object("objMonkey", 1400, floorY);
         m.object("objArgolaMex", 1200, 300).object("objCorda", 700, 200);
       }},
  };
  for (const Case& c : cases) {
    testing_support::Harness h;
    MapBuilder m = hero_test::heroMap(rows, c.hero);
    c.devices(m);
    h.addRoom(c.room, m);
    engine::Game& game = h.start(c.room);
    tarnel::G().pause = 0;
    Sim sim{game, h.backend, [](long f) { return f % 41 < 14; }};
    expectSameGameAfterRestore(sim, 150, 600, c.room);
  }
}

TEST(Snapshot, RestoresIntoAnotherGameOnTheSameAssets) {
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  const std::string dataRoot = testing_support::tempDir("snapshot");
  const tools::ReplayHooks hooks = tools::levelReplayHooks(dataRoot);
  engine::headless::Backend a, b;
  a.graphics.keep = b.graphics.keep = false;
  engine::Game first(a.get(), assets.sprites, assets.rooms),
      second(b.get(), assets.sprites, assets.rooms);
  first.drawEnabled = second.drawEnabled = false;
  hooks.enter(first, "M1L24");
  hooks.enter(second, "M1L1");
  const Script script = replayScript("M1L24-gems.replay");
  Sim one{first, a, script}, two{second, b, script};
  one.playTo(300);
  second.restore(first.snapshot());
  two.frame = 300;
  EXPECT_EQ(two.checksum(), one.checksum());
  EXPECT_EQ(two.playTo(600), one.playTo(600));

  engine::Game::setCurrent(nullptr);
  std::filesystem::remove_all(dataRoot);
}

}  // namespace
