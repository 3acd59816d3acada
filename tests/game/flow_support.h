#pragma once
// Small level rooms for the level flow's tests, named like the real rooms where the
// name decides something (world, level 30, card rooms), and ways to drive them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bar_buttons.h"
#include "core/cards.h"
#include "core/controller.h"
#include "core/death.h"
#include "core/finish_panel.h"
#include "core/gems_exit.h"
#include "core/globals.h"
#include "core/hero.h"
#include "core/music.h"
#include "core/pause_menu.h"
#include "core/transitions.h"
#include "engine/game.h"
#include "engine/ini.h"
#include "tests/harness.h"

namespace flow_test {

using testing_support::Harness;
using testing_support::MapBuilder;

inline tarnel::Globals& globals(engine::Game& g) {
  return g.state<tarnel::Globals>();
}

// A level laid out in 32-pixel cells, 40 × 16 cells unless the rows say otherwise.
// Legend: '#' block, 'X' objBad, '@' the hero standing on the bottom of its cell, 'g' a
// gem and 'L' the exit light at their cell's centre. Every level gets the three bar
// buttons, as the real rooms place them.
inline MapBuilder levelMap(std::vector<std::string> rows, const std::string& hero = "objPlayerM1") {
  struct Placed {
    std::string kind;
    double x, y;
  };
  std::vector<Placed> placed;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const char ch = rows[r][c];
      const double cx = c * 32.0 + 16, cy = r * 32.0 + 16;
      if (ch == '@') placed.push_back({hero, cx, (r + 1) * 32.0 - 22});
      if (ch == 'g') placed.push_back({"objGem", cx, cy});
      if (ch == 'L') placed.push_back({"objLightR", cx, cy});
      if (ch == '@' || ch == 'g' || ch == 'L') rows[r][c] = '.';
    }
  }
  MapBuilder m(rows);
  m.legend('#', "obj_block").legend('X', "objBad");
  for (const Placed& p : placed) m.object(p.kind, p.x, p.y);
  m.object("objRestartButton", 0, 0).object("objSkipButton", 0, 0).object("objPauseControl", 0, 0);
  return m;
}

// The hero on a long floor, nothing else: it runs right for a long time.
inline std::vector<std::string> plainLevel() {
  std::vector<std::string> rows(16, std::string(40, '.'));
  rows[14][3] = '@';
  rows[15] = std::string(40, '#');
  return rows;
}

// A menu room: nothing in it.
inline MapBuilder menuMap() {
  return MapBuilder(28, 16);
}

// The game on the headless backend, with display-to-room helpers for taps.
struct FlowGame {
  Harness h;
  FlowGame() {
    h.backend.platform.width = 896;   // one display pixel per room unit, unless a test
    h.backend.platform.height = 504;  // asks for another display
  }
  void room(const std::string& name, const MapBuilder& map) { h.addRoom(name, map); }
  void order(std::vector<std::string> names) { h.rooms.setOrder(std::move(names)); }
  engine::Game& start(const std::string& name) { return h.start(name); }
  tarnel::Globals& g() { return globals(*h.game); }
  engine::Room& rm() { return h.room(); }
  std::string roomName() { return h.room().name(); }
  void step(int n = 1) { h.step(n); }
  // A press at a room position (through the current view), held from then on.
  void press(double rx, double ry) {
    // A touch let go in the last frame is still down until the next frame reads it.
    if (h.backend.input.held()) ADD_FAILURE() << "a new touch needs a frame after the last one";
    const engine::View& v = h.room().view();
    h.press((rx - v.x) * h.backend.platform.width / v.w,
            (ry - v.y) * h.backend.platform.height / v.h);
  }
  void release() { h.release(); }
  // Press in one frame, let go before the next.
  void tap(double rx, double ry) {
    press(rx, ry);
    step();
    release();
  }
  void back() { h.backend.input.back(); }
  void suspend() { h.backend.input.suspend(); }
  template <class K>
  K* first() {
    return h.room().first<K>();
  }
  template <class K>
  int count() {
    return h.room().count<K>();
  }
  template <class K>
  void tapOn() {
    K* k = first<K>();
    ASSERT_NE(k, nullptr) << engine::kindOf<K>().name();
    // Buttons with a picture are hit in its middle; the bar buttons, which draw nothing,
    // just inside their top-left corner.
    if (k->hasMask()) {
      const engine::Box b = k->bbox();
      tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    } else {
      tap(k->x + 10, k->y + 10);
    }
  }
  int sounds(const std::string& name) const { return h.backend.audio.countSound(name); }
  const std::string& music() const { return h.backend.audio.music; }
  int musicStarts(const std::string& name) const {
    int n = 0;
    for (const auto& e : h.backend.audio.events)
      if (e.what == "music" && e.name == name) ++n;
    return n;
  }
  // A value of the progress file, or `fallback` when it has none.
  double saved(const std::string& section, const std::string& key, double fallback = -1) {
    engine::IniDocument doc;
    if (!doc.load(h.dataDir + "/tarnel.ini")) return fallback;
    return doc.readReal(section, key, fallback);
  }
};

}  // namespace flow_test

namespace flow_test {

// Stands in for a level select's level button: a touch latches it, puts up the room
// transition and enters the level named by its "level" property 34 frames later.
class flowLevelButton : public engine::Instance {
  TARNEL_OBJECT(flowLevelButton, engine::Instance)
  void onTouch() override;
  void onAlarm(int n) override;
  double pressed = 0;
};

// Where the stand-in level button sits in a level select.
inline constexpr double kLevelButtonX = 400, kLevelButtonY = 200;

// A game booted the way the real one is for the level flow: the persistent controllers
// (objMusic, objAchievementC, and objController from the main menu on) exist, and the
// levels are entered from their level select.
struct BootedGame : FlowGame {
  // Rooms the test adds before boot(); the level selects and the world select are added
  // here.
  void boot() {
    // The persistent controllers come from a first room, as the real ones come from Init.
    room("Boot", MapBuilder(28, 16).object("objMusic", 0, 0).object("objAchievementC", 0, 0));
    room("MenuPrincipal", menuMap());
    room("MenuMundos", menuMap());
    for (int w = 1; w <= 4; ++w)
      room("MenuM" + std::to_string(w),
           MapBuilder(28, 16).object("flowLevelButton", kLevelButtonX, kLevelButtonY));
    start("Boot");
    h.game->gotoRoom("MenuPrincipal");
    step();
  }
  // From the level select of its world, by a level button: returns once the level's
  // room has been entered (its first frame not yet run).
  void enterLevel(const std::string& level) {
    const std::string select = "MenuM" + level.substr(1, 1);
    if (roomName() != select) {
      h.game->gotoRoom(select);
      step();
    }
    flowLevelButton* button = first<flowLevelButton>();
    ASSERT_NE(button, nullptr);
    button->props["level"] = level;
    tap(kLevelButtonX + 16, kLevelButtonY + 16);  // frame 0 of the transition
    step(34);                                     // frame 34: the room changes
    EXPECT_EQ(roomName(), level);
  }
  tarnel::objPlayer* hero() { return first<tarnel::objPlayer>(); }
  // Steps until the level runs; the number of frames stepped, at most `limit`.
  int framesUntilThaw(int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      step();
      if (g().pause == 0) return n;
    }
    return -1;
  }
};

}  // namespace flow_test
