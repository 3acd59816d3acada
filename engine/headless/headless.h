#pragma once
// A platform without a window: deterministic, scriptable and observable. Tests, the
// level checker and CI run the game on it.
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/backend.h"

namespace engine::headless {

class Graphics : public engine::Graphics {
 public:
  void submit(const Frame& frame) override;
  std::vector<int> takeLostSurfaces() override;
  void releaseTextures() override { ++releases; }
  void prefetch(const std::vector<const Sprite*>& sprites) override { prefetched = sprites; }
  // Discards a surface as a phone losing its graphics context would.
  void loseSurface(int id) { lost_.push_back(id); }
  Frame last;
  uint64_t frames = 0;
  int releases = 0;
  std::vector<const Sprite*> prefetched;  // the last art asked for ahead
  bool keep = true;                       // copy the last frame (off for speed)

 private:
  std::vector<int> lost_;
};

class Audio : public engine::Audio {
 public:
  struct Event {
    std::string what;  // "sound", "stop", "music", "music-stop", "gain"
    std::string name;
    double value = 0;  // priority or gain
  };
  void playSound(const std::string& name, int priority) override;
  void stopSound(const std::string& name) override;
  bool soundPlaying(const std::string& name) const override;
  void playMusic(const std::string& name) override;
  void stopMusic() override;
  void setMasterGain(double gain) override;
  int countSound(const std::string& name) const;
  std::vector<Event> events;
  std::string music;  // the looping track, empty when none
  double gain = 1;
};

// Touches scripted frame by frame.
class Input : public engine::Input {
 public:
  InputFrame poll() override;
  void resumeTouch(const TouchState& touch) override;
  // The touch goes down (at a display position) or up at the next poll.
  void press(double displayX = 0, double displayY = 0);
  void release();
  void back() { backNext_ = true; }
  void suspend() { suspendNext_ = true; }
  bool held() const { return held_; }

 private:
  bool held_ = false, pressNext_ = false, releaseNext_ = false;
  bool backNext_ = false, suspendNext_ = false;
  double x_ = 0, y_ = 0;
};

class Service : public engine::GameService {
 public:
  bool signedIn() const override { return signedIn_; }
  void signIn() override {
    ++signIns;
    if (willSignIn) signedIn_ = true;
  }
  void requestSignIn() override {
    ++signInRequests;
    if (willSignIn) signedIn_ = true;
  }
  bool available() const override { return isAvailable; }
  void post(const std::string& id, double percent) override { posts.push_back({id, percent}); }
  struct Post {
    std::string id;
    double percent;
  };
  std::vector<Post> posts;
  int signIns = 0, signInRequests = 0;
  bool willSignIn = true;
  bool isAvailable = true;

 private:
  bool signedIn_ = false;
};

class Platform : public engine::Platform {
 public:
  int displayWidth() const override { return width; }
  int displayHeight() const override { return height; }
  int antiAliasLevels() const override { return aaLevels; }
  void resetDisplay(int aa, bool vsync) override { resets.push_back({aa, vsync}); }
  std::string osName() const override { return os; }
  bool networkConnected() const override { return network; }
  GameService& gameService() override { return service; }
  void openUrl(const std::string& url) override { urls.push_back(url); }
  void endGame() override { ended = true; }
  bool endRequested() const override { return ended; }

  int width = 1280, height = 720;
  int aaLevels = 0;
  std::string os = "linux";
  bool network = false;
  Service service;
  std::vector<std::string> urls;
  std::vector<std::pair<int, bool>> resets;
  bool ended = false;
};

// All four together.
struct Backend {
  Graphics graphics;
  Audio audio;
  Input input;
  Platform platform;
  engine::Backend get() { return {&graphics, &audio, &input, &platform}; }
};

}  // namespace engine::headless
