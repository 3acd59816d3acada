// The real window on an X display (ctest runs this under Xvfb where it is installed):
// a click goes through SDL's event queue to the game, and frames reach the screen.
#include "engine/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/game.h"
#include "engine/kind.h"
#include "tests/harness.h"

namespace {

int gTouches = 0;

class sdlTestButton : public engine::Instance {
  TARNEL_OBJECT(sdlTestButton, engine::Instance)
  void onTouch() override { ++gTouches; }
};

}  // namespace

TARNEL_SETUP(sdlTestButton) {
  k.sprite("sdlTestButtonArt").touchable();
}

TEST(Window, AClickInTheWindowReachesTheGameAndFramesAreShown) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display)
    GTEST_SKIP() << "no X display; ctest runs this under xvfb-run when Xvfb is installed";
  engine::sdl::WindowOptions o;
  o.width = 640;
  o.height = 360;
  o.audio = false;
  o.vsync = false;
  o.assetsDir = TARNEL_ASSETS_DIR;
  o.dataDir = testing::TempDir();
  engine::sdl::Window window(o);
  ASSERT_EQ(window.videoDriver(), "x11");

  engine::SpriteBank sprites;
  engine::Sprite art;
  art.name = "sdlTestButtonArt";  // no file: drawn as a box
  art.width = art.height = 64;
  art.xorigin = art.yorigin = 32;
  art.maskRight = art.maskBottom = 64;
  sprites.add(art);
  engine::RoomLibrary rooms(sprites);
  rooms.addText("win", testing_support::MapBuilder(28, 16).object("sdlTestButton", 448, 252).str());
  engine::Game game(window.backend(), sprites, rooms);
  game.start("win");
  game.frame();
  window.present(1);
  EXPECT_EQ(window.graphics().failures(), 0);

  // The window is 640 × 360 and shows the 896 × 504 view: its centre is the button's.
  gTouches = 0;
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = 320;
    e.button.y = 180;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  game.frame();
  EXPECT_TRUE(game.touch().pressed);
  EXPECT_NEAR(game.touch().x, 448, 1e-9);
  EXPECT_NEAR(game.touch().y, 252, 1e-9);
  EXPECT_EQ(gTouches, 1);
  window.present(0.5);
  game.frame();
  EXPECT_TRUE(game.touch().released);
  EXPECT_EQ(gTouches, 1);

  // What is on the screen: the button's box in the middle, black around it.
  SDL_Renderer* r = window.renderer();
  game.frame();
  SDL_SetRenderTarget(r, nullptr);
  window.graphics().render(1, 640, 360);
  Uint32 centre = 0, corner = 0;
  SDL_Rect c{320, 180, 1, 1}, k{5, 5, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(r, &c, SDL_PIXELFORMAT_ARGB8888, &centre, 4), 0);
  ASSERT_EQ(SDL_RenderReadPixels(r, &k, SDL_PIXELFORMAT_ARGB8888, &corner, 4), 0);
  SDL_RenderPresent(r);
  EXPECT_NE(centre & 0xFFFFFF, 0u);
  EXPECT_EQ(corner & 0xFFFFFF, 0u);
  EXPECT_EQ(window.graphics().failures(), 0);
}

// The start-up asks for 8x multisampling where the display offers 4x and 8x: the window
// is remade with the level asked for, the game's surfaces are lost (and rebuilt by their owners),
// and frames go on.
TEST(Window, ResettingTheDisplayWithMultisamplingKeepsDrawing) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display)
    GTEST_SKIP() << "no X display; ctest runs this under xvfb-run when Xvfb is installed";
  engine::sdl::WindowOptions o;
  o.width = 320;
  o.height = 180;
  o.audio = false;
  o.assetsDir = TARNEL_ASSETS_DIR;
  engine::sdl::Window window(o);
  const int levels = window.platform().antiAliasLevels();
  EXPECT_TRUE(levels == 0 || levels == 2 || levels == 6 || levels == 14) << levels;
  // The highest level offered (Mesa's software GL stops at 4x).
  const int level = (levels & 8) ? 8 : (levels & 4) ? 4 : (levels & 2) ? 2 : 0;
  if (level == 0) GTEST_SKIP() << "this GPU offers no multisampling";

  engine::Frame f;
  f.number = 1;
  engine::DrawCommand& make = f.commands.emplace_back();
  make.type = engine::DrawCommand::SetTarget;
  make.surface = 4;
  make.w = make.h = 16;
  f.commands.emplace_back().type = engine::DrawCommand::ResetTarget;
  engine::DrawCommand& box = f.commands.emplace_back();
  box.type = engine::DrawCommand::Rect;
  box.x = 400, box.y = 200, box.x2 = 500, box.y2 = 300;
  window.graphics().submit(f);
  window.present(1);
  window.platform().resetDisplay(level, true);
  EXPECT_EQ(window.graphics().takeLostSurfaces(), std::vector<int>{4});
  f.number = 2;
  window.graphics().submit(f);
  SDL_SetRenderTarget(window.renderer(), nullptr);
  window.graphics().render(1, 320, 180);
  Uint32 centre = 0;
  SDL_Rect c{160, 90, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(window.renderer(), &c, SDL_PIXELFORMAT_ARGB8888, &centre, 4), 0);
  EXPECT_EQ(centre & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(window.graphics().failures(), 0);
}
