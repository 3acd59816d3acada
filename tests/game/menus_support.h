#pragma once
// The menus as a player meets them: the game's own Init, splash and menu rooms, booted
// through the real start-up on a display of a chosen shape, with small stand-in level
// rooms to enter. Taps are given in room units and turned into display pixels through
// the current view.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/rooms.h"
#include "engine/game.h"
#include "engine/ini.h"
#include "tests/harness.h"

namespace menus_test {

using testing_support::Harness;
using testing_support::MapBuilder;

// The menu rooms as the game's screen table lists them (the splash aside).
inline std::vector<std::string> menuRooms() {
  std::vector<std::string> rooms;
  for (const tarnel::Screen& s : tarnel::screens())
    if (tarnel::isMenuRoom(std::string(s.name))) rooms.emplace_back(s.name);
  return rooms;
}

// Display sizes giving the three view widths the layouts are checked at.
struct Display {
  int w, h;
  double width;  // the view width it gives
};
inline constexpr Display kNarrow{1024, 768, 672};  // 4:3
inline constexpr Display kDesign{1280, 720, 896};  // 16:9
inline constexpr Display kWide{1008, 504, 1008};   // 2:1
inline constexpr Display kDisplays[] = {kNarrow, kDesign, kWide};

using testing_support::slurp;
using testing_support::spit;

struct MenuGame {
  Harness h;
  // Stand-in level rooms, entered by the level cards and the intro.
  std::vector<std::string> levels = {"M1L1", "M1L2", "M1L15", "M1L30", "M2L1", "M3L15", "M4L30"};

  explicit MenuGame(Display d = kDesign) {
    h.backend.platform.width = d.w;
    h.backend.platform.height = d.h;
    const std::string dir = std::string(TARNEL_ASSETS_DIR) + "/rooms/";
    for (const char* r : {"Init", "Orvane"}) h.rooms.addFile(r, dir + r + ".tmx");
    for (const std::string& r : menuRooms()) h.rooms.addFile(r, dir + r + ".tmx");
  }
  // The settings file and the progress file, as a player's earlier runs left them.
  void settingsFile(const std::string& text) { spit(h.dataDir + "/tarneldata.ini", text); }
  void progressFile(const std::string& text) { spit(h.dataDir + "/tarnel.ini", text); }

  // The start-up: Init's first frame measures the display and gives every room its view.
  void boot() {
    for (const std::string& l : levels) h.addRoom(l, MapBuilder(28, 16));
    h.start("Init");
    h.step();
  }
  // Goes to a room; returns once it has been entered (its first frame not yet run).
  void enter(const std::string& room) {
    h.game->gotoRoom(room);
    h.step();
    ASSERT_EQ(roomName(), room);
  }
  void bootInto(const std::string& room) {
    boot();
    enter(room);
  }

  tarnel::Globals& g() {
    engine::Game::setCurrent(h.game.get());
    return tarnel::G();
  }
  engine::Room& rm() { return h.room(); }
  std::string roomName() { return h.room().name(); }
  void step(int n = 1) { h.step(n); }
  template <class K>
  K* first() {
    return h.room().first<K>();
  }
  template <class K>
  int count() {
    return h.room().count<K>();
  }

  // Display pixels of a room position through the current view.
  double displayX(double rx) {
    const engine::View& v = rm().view();
    return (rx - v.x) * h.backend.platform.width / v.w;
  }
  double displayY(double ry) {
    const engine::View& v = rm().view();
    return (ry - v.y) * h.backend.platform.height / v.h;
  }
  // A touch down at a room position for one frame, let go before the next.
  void tap(double rx, double ry) {
    h.press(displayX(rx), displayY(ry));
    step();
    h.release();
  }
  // A tap in the middle of the box where an instance takes touches.
  void tapOn(const engine::Instance* i) {
    ASSERT_NE(i, nullptr);
    const engine::Box b = i->touchArea();
    tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
  template <class K>
  void tapOn() {
    K* k = first<K>();
    ASSERT_NE(k, nullptr) << engine::kindOf<K>().name() << " in " << roomName();
    tapOn(k);
  }
  void back() { h.backend.input.back(); }

  int sounds(const std::string& name) { return h.backend.audio.countSound(name); }
  int clicks() { return sounds("sndClick"); }
  const std::vector<std::string>& urls() { return h.backend.platform.urls; }

  // The draw calls of the last frame that used a sprite.
  std::vector<engine::DrawCommand> drawn(const std::string& sprite) {
    std::vector<engine::DrawCommand> out;
    for (const auto& c : h.backend.graphics.last.commands)
      if (c.sprite && c.sprite->name == sprite) out.push_back(c);
    return out;
  }
  // A value of the progress or settings file as it is on disk now.
  std::optional<double> stored(const std::string& file, const std::string& section,
                               const std::string& key) {
    engine::IniDocument doc;
    if (!doc.load(h.dataDir + "/" + file)) return std::nullopt;
    return doc.read(section, key);
  }
};

}  // namespace menus_test
