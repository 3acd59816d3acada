#pragma once
// Small rooms for the hero's tests, and ways to read the game while it runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/hero.h"
#include "tests/harness.h"

namespace hero_test {

using testing_support::Harness;
using testing_support::MapBuilder;

// The game's globals, read between frames.
inline tarnel::Globals& globals(engine::Game& g) {
  return g.state<tarnel::Globals>();
}

// The box of every hero image: 20 wide, from 18 above the origin to 22 below it.
inline constexpr double kHalfWidth = 10, kAbove = 18, kBelow = 22;

// A room laid out in 32-pixel cells. Legend: '#' block, 'W' wall-jump wall, 'D' slide wall,
// 'X' objBad, 'H' objHazard, 'N' no-slide zone, 'A'/'B' trampolines, 'L' world-3 limit,
// '~' swim zone, 'C' balloon (its cell's centre). '@' is the hero, standing on the bottom
// of its cell, horizontally at the cell's centre.
inline MapBuilder heroMap(std::vector<std::string> rows, const std::string& heroKind,
                          double heroDx = 0, double heroDy = 0) {
  std::vector<std::pair<double, double>> heroes, balloons;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] == '@') {
        heroes.push_back({c * 32.0 + 16 + heroDx, (r + 1) * 32.0 - kBelow + heroDy});
        rows[r][c] = '.';
      } else if (rows[r][c] == 'C') {
        balloons.push_back({c * 32.0 + 16, r * 32.0 + 16});
        rows[r][c] = '.';
      }
    }
  }
  MapBuilder m(rows);
  m.legend('#', "obj_block")
      .legend('W', "objWallJump")
      .legend('D', "objWallDown")
      .legend('X', "objBad")
      .legend('H', "objHazard")
      .legend('N', "objNoWallGrabTemp")
      .legend('A', "objTrampolimA")
      .legend('B', "objTrampolimB")
      .legend('L', "objM3Limit")
      .legend('~', "objWaterMask");
  for (auto [x, y] : balloons) m.object("objCorda", x, y);
  for (auto [x, y] : heroes) m.object(heroKind, x, y);
  return m;
}

// Records what the hero tells the level flow about its deaths.
struct DeathRecord {
  int killed = 0, leftRoom = 0;
  double x = 0, y = 0;
  uint64_t frame = 0;
};
inline DeathRecord& deathRecord() {
  static DeathRecord r;
  return r;
}

// Puts recorders in place of the level flow's death hooks for one test.
class DeathHookScope {
 public:
  DeathHookScope() : saved_(tarnel::heroDeathHooks()) {
    deathRecord() = {};
    tarnel::heroDeathHooks().killed = [](tarnel::objPlayer& h) {
      ++deathRecord().killed;
      deathRecord().x = h.x;
      deathRecord().y = h.y;
      deathRecord().frame = h.game().frameNumber();
    };
    tarnel::heroDeathHooks().leftRoom = [](tarnel::objPlayer& h) {
      ++deathRecord().leftRoom;
      deathRecord().x = h.x;
      deathRecord().y = h.y;
      deathRecord().frame = h.game().frameNumber();
    };
  }
  ~DeathHookScope() { tarnel::heroDeathHooks() = saved_; }

 private:
  tarnel::HeroDeathHooks saved_;
};

// A started game in one fixture room, thawed unless asked otherwise.
struct HeroGame {
  Harness h;
  explicit HeroGame(const MapBuilder& map, const std::string& roomName = "fixture",
                    bool thaw = true) {
    h.addRoom(roomName, map);
    h.start(roomName);
    if (thaw) g().pause = 0;
  }
  tarnel::Globals& g() { return globals(*h.game); }
  tarnel::objPlayer* hero() { return h.first<tarnel::objPlayer>(); }
  void step(int n = 1) { h.step(n); }
  void press() { h.press(); }
  void release() { h.release(); }
  // Priorities of every "playerjump" played so far.
  std::vector<int> jumpSounds() const {
    std::vector<int> out;
    for (const auto& e : h.backend.audio.events)
      if (e.what == "sound" && e.name == "playerjump") out.push_back(static_cast<int>(e.value));
    return out;
  }
  int soundCount(const std::string& name) const { return h.backend.audio.countSound(name); }
};

}  // namespace hero_test
