// The event feed: what a logic frame sees of the mouse, fingers, keys and the window.
#include <gtest/gtest.h>

#include "engine/sdl/input.h"

using engine::InputFrame;
using engine::sdl::ScreenMap;
using engine::sdl::TouchFeed;

namespace {

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.touchId = device;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

ScreenMap plain(double w, double h) {
  ScreenMap m;
  m.windowW = m.drawW = m.portW = m.displayW = w;
  m.windowH = m.drawH = m.portH = m.displayH = h;
  return m;
}

TouchFeed feedOf(double w = 1280, double h = 720) {
  TouchFeed f;
  f.setMap(plain(w, h));
  return f;
}

}  // namespace

TEST(TouchFeed, ATapBetweenTwoFramesIsPressedInOneAndReleasedInTheNext) {
  TouchFeed f = feedOf();
  f.feed(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  f.feed(mouse(SDL_MOUSEBUTTONUP, 110, 210));
  InputFrame a = f.take();
  EXPECT_TRUE(a.touch.pressed);
  EXPECT_TRUE(a.touch.held);
  EXPECT_FALSE(a.touch.released);
  EXPECT_DOUBLE_EQ(a.touch.displayX, 100);
  EXPECT_DOUBLE_EQ(a.touch.displayY, 200);
  InputFrame b = f.take();
  EXPECT_FALSE(b.touch.pressed);
  EXPECT_TRUE(b.touch.released);
  EXPECT_FALSE(b.touch.held);
  EXPECT_DOUBLE_EQ(b.touch.displayX, 110);
  InputFrame c = f.take();
  EXPECT_FALSE(c.touch.pressed || c.touch.released || c.touch.held);
}

TEST(TouchFeed, TwoTapsInOneFrameAreBothDelivered) {
  TouchFeed f = feedOf();
  for (int i = 0; i < 2; ++i) {
    f.feed(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    f.feed(mouse(SDL_MOUSEBUTTONUP, 10, 10));
  }
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    InputFrame in = f.take();
    seen += in.touch.pressed ? 'P' : in.touch.released ? 'R' : in.touch.held ? 'h' : '.';
  }
  EXPECT_EQ(seen, "PRPR.");
}

TEST(TouchFeed, AHeldTouchFollowsTheMouseAndPressesOnlyOnce) {
  TouchFeed f = feedOf();
  f.feed(mouse(SDL_MOUSEBUTTONDOWN, 50, 60));
  EXPECT_TRUE(f.take().touch.pressed);
  f.feed(mouse(SDL_MOUSEMOTION, 70, 80));
  f.feed(mouse(SDL_MOUSEBUTTONDOWN, 90, 90, SDL_BUTTON_RIGHT));
  InputFrame in = f.take();
  EXPECT_FALSE(in.touch.pressed);
  EXPECT_TRUE(in.touch.held);
  EXPECT_DOUBLE_EQ(in.touch.displayX, 70);
  EXPECT_DOUBLE_EQ(in.touch.displayY, 80);
  // Other buttons neither press nor release the touch.
  f.feed(mouse(SDL_MOUSEBUTTONUP, 90, 90, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(f.take().touch.held);
}

TEST(TouchFeed, MouseEventsMadeUpFromFingersAreNotASecondTouch) {
  TouchFeed f = feedOf(1000, 500);
  f.feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  f.feed(mouse(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  InputFrame a = f.take();
  EXPECT_TRUE(a.touch.pressed);
  EXPECT_DOUBLE_EQ(a.touch.displayX, 500);
  EXPECT_DOUBLE_EQ(a.touch.displayY, 250);
  f.feed(mouse(SDL_MOUSEBUTTONUP, 500, 250, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(f.take().touch.held);  // the synthetic release did not lift the finger
  f.feed(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_TRUE(f.take().touch.released);
  f.feed(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(f.take().touch.pressed);
}

TEST(TouchFeed, ThePrimaryTouchIsTheFirstFingerDownWhateverItsDevice) {
  TouchFeed f = feedOf(1000, 500);
  f.feed(finger(SDL_FINGERDOWN, 3, 0.1f, 0.2f, /*device=*/9));
  f.feed(finger(SDL_FINGERDOWN, 4, 0.9f, 0.9f, /*device=*/1));
  InputFrame a = f.take();
  EXPECT_TRUE(a.touch.pressed);
  EXPECT_NEAR(a.touch.displayX, 100, 1e-3);
  // The second finger moves and lifts: nothing happens to the touch.
  f.feed(finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f, 1));
  f.feed(finger(SDL_FINGERUP, 4, 0.5f, 0.5f, 1));
  InputFrame b = f.take();
  EXPECT_TRUE(b.touch.held);
  EXPECT_FALSE(b.touch.released);
  EXPECT_NEAR(b.touch.displayX, 100, 1e-3);
  // A mouse press while a finger holds the touch is ignored too.
  f.feed(mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
  f.feed(finger(SDL_FINGERMOTION, 3, 0.3f, 0.2f, 9));
  InputFrame c = f.take();
  EXPECT_FALSE(c.touch.pressed);
  EXPECT_NEAR(c.touch.displayX, 300, 1e-3);
  f.feed(finger(SDL_FINGERUP, 3, 0.3f, 0.2f, 9));
  EXPECT_TRUE(f.take().touch.released);
}

TEST(TouchFeed, BackKeysCountOncePerPressAndOneAFrame) {
  TouchFeed f = feedOf();
  f.feed(key(SDLK_ESCAPE));
  f.feed(key(SDLK_ESCAPE, /*repeat=*/true));
  EXPECT_TRUE(f.take().back);
  EXPECT_FALSE(f.take().back);
  f.feed(key(SDLK_BACKSPACE));
  f.feed(key(SDLK_AC_BACK));
  f.feed(key(SDLK_SPACE));
  EXPECT_TRUE(f.take().back);
  EXPECT_TRUE(f.take().back);
  EXPECT_FALSE(f.take().back);
}

TEST(TouchFeed, LosingTheFocusOrMinimisingSuspendsAndLiftsTheTouch) {
  for (SDL_WindowEventID id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    TouchFeed f = feedOf();
    f.feed(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    EXPECT_TRUE(f.take().touch.pressed);
    f.feed(window(id));
    InputFrame in = f.take();
    EXPECT_TRUE(in.suspended) << id;
    EXPECT_TRUE(in.touch.released) << id;
    EXPECT_FALSE(f.take().suspended) << id;
    // The button's late release, back in the window, does not release twice.
    f.feed(mouse(SDL_MOUSEBUTTONUP, 10, 10));
    EXPECT_FALSE(f.take().touch.released) << id;
  }
  TouchFeed f = feedOf();
  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  f.feed(bg);
  EXPECT_TRUE(f.take().suspended);
}

TEST(TouchFeed, ClosingTheWindowQuits) {
  TouchFeed f = feedOf();
  EXPECT_FALSE(f.take().quit);
  f.feed(window(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(f.take().quit);
  EXPECT_TRUE(f.take().quit);
}

// A window whose shape no longer matches the view shows it between bars; a touch in
// the middle of the picture must still land in the middle of the view.
TEST(TouchFeed, PositionsGoThroughHighDensityPixelsAndTheBars) {
  TouchFeed f;
  ScreenMap m;
  m.windowW = 640;  // points: a display with two pixels a point
  m.windowH = 512;
  m.drawW = 1280;
  m.drawH = 1024;
  m.portX = 0;
  m.portY = 152;
  m.portW = 1280;
  m.portH = 720;
  m.displayW = 1280;
  m.displayH = 1024;
  f.setMap(m);
  f.feed(mouse(SDL_MOUSEBUTTONDOWN, 320, 256));  // the window's centre
  InputFrame in = f.take();
  // The game maps display pixels through the view (896 × 504 at 0, 0).
  EXPECT_NEAR(in.touch.displayX * 896 / m.displayW, 448, 1e-9);
  EXPECT_NEAR(in.touch.displayY * 504 / m.displayH, 252, 1e-9);
  // The top of the picture is the view's top, not the window's.
  f.feed(mouse(SDL_MOUSEBUTTONUP, 0, 76));
  in = f.take();
  EXPECT_NEAR(in.touch.displayY, 0, 1e-9);
}
