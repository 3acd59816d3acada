#pragma once
// Small world-3 rooms for the device tests: a floor, side walls and a hero penned in far
// from the devices (it turns at the pen's walls and stays there), devices placed by hand.
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/hero.h"
#include "tests/game/hero_fixture.h"

namespace w3test {

using hero_test::heroMap;
using testing_support::Harness;
using testing_support::MapBuilder;

// An empty room `w` cells wide and `h` high: a floor, side walls, and the hero's pen in
// the bottom-left corner (cells 1 to 3 of the last open row).
inline std::vector<std::string> openRows(int w, int h) {
  std::vector<std::string> rows(h, std::string(w, '.'));
  for (auto& r : rows) r.front() = r.back() = '#';
  rows.back() = std::string(w, '#');
  rows[h - 2][1] = '@';
  rows[h - 2][2] = '#';
  return rows;
}

// The pen's hero stands about here: x 16..60, y at the floor of row h-2.
inline constexpr double kPenX = 48;

struct Level {
  Harness h;
  Level(const std::string& room, const MapBuilder& map, bool thaw = true) {
    h.addRoom(room, map);
    h.start(room);
    if (thaw) tarnel::G().pause = 0;
  }
  tarnel::objPlayer* hero() { return h.first<tarnel::objPlayer>(); }
  engine::Room& room() { return h.room(); }
  void step(int n = 1) { h.step(n); }
  template <class K>
  K* first() {
    return h.first<K>();
  }
  template <class K>
  int count() {
    return h.room().count<K>();
  }
  int sounds(const std::string& name) const { return h.backend.audio.countSound(name); }
  int lastPriority() const { return static_cast<int>(h.backend.audio.events.back().value); }
};

}  // namespace w3test
