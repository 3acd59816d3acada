#pragma once
// The SDL backend as a whole: one window (or a hidden one for screenshots), its
// renderer, the mixer, the event feed and the platform, wired together.
#include <SDL_stdinc.h>

#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/graphics.h"
#include "engine/sdl/input.h"
#include "engine/sdl/platform.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

struct WindowOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;
  // Nothing is shown: frames are drawn only for screenshots. Works without a display.
  bool hidden = false;
  bool vsync = true;
  bool audio = true;
  std::string title = "tarnel";
  std::string assetsDir = "assets";  // fonts/, sounds/, music/
  std::string dataDir = ".";
  std::string os;  // pretend to be this operating system
  // The display the game is told, when it is not the window's own (0: the window's). The
  // picture is then scaled to fit the window, letterboxed: a replay plays on the display
  // it was recorded on, frame for frame, whatever the window's size.
  int displayWidth = 0, displayHeight = 0;
};

class Window {
 public:
  // Throws std::runtime_error when no window or renderer can be had.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;

  engine::Backend backend();
  // Reads waiting events (between logic frames too, so the window stays responsive).
  void pumpEvents();
  // Shows the picture a fraction t of the way from the previous logic frame to the last.
  void present(double t);
  // Draws the last logic frame, at the window's size, into a PNG file.
  bool screenshot(const std::string& path);

  bool minimised() const;
  bool vsync() const { return vsync_; }
  int refreshRate() const;
  std::string rendererName() const;
  std::string videoDriver() const;

  Graphics& graphics() { return *graphics_; }
  Audio& audio() { return *audio_; }
  Input& input() { return input_; }
  Platform& platform() { return *platform_; }
  SDL_Renderer* renderer() { return renderer_; }

 private:
  void measure();
  void open(int w, int h, Uint32 extraFlags, int samples);
  void resetDisplay(int antiAlias, bool vsync);
  int samples_ = 0;
  int aaLevels_ = 0;
  void onEvent(const union SDL_Event& e);

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<Audio> audio_;
  Input input_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace engine::sdl
