// tarnel: starts the game in a window, or headless for tests and tools.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/options.h"
#include "app/preview.h"
#include "app/setup.h"
#include "core/globals.h"
#include "engine/headless/headless.h"
#include "engine/sdl/pacing.h"
#include "engine/sdl/window.h"

namespace {

// Without --frames, a screenshot shows the room three seconds in.
constexpr long kDefaultShotFrame = 90;

int runHeadless(const tarnel::Options& o) {
  engine::headless::Backend backend;
  const tarnel::DisplayShape display = tarnel::playedDisplay(o);
  backend.platform.width = display.width;
  backend.platform.height = display.height;
  if (!o.platform.empty()) backend.platform.os = o.platform;
  backend.graphics.keep = false;
  tarnel::Session session(o, backend.get(), o.dataDir);
  engine::Game& game = session.game();
  const long frames = o.frames < 0 ? 300 : o.frames;
  for (long f = 0; f < frames && !backend.platform.ended; ++f) {
    session.beforeFrame();
    game.frame();
  }
  std::printf("%s: %ld frames, %zu instances\n", game.room().name().c_str(), frames,
              game.room().instances().size());
  return 0;
}

// Steps the game as fast as it goes and draws the asked-for frames into PNG files.
int runScreenshots(const tarnel::Options& o) {
  const engine::sdl::WindowOptions wo = tarnel::windowOptions(o, true);
  engine::sdl::Window window(wo);
  // Pictures are taken on progress of their own, unless --data-dir names some.
  tarnel::Session session(o, window.backend(), o.dataDir);
  engine::Game& game = session.game();
  std::vector<tarnel::Options::Shot> shots = o.shots;
  for (auto& s : shots)
    if (s.frame < 0) s.frame = o.frames < 0 ? kDefaultShotFrame : o.frames;
  std::sort(shots.begin(), shots.end(),
            [](const auto& a, const auto& b) { return a.frame < b.frame; });
  long frame = 0;
  int failed = 0;
  for (const auto& shot : shots) {
    while (frame < shot.frame && !window.platform().endRequested() && !game.quitRequested()) {
      session.beforeFrame();
      game.frame();
      ++frame;
    }
    if (!window.screenshot(shot.path))
      ++failed;
    else
      std::printf("%s: frame %ld of %s (%s, %s; platform code %g)\n", shot.path.c_str(), frame,
                  game.room().name().c_str(), window.videoDriver().c_str(),
                  window.rendererName().c_str(), tarnel::G(game).Config);
  }
  return failed ? 1 : 0;
}

// The player's game: logic at the fixed rate, pictures at the display's refresh.
int runWindow(const tarnel::Options& o) {
  const engine::sdl::WindowOptions wo = tarnel::windowOptions(o, false);
  engine::sdl::Window window(wo);
  tarnel::Session session(o, window.backend(), wo.dataDir);
  engine::Game& game = session.game();
  // A player's frame never waits for art: what is not rasterised yet shows a frame later.
  window.graphics().setWaitForArt(false);
  engine::sdl::FixedStep pace(engine::kFrameRate);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  long frames = 0;
  while (!game.quitRequested() && !window.platform().endRequested() &&
         (o.frames < 0 || frames < o.frames)) {
    const Uint64 now = SDL_GetPerformanceCounter();
    window.pumpEvents();
    for (int n = pace.advance((now - last) / freq); n > 0; --n) {
      if (game.quitRequested() || window.platform().endRequested()) break;
      if (o.frames >= 0 && frames >= o.frames) break;
      session.beforeFrame();
      game.frame();
      ++frames;
    }
    last = now;
    if (window.minimised()) {
      SDL_Delay(1000 / engine::kFrameRate);
      continue;
    }
    window.present(pace.fraction());
    // Without a vertical sync to wait for, wait for the display's next refresh anyway.
    const double spent = (SDL_GetPerformanceCounter() - now) / freq;
    const double period = 1.0 / window.refreshRate();
    if (!window.vsync() && spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = tarnel::parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tarnel: %s\n%s", error.c_str(), tarnel::usage());
    return 2;
  }
  if (options->help) {
    std::printf("%s", tarnel::usage());
    return 0;
  }
  try {
    if (!options->previewRoom.empty()) return tarnel::runPreview(*options);
    if (!options->shots.empty()) return runScreenshots(*options);
    if (options->headless) return runHeadless(*options);
    return runWindow(*options);
  } catch (const engine::LoadError& e) {
    std::fprintf(stderr, "tarnel: %s\n", e.what());
    return 1;
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "tarnel: %s\n", e.what());
    return 1;
  }
}
