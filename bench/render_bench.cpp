// How fast the renderer draws a busy room at 1920 × 1080, off-screen: tiles, a parallax
// background, hundreds of animated and turning sprites, text, water strips with the
// subtractive blend, shapes; each render interpolated between two logic frames.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/sdl/window.h"
#include "engine/sprite.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// Builds the scene from its arguments alone. The loops and conditions that add commands do not
// depend on number or shift, so each call yields the same 1009 commands in the same order: 1
// background, 600 tiles, 300 sprites, 24 texts, 4 strips and 80 shapes.
engine::Frame busyFrame(const engine::SpriteBank& bank, uint64_t number, double shift) {
  using engine::DrawCommand;
  engine::Frame f;
  f.number = number;
  f.view = {400 + shift, 200, 896, 504};
  auto add = [&](DrawCommand::Type type, uint64_t owner, int ordinal) -> DrawCommand& {
    DrawCommand& c = f.commands.emplace_back();
    c.type = type;
    // The owner sits above the low 8 bits, so owner 5 gives 1280. Since ids are dealt out in a
    // fixed order, a thing keeps its tag from one frame to the next.
    c.tag = owner << 8 | static_cast<uint64_t>(ordinal);
    return c;
  };
  DrawCommand& back = add(DrawCommand::Tiled, 0, 0);
  back.sprite = &bank.get("backM1Layer1");
  back.x = -shift * 0.5;
  back.w = back.sprite->width;
  back.h = back.sprite->height;
  back.tileX = true;
  uint64_t id = 1;
  // The tiles around the view, as the engine draws them.
  for (int ty = 0; ty < 40; ++ty)
    for (int tx = 0; tx < 60; ++tx) {
      // Keeps the cells where tx + ty is a multiple of 4, a diagonal pattern of 15 tiles in each
      // row of 60.
      if ((tx * 7 + ty * 3) % 4 != 0) continue;
      DrawCommand& c = add(DrawCommand::SpriteFrame, id++, 0);
      c.sprite = &bank.get(tx % 9 == 0 ? "sprtWallJumpM1" : "sprtBlockM1");
      c.x = 200 + tx * 32;
      c.y = 40 + ty * 32;
    }
  const char* movers[] = {"sprtPlayerWalkRight", "sprtGem", "sprtLightR", "sprtPortal",
                          "sprtM1Electric2"};
  for (int i = 0; i < 300; ++i) {
    DrawCommand& c = add(DrawCommand::SpriteFrame, id++, 0);
    c.sprite = &bank.get(movers[i % 5]);
    c.frame = static_cast<int>(number + i) % c.sprite->frames;
    // The view moves by shift, so a third of the sprites stand still in the room, a third keep
    // pace with the view and a third run ahead of it.
    c.x = 420 + (i * 37) % 880 + shift * (i % 3);
    c.y = 220 + (i * 53) % 480;
    // Every fourth sprite turns 6 degrees a logic frame, a full turn in 60.
    c.angle = (i % 4 == 0) ? static_cast<double>((number * 6 + i) % 360) : 0;
    c.xscale = (i % 2) ? -1 : 1;
  }
  for (int i = 0; i < 24; ++i) {
    DrawCommand& c = add(DrawCommand::Text, id++, 0);
    c.x = 420 + (i % 4) * 200;
    c.y = 220 + (i / 4) * 60;
    // The second number changes once in 30 logic frames, so in between the text stays the same.
    c.text = "Level " + std::to_string(i + 1) + "  " + std::to_string((number / 30) % 60);
    c.size = 20;
  }
  for (int w = 0; w < 4; ++w) {
    DrawCommand& c = add(DrawCommand::Strip, id++, 0);
    c.blend = engine::Blend::Subtract;
    c.colour = engine::rgb(120, 60, 20);
    // 65 pairs of a waving top point and a fixed bottom one make a strip 192 wide; number shifts
    // the wave along.
    for (int k = 0; k <= 64; ++k) {
      const double x = 420 + w * 220 + k * 3;
      c.vertices.push_back({x, 520 + 6 * std::sin((k + number) * 0.3)});
      c.vertices.push_back({x, 700});
    }
  }
  for (int i = 0; i < 40; ++i) {
    DrawCommand& c = add(DrawCommand::Rect, id++, 0);
    c.x = 420 + i * 22;
    c.y = 210;
    c.x2 = c.x + 18;
    c.y2 = 240;
    c.alpha = 0.5;
    c.outline = i % 2;
    DrawCommand& d = add(DrawCommand::Circle, id++, 0);
    d.x = 430 + i * 22;
    d.y = 260;
    d.w = 9;
    d.outline = i % 2;
  }
  return f;
}

void BM_RenderBusyRoom1080p(benchmark::State& state) {
  engine::sdl::WindowOptions o;
  o.width = kWidth;
  o.height = kHeight;
  o.hidden = true;
  o.audio = false;
  o.assetsDir = TARNEL_ASSETS_DIR;
  engine::sdl::Window window(o);
  engine::SpriteBank bank;
  bank.loadManifest(std::string(TARNEL_ASSETS_DIR) + "/sprites/sprites.ini");
  SDL_Renderer* r = window.renderer();
  SDL_Texture* canvas =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  if (!canvas) {
    state.SkipWithError("no render target");
    return;
  }
  engine::sdl::Graphics& g = window.graphics();
  g.setOutputSize(kWidth, kHeight);
  uint64_t n = 1;
  g.submit(busyFrame(bank, n, 0));
  // Two frames are submitted before the first render, so that it already has a pair to interpolate
  // between.
  g.submit(busyFrame(bank, ++n, 4));
  // The first renders rasterise the art; the figure is for the frames after.
  SDL_SetRenderTarget(r, canvas);
  for (int i = 0; i < 3; ++i) g.render(1, kWidth, kHeight);
  int renders = 0;
  Uint32 pixel;
  SDL_Rect one{0, 0, 1, 1};
  for (auto _ : state) {
    // Four renders to a logic frame, as at 120 Hz.
    if (renders % 4 == 0) {
      // Building and submitting the scene is kept out of the measured time.
      state.PauseTiming();
      ++n;
      g.submit(busyFrame(bank, n, 4.0 * n));
      SDL_SetRenderTarget(r, canvas);
      state.ResumeTiming();
    }
    // The fraction runs 0.25, 0.5, 0.75, 1 and starts again with the next logic frame.
    g.render((renders % 4 + 1) / 4.0, kWidth, kHeight);
    // Without a read-back the loop could time the queueing of the drawing instead of the drawing;
    // one pixel keeps the copy itself small.
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);  // wait for the GPU
    ++renders;
  }
  // kIsRate divides the count by the elapsed time, which UseRealTime makes wall time, so waiting
  // for the GPU counts too.
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(renders), benchmark::Counter::kIsRate);
  state.SetLabel(window.videoDriver() + "/" + window.rendererName() + ", " +
                 std::to_string(busyFrame(bank, n, 0).commands.size()) + " commands");
  // The canvas is detached and destroyed while the window, and the renderer with it, still exists.
  SDL_SetRenderTarget(r, nullptr);
  SDL_DestroyTexture(canvas);
}
BENCHMARK(BM_RenderBusyRoom1080p)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
