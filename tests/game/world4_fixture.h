#pragma once
// Small world-4 rooms for the device tests: a floor, a hero, and the devices a test
// places; the level runs from the first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/hero.h"
#include "engine/room.h"
#include "tests/harness.h"

namespace world4_test {

using testing_support::Harness;
using testing_support::MapBuilder;

// The box of every hero image: 20 wide, from 18 above the origin to 22 below it.
inline constexpr double kHeroHalfWidth = 10, kHeroAbove = 18, kHeroBelow = 22;

// A room of 32-pixel cells, 60 wide and 16 high, with a floor along the bottom: the hero's
// origin when it stands on it is y = kFloorY. Tiles: '#' block, 'D' slide wall, 'X' objBad,
// 'H' objHazard.
inline constexpr int kRows = 16, kColumns = 60;
inline constexpr double kFloorY = (kRows - 1) * 32.0 - kHeroBelow;
inline std::vector<std::string> floorRows() {
  std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
  rows[kRows - 1] = std::string(kColumns, '#');
  return rows;
}
inline MapBuilder tileMap(const std::vector<std::string>& rows) {
  MapBuilder m(rows);
  m.legend('#', "obj_block")
      .legend('D', "objWallDown")
      .legend('X', "objBad")
      .legend('H', "objHazard");
  return m;
}
inline MapBuilder floorMap() {
  return tileMap(floorRows());
}
// A column of a tile from the top of the room down to the floor.
inline std::vector<std::string> withColumn(std::vector<std::string> rows, int column, char tile) {
  for (int r = 0; r < kRows - 1; ++r) rows[r][column] = tile;
  return rows;
}

struct W4Room {
  Harness h;
  // Starts the room and lets the level run. A world-1 hero stands where it is put (its
  // speed is cleared), so that distances stay as the test sets them.
  W4Room(const std::string& name, const MapBuilder& m) {
    h.addRoom(name, m);
    h.start(name);
    tarnel::G().pause = 0;
    if (auto* p = hero(); p && p->world() == 1) p->hspd = 0;
  }
  tarnel::objPlayer* hero() { return h.first<tarnel::objPlayer>(); }
  template <class K>
  K* first() {
    return h.room().first<K>();
  }
  template <class K>
  int count() {
    return h.room().count<K>();
  }
  template <class K>
  std::vector<K*> all() {
    std::vector<K*> out;
    h.room().each<K>([&](K& k) { out.push_back(&k); });
    return out;
  }
  int sounds(const std::string& name) { return h.backend.audio.countSound(name); }
  // The priority of the last play of a sound (-1 if it never played).
  int priority(const std::string& name) {
    for (auto it = h.backend.audio.events.rbegin(); it != h.backend.audio.events.rend(); ++it)
      if (it->what == "sound" && it->name == name) return static_cast<int>(it->value);
    return -1;
  }
  void step(int n = 1) { h.step(n); }
};

}  // namespace world4_test
