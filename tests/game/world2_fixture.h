#pragma once
// A small factory floor for the world-2 device tests: walls at both ends, a floor, and a
// world-2 hero standing still at a chosen cell unless a test sets it going.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "core/hero.h"
#include "engine/game.h"
#include "tests/harness.h"

namespace world2_test {

using testing_support::Harness;
using testing_support::MapBuilder;

inline constexpr int kCellsWide = 40, kCellsHigh = 12;
inline constexpr double kFloorTop = (kCellsHigh - 1) * 32.0;
// The hero's origin when it stands on the floor (its box reaches 22 below the origin).
inline constexpr double kHeroOnFloor = kFloorTop - 22;

// The empty room: walls in the first and last column, a floor along the bottom.
inline MapBuilder factory() {
  std::vector<std::string> rows(kCellsHigh - 1, "W" + std::string(kCellsWide - 2, '.') + "W");
  rows.push_back(std::string(kCellsWide, '#'));
  MapBuilder m(rows);
  m.legend('#', "obj_block").legend('W', "objWallJump");
  return m;
}

// A started room, running (thawed), with its hero held in place.
struct Factory {
  Harness h;
  Factory(const std::string& room, MapBuilder m, double heroX = 1200, bool thaw = true) {
    m.object("objPlayerM2", heroX, kHeroOnFloor);
    h.addRoom(room, m);
    h.start(room);
    if (thaw) tarnel::G().pause = 0;
    hold();
  }
  tarnel::objPlayer* hero() { return h.first<tarnel::objPlayer>(); }
  // The hero stands where it is (no running, no turning).
  void hold() {
    if (auto* p = hero()) p->hspd = p->dir = 0;
  }
  // Puts the hero's origin at (x, y) and keeps it there.
  void heroTo(double x, double y) {
    hero()->x = x;
    hero()->y = y;
    hold();
  }
  void step(int n = 1) { h.step(n); }
  int sounds(const std::string& name) const { return h.backend.audio.countSound(name); }
  template <class K>
  K* first() {
    return h.first<K>();
  }
  template <class K>
  int count() {
    return h.room().count<K>();
  }
};

}  // namespace world2_test
