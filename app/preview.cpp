/*
 * Draws a whole room, shrunk to fit, into a PNG through a hidden window. If a replay is given, it
 * is first played without drawing in a headless game of its own, which yields the hero's
 * positions. A Session then enters the room, the view is stretched over all of it, an overlay
 * instance receives the positions as dots, and a single frame is run before the picture is saved.
 */
#include "app/preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/setup.h"
#include "core/hero.h"
#include "engine/room.h"
#include "engine/sdl/window.h"
#include "tools/game_hooks.h"

namespace tarnel {

namespace {

// The hero's route, drawn over the level: a dot every few frames, red where it jumped.
class toolRoute : public engine::Instance {
  TARNEL_OBJECT(toolRoute, engine::Instance)
  struct Dot {
    double x, y;
    bool airborne;
  };
  std::vector<Dot> dots;
  void onDraw() override {
    engine::Draw& d = game().draw();
    for (const Dot& p : dots) {
      d.colour = p.airborne ? engine::rgb(255, 90, 80) : engine::rgb(255, 230, 90);
      d.circle(p.x, p.y, 5, false);
    }
    d.colour = engine::kWhite;
  }
};
TARNEL_SETUP(toolRoute) {
  k.depth(-100000);
}

std::vector<toolRoute::Dot> routeOf(const std::string& replayFile, const std::string& assets) {
  std::ifstream in(replayFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto replay = tools::Replay::parse(text.str(), error);
  if (!replay) throw std::runtime_error(replayFile + ": " + error);
  engine::Assets a;
  a.load(assets);
  engine::headless::Backend backend;
  backend.graphics.keep = false;
  engine::Game game(backend.get(), a.sprites, a.rooms);
  game.drawEnabled = false;
  tools::ReplayHooks hooks =
      tools::levelReplayHooks((std::filesystem::temp_directory_path() / "tarnel-preview").string());
  std::vector<toolRoute::Dot> dots;
  // Used to sample the run rather than to end it, hence the constant false. Frames 3, 6, 9 and so
  // on leave a dot; a frame without a hero leaves none.
  hooks.done = [&](engine::Game& g) {
    if (g.frameNumber() % 3 == 0)
      if (auto* hero = g.room().first<objPlayer>())
        dots.push_back({hero->x, hero->y, hero->jump != 0});
    return false;
  };
  tools::play(*replay, game, backend, hooks, true);
  // This game dies on return, so the current-game pointer must not go on naming it when the
  // preview's own game is set up.
  if (engine::Game::currentOrNull() == &game) engine::Game::setCurrent(nullptr);
  return dots;
}

}  // namespace

int runPreview(const Options& given) {
  Options o = given;
  o.room = o.previewRoom;
  o.replay.clear();  // the replay gives the route; the preview itself shows the room
  std::vector<toolRoute::Dot> route;
  if (!given.replay.empty()) route = routeOf(given.replay, assetsDir(o));

  // The window's size depends on the room's, so the room is looked up before there is a window or
  // a Session.
  engine::Assets probe;
  probe.load(assetsDir(o));
  const engine::RoomData& data = probe.rooms.get(o.room);
  // At most 1600 pixels wide and 900 high, the room's own shape.
  const double scale = std::min({1.0, 1600.0 / data.width, 900.0 / data.height});
  engine::sdl::WindowOptions wo;
  // A very long, thin room could round to 0 on one side, hence the floor of 1.
  wo.width = std::max(1, static_cast<int>(std::lround(data.width * scale)));
  wo.height = std::max(1, static_cast<int>(std::lround(data.height * scale)));
  wo.hidden = true;
  wo.audio = false;
  wo.assetsDir = assetsDir(o);
  wo.dataDir = (std::filesystem::temp_directory_path() / "tarnel-preview").string();
  engine::sdl::Window window(wo);
  Session session(o, window.backend(), wo.dataDir);
  engine::Game& game = session.game();
  engine::View& v = game.room().view();
  v.x = v.y = 0;
  v.w = data.width;
  v.h = data.height;
  // With a target left to follow, the view could move off the room's corner during the frame.
  v.follow = nullptr;
  auto* overlay = static_cast<toolRoute*>(game.room().create(engine::kindOf<toolRoute>(), 0, 0));
  overlay->dots = route;
  game.frame();
  v.x = v.y = 0;
  if (!window.screenshot(given.previewFile)) return 1;
  std::printf("%s: %s, %g x %g at %.2f, %zu route dots\n", given.previewFile.c_str(),
              o.room.c_str(), data.width, data.height, scale, route.size());
  return 0;
}

}  // namespace tarnel
