// The renderer drawing display lists off-screen, with the software renderer and, where
// Mesa offers it, OpenGL. Skipped where SDL's off-screen video cannot start.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/graphics.h"
#include "engine/sprite.h"

using namespace engine;

namespace {

constexpr int W = 320, H = 180;  // a 160 × 90 view at two pixels a unit

struct Rgb {
  int r, g, b;
};

std::string writeSvg(const std::string& name, const std::string& text) {
  // Each test process writes its own files: CTest runs them side by side.
  const auto path =
      std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()) + ".svg");
  std::ofstream(path) << text;
  return path.string();
}

class Render : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || SDL_VideoInit("offscreen") != 0)
      GTEST_SKIP() << "no off-screen video here: " << SDL_GetError();
    window_ = SDL_CreateWindow("render test", 0, 0, W, H, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    const std::string kind = GetParam();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, kind.c_str());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || kind != info.name)
      GTEST_SKIP() << "no " << kind << " renderer here";
    target_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
    ASSERT_NE(target_, nullptr);
    graphics_ = std::make_unique<engine::sdl::Graphics>(
        renderer_, std::string(TARNEL_ASSETS_DIR) + "/fonts/Comfortaa-Bold.ttf");
    graphics_->setOutputSize(W, H);

    halves_.name = "tstHalves";  // left half red, right half green
    halves_.width = 20;
    halves_.height = 10;
    halves_.file = writeSvg("tstHalves",
                            "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                            "<rect width='10' height='10' fill='#ff0000'/>"
                            "<rect x='10' width='10' height='10' fill='#00ff00'/></svg>");
    strip_.name = "tstStrip";  // three frames: red, green, blue
    strip_.frames = 3;
    strip_.width = strip_.height = 10;
    strip_.xorigin = strip_.yorigin = 5;
    strip_.file = writeSvg("tstStrip",
                           "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='10'>"
                           "<rect width='10' height='10' fill='#ff0000'/>"
                           "<rect x='10' width='10' height='10' fill='#00ff00'/>"
                           "<rect x='20' width='10' height='10' fill='#0000ff'/></svg>");
    box_.name = "tstNoArt";
    box_.width = box_.height = 16;
    box_.maskLeft = box_.maskTop = 0;
    box_.maskRight = box_.maskBottom = 16;
  }
  void TearDown() override {
    for (const Sprite* s : {&halves_, &strip_})
      if (!s->file.empty()) std::filesystem::remove(s->file);
    graphics_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  Frame frame(uint64_t number = 1) {
    Frame f;
    f.number = number;
    f.view = {0, 0, 160, 90};
    f.clearColour = kBlack;
    return f;
  }
  DrawCommand& add(Frame& f, DrawCommand::Type type, uint64_t tag = 0) {
    DrawCommand& c = f.commands.emplace_back();
    c.type = type;
    c.tag = tag;
    return c;
  }
  // Renders into the canvas and reads it back.
  void render(double t = 1) {
    ASSERT_EQ(SDL_SetRenderTarget(renderer_, target_), 0);
    graphics_->render(t, W, H);
    pixels_.assign(W * H, 0);
    ASSERT_EQ(
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), W * 4),
        0);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  // The pixel under a room point.
  Rgb at(double x, double y) const {
    const Uint32 p = pixels_[static_cast<int>(y * 2) * W + static_cast<int>(x * 2)];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
            static_cast<int>(p & 255)};
  }
  static bool near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<engine::sdl::Graphics> graphics_;
  std::vector<Uint32> pixels_;
  Sprite halves_, strip_, box_;
};

#define EXPECT_RGB(actual, R, G, B)                                          \
  do {                                                                       \
    const Rgb seen_ = (actual);                                              \
    EXPECT_TRUE(Render::near(seen_, Rgb{R, G, B}))                           \
        << #actual << " is " << seen_.r << "," << seen_.g << "," << seen_.b; \
  } while (0)

}  // namespace

TEST_P(Render, SpritesAreFramedMirroredAndTurnedAboutTheirOrigin) {
  Frame f = frame();
  DrawCommand& third = add(f, DrawCommand::SpriteFrame);
  third.sprite = &strip_;
  third.frame = 2;
  third.x = 20;
  third.y = 20;
  DrawCommand& mirrored = add(f, DrawCommand::SpriteFrame);
  mirrored.sprite = &halves_;
  mirrored.x = 60;  // drawn over 40 .. 60, green on the left
  mirrored.y = 10;
  mirrored.xscale = -1;
  DrawCommand& turned = add(f, DrawCommand::SpriteFrame);
  turned.sprite = &halves_;
  turned.x = 100;  // a quarter turn anticlockwise: over y 40 .. 60, red at the bottom
  turned.y = 60;
  turned.angle = 90;
  DrawCommand& stretched = add(f, DrawCommand::SpriteStretched);
  stretched.sprite = &halves_;
  stretched.x = 120;
  stretched.y = 70;
  stretched.w = 40;
  stretched.h = 20;
  graphics_->submit(f);
  render();
  EXPECT_RGB(at(20, 20), 0, 0, 255);
  EXPECT_RGB(at(14, 20), 0, 0, 0);  // the origin is the frame's centre: nothing left of 15
  EXPECT_RGB(at(44, 15), 0, 255, 0);
  EXPECT_RGB(at(56, 15), 255, 0, 0);
  EXPECT_RGB(at(105, 55), 255, 0, 0);
  EXPECT_RGB(at(105, 45), 0, 255, 0);
  EXPECT_RGB(at(99, 55), 0, 0, 0);
  EXPECT_RGB(at(130, 80), 255, 0, 0);
  EXPECT_RGB(at(150, 80), 0, 255, 0);
  EXPECT_EQ(graphics_->failures(), 0);
}

