// A replay plays on the display it was recorded on, whatever the window: the game is told
// that display and the window shows its picture letterboxed, so the same touches give the
// same game, frame for frame. Played here through the game's own set-up, in hidden windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/setup.h"
#include "tools/game_hooks.h"
#include "tools/replay.h"

namespace {

// Plays the replay in a hidden window of w × h pixels; the problems found, one a line.
std::string playInWindow(const std::string& path, int w, int h) {
  tarnel::Options o;
  o.replay = path;
  o.width = w;
  o.height = h;
  // Each play starts from no progress, as the recording did.
  o.dataDir = (std::filesystem::path(testing::TempDir()) /
               ("replay_window_" + std::to_string(getpid()) + "_" + std::to_string(w) + "x" +
                std::to_string(h)))
                  .string();
  std::filesystem::remove_all(o.dataDir);
  const tools::Replay replay = tarnel::readReplay(path);
  engine::sdl::Window window(tarnel::windowOptions(o, true));
  tarnel::Session session(o, window.backend(), o.dataDir);
  engine::Game& game = session.game();
  const tools::ReplayHooks hooks = tools::levelReplayHooks(o.dataDir);
  auto extra = [&](std::string& s) { hooks.extraState(game, s); };
  std::string problems;
  for (long frame = 1; frame <= replay.frames && problems.empty(); ++frame) {
    session.beforeFrame();
    game.frame();
    auto want = replay.checksums.find(frame);
    if (want != replay.checksums.end() && tools::stateChecksum(game, extra) != want->second)
      problems += "differs at frame " + std::to_string(frame) + "\n";
  }
  const auto outcome = hooks.outcome(game);
  for (const auto& [key, value] : replay.expect)
    if (outcome.at(key) != value) problems += key + " is " + std::to_string(outcome.at(key)) + "\n";
  std::filesystem::remove_all(o.dataDir);
  return problems;
}

}  // namespace

TEST(ReplayWindow, ARecordingPlaysTheSameGameInWindowsOfAnyShape) {
  // The first level: its card is tapped at the display's centre, then every jump.
  const std::string path = std::string(TARNEL_ASSETS_DIR) + "/replays/M1L1-gems.replay";
  const tools::Replay replay = tarnel::readReplay(path);
  ASSERT_EQ(replay.displayW, 1280);
  ASSERT_EQ(replay.displayH, 720);
  for (auto [w, h] : {std::pair{2560, 1080}, std::pair{1024, 768}, std::pair{1280, 720}}) {
    try {
      EXPECT_EQ(playInWindow(path, w, h), "") << "in a window of " << w << "x" << h;
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << "no hidden window here: " << e.what();
    }
  }
}
