#pragma once
// The platform as a desktop gives it: display size, operating system, links, the game
// service and the end of the game.
#include <functional>
#include <string>

#include "engine/backend.h"

namespace engine::sdl {

// The display size the game is told. The game is landscape only: a zero or portrait
// report (a window minimised at launch) keeps the last good size, or the design frame
// of 896 × 504 before there was one.
class DisplayMeasure {
 public:
  static constexpr int kFallbackWidth = 896, kFallbackHeight = 504;
  // Takes a new report; returns whether the size the game is told changed.
  bool update(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  static bool usable(int w, int h) { return w > 0 && h > 0 && w >= h; }

 private:
  int w_ = kFallbackWidth, h_ = kFallbackHeight;
};

// The game's name for the operating system SDL reports.
std::string osNameFor(const std::string& sdlPlatform);

// Links leave the game only as web addresses.
bool isOpenableUrl(const std::string& url);

// The game service of a desktop: no network; sign-in and posts are recorded in
// gameservice.log in the data folder (one line each), which tests and players can read.
class LocalService : public engine::GameService {
 public:
  explicit LocalService(std::string dataDir) : dataDir_(std::move(dataDir)) {}
  bool signedIn() const override { return signedIn_; }
  void signIn() override;
  void requestSignIn() override;
  bool available() const override { return true; }
  void post(const std::string& achievementId, double percent) override;
  std::string logPath() const;

 private:
  void record(const std::string& line);
  std::string dataDir_;
  bool signedIn_ = false;
};

class Platform : public engine::Platform {
 public:
  Platform(std::string dataDir, std::string osOverride);
  int displayWidth() const override { return measure.width(); }
  int displayHeight() const override { return measure.height(); }
  int antiAliasLevels() const override { return aaLevels; }
  void resetDisplay(int antiAlias, bool vsync) override;
  std::string osName() const override { return os_; }
  bool networkConnected() const override { return false; }
  GameService& gameService() override { return service_; }
  void openUrl(const std::string& url) override;
  void endGame() override { ended_ = true; }
  bool endRequested() const override { return ended_; }

  DisplayMeasure measure;
  // How links are opened (SDL_OpenURL); tests put their own here.
  std::function<void(const std::string&)> opener;
  // Set by the window: the multisampling levels its GPU offers (2 + 4 + 8 over those
  // available; 0 without GL), and how the display is remade with a level and vsync.
  int aaLevels = 0;
  std::function<void(int, bool)> reset;

 private:
  std::string os_;
  LocalService service_;
  bool ended_ = false;
};

}  // namespace engine::sdl