TEST_P(Render, ShapesTextPlaceholdersAndTheSubtractiveBlend) {
  Frame f = frame();
  DrawCommand& rect = add(f, DrawCommand::Rect);
  rect.x = 10, rect.y = 10, rect.x2 = 30, rect.y2 = 30;
  rect.colour = rgb(255, 0, 0);
  DrawCommand& outline = add(f, DrawCommand::Rect);
  outline.x = 40, outline.y = 10, outline.x2 = 60, outline.y2 = 30;
  outline.outline = true;
  DrawCommand& circle = add(f, DrawCommand::Circle);
  circle.x = 80, circle.y = 20, circle.w = 8;
  circle.colour = rgb(0, 255, 0);
  DrawCommand& box = add(f, DrawCommand::SpriteFrame);
  box.sprite = &box_;
  box.x = 100, box.y = 10;
  DrawCommand& text = add(f, DrawCommand::Text);
  text.x = 10, text.y = 50, text.size = 16, text.text = "Tarnel";
  // White under a strip that takes away a quarter of every channel.
  DrawCommand& white = add(f, DrawCommand::Rect);
  white.x = 120, white.y = 50, white.x2 = 160, white.y2 = 90;
  DrawCommand& water = add(f, DrawCommand::Strip);
  water.colour = rgb(64, 64, 64);
  water.blend = Blend::Subtract;
  water.vertices = {{120, 50}, {160, 50}, {120, 90}, {160, 90}};
  graphics_->submit(f);
  render();
  EXPECT_RGB(at(20, 20), 255, 0, 0);
  EXPECT_RGB(at(50, 20), 0, 0, 0);  // inside the outline
  EXPECT_RGB(at(40.2, 20), 255, 255, 255);
  EXPECT_RGB(at(80, 20), 0, 255, 0);
  const Rgb b = at(108, 18);
  EXPECT_GT(b.r + b.g + b.b, 100) << "the box of a sprite without art is visible";
  int lit = 0;
  for (double x = 10; x < 70; x += 0.5)
    for (double y = 50; y < 66; y += 0.5) lit += at(x, y).g > 128;
  EXPECT_GT(lit, 40) << "the text drew";
  EXPECT_RGB(at(140, 70), 191, 191, 191);
  EXPECT_RGB(at(110, 70), 0, 0, 0);
  EXPECT_EQ(graphics_->subtractFallback(), std::string(GetParam()) == "software");
  EXPECT_EQ(graphics_->failures(), 0);
}

TEST_P(Render, ReleasedTexturesComeBackFromTheirRastersWithoutRasterisingAgain) {
  Frame f = frame();
  DrawCommand& c = add(f, DrawCommand::SpriteFrame);
  c.sprite = &strip_;
  c.frame = 1;
  c.x = 20;
  c.y = 20;
  graphics_->submit(f);
  render();
  EXPECT_RGB(at(20, 20), 0, 255, 0);
  const uint64_t made = graphics_->rasters().made();
  EXPECT_EQ(made, 1u);
  graphics_->releaseTextures();  // a room start
  graphics_->submit(f);
  render();
  EXPECT_RGB(at(20, 20), 0, 255, 0);
  EXPECT_EQ(graphics_->rasters().made(), made);
}

TEST_P(Render, TiledBackgroundsCoverTheView) {
  Frame f = frame();
  f.view = {1000, 0, 160, 90};
  DrawCommand& tiles = add(f, DrawCommand::Tiled);
  tiles.sprite = &halves_;
  tiles.x = 3;  // anywhere: repeats reach the view
  tiles.y = 0;
  tiles.w = 20;
  tiles.h = 10;
  tiles.tileX = tiles.tileY = true;
  graphics_->submit(f);
  render();
  // Tiles start at 3 + 20k: the view's left edge, 1000, is 17 units into the tile from
  // 983, in its green half; the next tile starts at 1003.
  EXPECT_RGB(at(0.5, 0.5), 0, 255, 0);
  EXPECT_RGB(at(4, 0.5), 255, 0, 0);
  EXPECT_RGB(at(8, 85), 255, 0, 0);
  EXPECT_RGB(at(159, 45), 0, 255, 0);
  EXPECT_EQ(graphics_->failures(), 0);
}

