#pragma once
// What the engine needs of a platform. The SDL backend implements these for a real
// window; the headless backend implements them deterministically for tests and tools.
#include <string>
#include <vector>

#include "engine/draw.h"

namespace engine {

class Graphics {
 public:
  virtual ~Graphics() = default;
  // One logic frame's display list, after the draw phase.
  virtual void submit(const Frame& frame) = 0;
  // Surfaces the platform discarded since the last call.
  virtual std::vector<int> takeLostSurfaces() { return {}; }
  // Frees textures held in video memory; they are reloaded as they are next drawn.
  virtual void releaseTextures() {}
  // Art the game may soon draw, to be made ready in the background.
  virtual void prefetch(const std::vector<const Sprite*>& /*sprites*/) {}
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays an effect once. Under load, effects of a lower priority give way to higher ones.
  virtual void playSound(const std::string& name, int priority) = 0;
  virtual void stopSound(const std::string& name) = 0;
  virtual bool soundPlaying(const std::string& name) const = 0;
  // Starts a looping track, replacing the current one (restarting it if it is the same).
  virtual void playMusic(const std::string& name) = 0;
  virtual void stopMusic() = 0;
  virtual void setMasterGain(double gain) = 0;
};

// The primary touch as one logic frame sees it, in display pixels.
struct TouchState {
  bool held = false;
  bool pressed = false;   // went down in this frame
  bool released = false;  // went up in this frame
  double displayX = 0, displayY = 0;
};

struct InputFrame {
  TouchState touch;
  bool back = false;       // the back key went down in this frame
  bool suspended = false;  // the system paused the app since the last frame
  bool quit = false;       // the window was closed
};

class Input {
 public:
  virtual ~Input() = default;
  virtual InputFrame poll() = 0;
  // The simulation was restored to a frame that saw this touch: a scripted input takes
  // it up from there (a real touch screen stays as it is).
  virtual void resumeTouch(const TouchState& touch) { (void)touch; }
};

class GameService {
 public:
  virtual ~GameService() = default;
  virtual bool signedIn() const = 0;
  virtual void signIn() = 0;         // asks to sign in; nothing waits for the answer
  virtual void requestSignIn() = 0;  // the other platform's form of the same request
  virtual bool available() const = 0;
  virtual void post(const std::string& achievementId, double percent) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual int displayWidth() const = 0;
  virtual int displayHeight() const = 0;
  // The sum of 2, 4 and 8 over the anti-aliasing levels the display offers.
  virtual int antiAliasLevels() const = 0;
  virtual void resetDisplay(int antiAlias, bool vsync) = 0;
  // "android", "ios", "windowsphone", "tizen", "windows", or anything else.
  virtual std::string osName() const = 0;
  virtual bool networkConnected() const = 0;
  virtual GameService& gameService() = 0;
  virtual void openUrl(const std::string& url) = 0;
  virtual void endGame() = 0;
  virtual bool endRequested() const = 0;
};

struct Backend {
  Graphics* graphics = nullptr;
  Audio* audio = nullptr;
  Input* input = nullptr;
  Platform* platform = nullptr;
};

}  // namespace engine
