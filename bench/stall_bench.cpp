// The frames a player could see stall, at 1920 × 1080 in a hidden window: a death and
// its restart, the finish panel coming up, a power switch's sky swap, and a level
// entered from its level select. The game runs in real time (one logic frame and one
// render every 1/30 s, so the raster workers have the time they have in play), and each
// frame is timed in CPU of the game's own thread: machine load does not distort it, and
// what the GPU driver's threads do is left out.
//
//   tarnel_stall_bench [WxH]     prints each scenario's worst frame and where it was
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/setup.h"
#include "core/globals.h"
#include "engine/game.h"
#include "engine/kind.h"
#include "engine/room.h"
#include "engine/sdl/window.h"

namespace {

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Worst {
  double ms = 0;   // the whole frame: logic and render
  double art = 0;  // of it, making art ready: rasterising, waiting, uploading
  long frame = -1;
  std::string room;
  long missing = 0;  // pictures left out for a frame or more while their art was made
};

// One run of the game from its start-up room (or a replay), timed frame by frame.
class Run {
 public:
  Run(int w, int h, const std::string& replay, const std::string& room) {
    options_.width = w;
    options_.height = h;
    options_.replay = replay;
    options_.room = room;
    options_.dataDir = (std::filesystem::temp_directory_path() / "tarnel-stall-bench").string();
    std::filesystem::create_directories(options_.dataDir);
    engine::sdl::WindowOptions wo;
    wo.width = w;
    wo.height = h;
    wo.hidden = true;
    wo.audio = false;
    wo.vsync = false;
    wo.assetsDir = TARNEL_ASSETS_DIR;
    wo.dataDir = options_.dataDir;
    window_ = std::make_unique<engine::sdl::Window>(wo);
    window_->graphics().setWaitForArt(false);
    session_ = std::make_unique<tarnel::Session>(options_, window_->backend(), wo.dataDir);
    next_ = SDL_GetPerformanceCounter();
  }
  engine::Game& game() { return session_->game(); }
  // Plays `frames` logic frames; those counted go into `worst`.
  void play(long frames, Worst* worst) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long i = 0; i < frames; ++i) {
      const double t0 = threadMs();
      window_->pumpEvents();
      session_->beforeFrame();
      game().frame();
      const double logic = threadMs() - t0;
      window_->present(1);
      const double ms = threadMs() - t0;
      if (std::getenv("TARNEL_STALL_TRACE") && ms > 8)
        std::printf("  frame %ld %s: logic %.1f ms, render %.1f ms, art %.1f ms, %d left out\n",
                    frame_ + 1, game().room().name().c_str(), logic, ms - logic,
                    window_->graphics().lastArtMs(), window_->graphics().lastPending());
      ++frame_;
      if (worst) {
        if (ms > worst->ms) {
          worst->ms = ms;
          worst->frame = frame_;
          worst->room = game().room().name();
        }
        worst->art = std::max(worst->art, window_->graphics().lastArtMs());
        worst->missing += window_->graphics().lastPending();
      }
      next_ += static_cast<Uint64>(freq / 30);
      const Uint64 now = SDL_GetPerformanceCounter();
      if (next_ > now)
        SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / freq));
      else
        next_ = now;
    }
  }
  // Plays until `done` holds (at most `limit` frames).
  void until(const std::function<bool()>& done, long limit, Worst* worst) {
    for (long i = 0; i < limit && !done(); ++i) play(1, worst);
  }
  engine::Instance* first(const std::string& kind) {
    const engine::Kind* k = engine::Kind::byName(kind);
    for (engine::Instance* i : game().room().instances())
      if (k && &i->kind() == k && !i->destroyed()) return i;
    return nullptr;
  }

 private:
  tarnel::Options options_;
  std::unique_ptr<engine::sdl::Window> window_;
  std::unique_ptr<tarnel::Session> session_;
  Uint64 next_ = 0;
  long frame_ = 0;
};

void report(const char* what, const Worst& w) {
  std::printf("%-44s %6.1f ms %6.1f ms %6ld   (frame %ld, %s)\n", what, w.art, w.ms, w.missing,
              w.frame, w.room.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int w = 1920, h = 1080;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
    std::fprintf(stderr, "usage: tarnel_stall_bench [WxH]\n");
    return 2;
  }
  const std::string replays = std::string(TARNEL_ASSETS_DIR) + "/replays/";
  std::printf(
      "%dx%d, CPU of the game's thread: the worst frame's art (raster, upload) and whole\n"
      "frame, and the pictures left out a frame while their art was still being made\n",
      w, h);
  std::printf("%-44s %9s %9s %6s\n", "", "art", "frame", "late");

  {
    // (d) The start-up chain to the main menu, world 2's level select, a look at it,
    // then level 14's card: its transition and the level coming in behind it.
    Run run(w, h, "", "");
    run.until([&] { return run.game().room().name() == "MenuPrincipal"; }, 400, nullptr);
    run.play(30, nullptr);
    run.game().gotoRoom("MenuMundos");
    run.play(30, nullptr);
    run.game().gotoRoom("MenuM2");
    run.play(60, nullptr);
    Worst enter;
    engine::Game::setCurrent(&run.game());
    if (engine::Instance* card = run.first("objLevel14")) card->onTouch();
    run.play(90, &enter);
    report("level entered from its level select", enter);
    // (a) Standing still in M2L14, the hero runs into the saws: deaths and restarts.
    Worst death;
    run.play(420, &death);
    report("deaths and restarts (M2L14)", death);
  }
  {
    // (b) A level finished with its replay: the portal, then the finish panel.
    Run run(w, h, replays + "M1L2-gems.replay", "");
    run.until(
        [&] {
          engine::Game::setCurrent(&run.game());
          return tarnel::G().complete == 1;
        },
        2000, nullptr);
    Worst finish;
    run.play(45, &finish);
    report("finish panel appearing (M1L2)", finish);
  }
  {
    // (c) World 1's power switch: the sky swapped for the darker one and back.
    Run run(w, h, replays + "M1L21-gems.replay", "");
    run.play(60, nullptr);
    Worst sky;
    run.play(560, &sky);
    report("power switches and their sky swaps (M1L21)", sky);
  }
  return 0;
}
