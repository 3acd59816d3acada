/*
 * Follows one primary touch, from mouse or finger, through SDL's events and reports it to the game
 * one logic frame at a time. feed() converts positions through the ScreenMap, keeps the latest in
 * rawX_ and rawY_, and queues presses and releases as edges. take() removes those edges in order
 * and updates held_, so what the game is told may lag behind the events. poll() empties SDL's
 * queue before it calls take(). Call it once per logic frame, since a call can use up an edge, a
 * back press and the suspend flag.
 */
#include "engine/sdl/input.h"

#include <SDL.h>

namespace engine::sdl {

namespace {
// A burst of taps faster than the game can take them is not a player's intent.
constexpr size_t kMaxPendingEdges = 16;
}  // namespace

// Scales the offset from the view's corner: with portX 100, portW 800 and displayW 400, pixel 500
// becomes (500 - 100) * 400 / 800 = 200. Points outside the view are not clamped, so they come out
// below 0 or above displayW. A view without width or height gives 0 instead of a division by zero.
void ScreenMap::toDisplay(double px, double py, double& dx, double& dy) const {
  dx = portW > 0 ? (px - portX) * displayW / portW : 0;
  dy = portH > 0 ? (py - portY) * displayH / portH : 0;
}

void TouchFeed::down(double x, double y) {
  rawX_ = x;
  rawY_ = y;
  if (edges_.size() < kMaxPendingEdges) edges_.push_back({true, x, y});
}

void TouchFeed::up(double x, double y) {
  rawX_ = x;
  rawY_ = y;
  // Frees the slot, so the next press of either kind can become the primary touch.
  source_ = Source::None;
  if (edges_.size() < kMaxPendingEdges) edges_.push_back({false, x, y});
}

// The touch can no longer be followed (the window lost the focus): it ends where it was.
void TouchFeed::lift() {
  // The test keeps a second release from being queued when minimising and focus loss both arrive.
  if (source_ != Source::None) up(rawX_, rawY_);
}

void TouchFeed::feed(const SDL_Event& e) {
  double dx = 0, dy = 0;
  // Mouse positions are in window points: with 896 points across 1792 pixels, x = 100 becomes
  // pixel 200.
  auto mouseAt = [&](int wx, int wy) {
    const double sx = map_.windowW > 0 ? map_.drawW / map_.windowW : 1;
    const double sy = map_.windowH > 0 ? map_.drawH / map_.windowH : 1;
    map_.toDisplay(wx * sx, wy * sy, dx, dy);
  };
  // Finger positions are fractions of the window, so the drawable size alone turns them into
  // pixels.
  auto fingerAt = [&](float fx, float fy) {
    map_.toDisplay(fx * map_.drawW, fy * map_.drawH, dx, dy);
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events SDL makes up from fingers would count the touch twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (source_ != Source::None) break;
      source_ = Source::Mouse;
      mouseAt(e.button.x, e.button.y);
      down(dx, dy);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (source_ != Source::Mouse) break;
      mouseAt(e.button.x, e.button.y);
      up(dx, dy);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) break;
      mouseAt(e.motion.x, e.motion.y);
      rawX_ = dx;
      rawY_ = dy;
      break;
    case SDL_FINGERDOWN:
      if (source_ != Source::None) break;
      source_ = Source::Finger;
      // Later moves and lifts are matched against this id, so a second finger cannot drag or end
      // the touch.
      finger_ = e.tfinger.fingerId;
      fingerAt(e.tfinger.x, e.tfinger.y);
      down(dx, dy);
      break;
    case SDL_FINGERUP:
      if (source_ != Source::Finger || e.tfinger.fingerId != finger_) break;
      fingerAt(e.tfinger.x, e.tfinger.y);
      up(dx, dy);
      break;
    case SDL_FINGERMOTION:
      if (source_ != Source::Finger || e.tfinger.fingerId != finger_) break;
      fingerAt(e.tfinger.x, e.tfinger.y);
      rawX_ = dx;
      rawY_ = dy;
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
          e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        ++backs_;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        suspended_ = true;
        lift();
      }
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      suspended_ = true;
      lift();
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      break;
    default:
      break;
  }
}

InputFrame TouchFeed::take() {
  InputFrame f;
  // One edge a frame, so that a quick tap is both pressed and released.
  bool delivered = false;
  while (!edges_.empty() && !delivered) {
    const Edge edge = edges_.front();
    edges_.pop_front();
    if (edge.down == held_) continue;  // cannot happen in order; skip rather than stick
    held_ = edge.down;
    (edge.down ? f.touch.pressed : f.touch.released) = true;
    x_ = edge.x;
    y_ = edge.y;
    delivered = true;
  }
  // The live position counts only when no edge was delivered and none waits: a press is reported
  // where it happened, and dragging shows from a later frame.
  if (!delivered && held_ && edges_.empty()) {
    x_ = rawX_;
    y_ = rawY_;
  }
  f.touch.held = held_;
  f.touch.displayX = x_;
  f.touch.displayY = y_;
  if (backs_ > 0) {
    f.back = true;
    --backs_;
  }
  f.suspended = suspended_;
  // Reported in one frame only, while quit_ stays set from then on.
  suspended_ = false;
  f.quit = quit_;
  return f;
}

void Input::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (onEvent) onEvent(e);
    feed.feed(e);
  }
}

InputFrame Input::poll() {
  pump();
  return feed.take();
}

}  // namespace engine::sdl
