#pragma once
// Touches, the back key and the system pause from SDL's events.
#include <SDL_events.h>

#include <deque>
#include <functional>

#include "engine/backend.h"

namespace engine::sdl {

// Where the view sits in the window, to turn a window position into the display pixels
// the game is told about.
struct ScreenMap {
  double windowW = 896, windowH = 504;  // window size in points (mouse coordinates)
  double drawW = 896, drawH = 504;      // drawable size in pixels
  double portX = 0, portY = 0, portW = 896, portH = 504;  // the view's rectangle, pixels
  double displayW = 896, displayH = 504;                  // the display size the game is told
  // A drawable pixel as the game's display coordinates (0 .. displayW across the view).
  void toDisplay(double px, double py, double& dx, double& dy) const;
};

// Turns events into one InputFrame per logic frame. The first touch down (the mouse's
// left button, or the first finger whatever its device) is the primary touch; others
// are ignored until it lifts. Every press reaches the game: a press and release that
// both come between two logic frames show as pressed in one frame and released in the
// next.
class TouchFeed {
 public:
  void setMap(const ScreenMap& m) { map_ = m; }
  const ScreenMap& map() const { return map_; }
  void feed(const SDL_Event& e);
  InputFrame take();

 private:
  struct Edge {
    bool down;
    double x, y;
  };
  void down(double x, double y);
  void up(double x, double y);
  void lift();
  ScreenMap map_;
  std::deque<Edge> edges_;
  enum class Source { None, Mouse, Finger } source_ = Source::None;
  SDL_FingerID finger_ = 0;
  double rawX_ = 0, rawY_ = 0;  // where the touch is now
  bool held_ = false;           // as the game was last told
  double x_ = 0, y_ = 0;        // as the game was last told
  int backs_ = 0;
  bool suspended_ = false, quit_ = false;
};

class Input : public engine::Input {
 public:
  // Reads every waiting event: each goes first to onEvent (window and renderer events),
  // then to the touch feed.
  InputFrame poll() override;
  void pump();
  TouchFeed feed;
  std::function<void(const SDL_Event&)> onEvent;
};

}  // namespace engine::sdl