TEST_P(Render, ASurfaceDrawnEveryFrameStaysWhileNothingIsDrawnIntoIt) {
  // The bar is built into its surface once and then only drawn: that is use enough.
  Frame f = frame();
  DrawCommand& make = add(f, DrawCommand::SetTarget);
  make.surface = 1, make.w = 40, make.h = 40;
  add(f, DrawCommand::ResetTarget);
  graphics_->submit(f);
  for (uint64_t n = 2; n < 700; ++n) {
    Frame g = frame(n);
    DrawCommand& show = add(g, DrawCommand::DrawSurface);
    show.surface = 1, show.x = 10, show.y = 10, show.w = 40, show.h = 40;
    graphics_->submit(g);
  }
  EXPECT_TRUE(graphics_->takeLostSurfaces().empty());
  // Left undrawn, it is let go in the end.
  for (uint64_t n = 700; n < 1100; ++n) graphics_->submit(frame(n));
  EXPECT_EQ(graphics_->takeLostSurfaces(), std::vector<int>{1});
}

TEST_P(Render, SurfacesTakeTheirDrawingOncePerLogicFrameNotPerRender) {
  Frame f = frame();
  DrawCommand& make = add(f, DrawCommand::SetTarget);
  make.surface = 1, make.w = 40, make.h = 40;
  // Half-opaque white without a clear: drawn twice it would be three quarters opaque.
  DrawCommand& wash = add(f, DrawCommand::Rect);
  wash.x = 0, wash.y = 0, wash.x2 = 40, wash.y2 = 40, wash.alpha = 0.5;
  add(f, DrawCommand::ResetTarget);
  DrawCommand& show = add(f, DrawCommand::DrawSurface);
  show.surface = 1, show.x = 10, show.y = 10, show.w = 40, show.h = 40;
  graphics_->submit(f);
  render();
  const int once = at(30, 30).r;
  render();
  render();
  EXPECT_EQ(at(30, 30).r, once);
  // The GPU composes a surface as the premultiplied picture it holds: half-opaque
  // white over black is mid grey. (The software renderer, without custom blends,
  // darkens translucent surface pixels once more.)
  if (std::string(GetParam()) == "opengl") {
    EXPECT_NEAR(once, 128, 6);
  }
  // The next logic frame draws into it again.
  f.number = 2;
  graphics_->submit(f);
  render();
  EXPECT_GT(at(30, 30).r, once + 20);
  EXPECT_TRUE(graphics_->takeLostSurfaces().empty());

  // A reset of the render targets loses the surface: the game is told, nothing draws.
  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  graphics_->handleEvent(reset);
  EXPECT_EQ(graphics_->takeLostSurfaces(), std::vector<int>{1});
  Frame g = frame(3);
  DrawCommand& again = add(g, DrawCommand::DrawSurface);
  again.surface = 1, again.x = 10, again.y = 10, again.w = 40, again.h = 40;
  graphics_->submit(g);
  render();
  EXPECT_RGB(at(30, 30), 0, 0, 0);
  EXPECT_EQ(graphics_->failures(), 0);
}

TEST_P(Render, RendersBetweenLogicFramesShowTheMotionPartWay) {
  Frame a = frame(1), b = frame(2);
  DrawCommand& from = add(a, DrawCommand::SpriteFrame, /*tag=*/5 << 8);
  from.sprite = &strip_;
  from.x = 20, from.y = 45;
  DrawCommand& to = add(b, DrawCommand::SpriteFrame, 5 << 8);
  to.sprite = &strip_;
  to.x = 60, to.y = 45;
  graphics_->submit(a);
  graphics_->submit(b);
  render(0.5);
  EXPECT_RGB(at(40, 45), 255, 0, 0);
  EXPECT_RGB(at(20, 45), 0, 0, 0);
  EXPECT_RGB(at(60, 45), 0, 0, 0);
  render(1);
  EXPECT_RGB(at(60, 45), 255, 0, 0);
  // Told that the next frame starts a new room, the renderer does not slide into it.
  graphics_->breakContinuity();
  Frame c = frame(3);
  DrawCommand& there = add(c, DrawCommand::SpriteFrame, 5 << 8);
  there.sprite = &strip_;
  there.x = 100, there.y = 45;
  graphics_->submit(c);
  render(0.5);
  EXPECT_RGB(at(100, 45), 255, 0, 0);
  EXPECT_RGB(at(80, 45), 0, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(Renderers, Render, testing::Values("software", "opengl"),
                         [](const testing::TestParamInfo<const char*>& p) {
                           return std::string(p.param);
                         });
