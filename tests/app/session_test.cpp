// A run set up from the command line enters its room as the game would, and a replay
// keeps its progress where it was told to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/setup.h"
#include "core/controller.h"
#include "core/globals.h"
#include "core/music.h"
#include "engine/headless/headless.h"
#include "missions/achievements.h"

namespace {

// Runs a session without a window on a 1280 by 720 display. `session` is declared after `backend`,
// so it is destroyed first, while the backend it was given still exists.
struct HeadlessRun {
  engine::headless::Backend backend;
  std::unique_ptr<tarnel::Session> session;
  explicit HeadlessRun(const tarnel::Options& o) {
    // The display size is set before the session is built, so the game already starts with it.
    backend.platform.width = 1280;
    backend.platform.height = 720;
    session = std::make_unique<tarnel::Session>(o, backend.get(), o.dataDir);
    engine::Game::setCurrent(&session->game());
  }
  // This body runs before the members are destroyed, so the current-game pointer is cleared while
  // the game still exists.
  ~HeadlessRun() { engine::Game::setCurrent(nullptr); }
  engine::Game& game() { return session->game(); }
  void step(int n) {
    for (int i = 0; i < n; ++i) {
      // beforeFrame has to come ahead of each frame, as it is the session's turn to act before the
      // game moves on.
      session->beforeFrame();
      game().frame();
    }
  }
};

// The process id keeps test runs side by side apart. Removing the folder first drops what an
// earlier process with the same id left, so a test starts without progress.
std::string scratch(const std::string& tag) {
  const auto dir = std::filesystem::path(testing::TempDir()) /
                   ("session-" + tag + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace

TEST(Session, ALevelNamedOnTheCommandLineIsEnteredAsFromItsLevelSelect) {
  tarnel::Options o;
  o.room = "M1L2";
  o.dataDir = scratch("room");
  HeadlessRun run(o);
  engine::Room& room = run.game().room();
  EXPECT_EQ(room.name(), "M1L2");
  EXPECT_NE(room.first<tarnel::objMusic>(), nullptr);
  EXPECT_NE(room.first<tarnel::objAchievementC>(), nullptr);
  EXPECT_NE(room.first<tarnel::objController>(), nullptr);
  EXPECT_NE(tarnel::G().comb, 0) << "the level's missions are set up";
  EXPECT_EQ(tarnel::G().pause, 1);
  // The room begins paused; 23 frames are enough for the transition to clear `pause`.
  run.step(23);
  EXPECT_EQ(tarnel::G().pause, 0) << "the transition thaws it";
  std::filesystem::remove_all(o.dataDir);
}

TEST(Session, AMenuNamedOnTheCommandLineRunsItsAchievementTimer) {
  tarnel::Options o;
  o.room = "MenuPrincipal";
  o.dataDir = scratch("menu");
  HeadlessRun run(o);
  auto* c = run.game().room().first<tarnel::objAchievementC>();
  ASSERT_NE(c, nullptr);
  // Any value from 0 up passes, so the test does not fix the length of the delay.
  EXPECT_GE(c->alarm[0], 0) << "the main-menu achievement's clock runs";
  std::filesystem::remove_all(o.dataDir);
}

TEST(Session, AReplayWritesToTheDataFolderGivenElseToAScratchFolderItRemoves) {
  const std::string replay = std::string(TARNEL_ASSETS_DIR) + "/replays/M1L1-gems.replay";
  {
    tarnel::Options o;
    o.replay = replay;
    o.dataDir = scratch("replay");
    {
      // The inner scope ends the session before the file is looked for, which shows that a folder
      // given by the caller outlives it. The test then has to remove that folder itself.
      HeadlessRun run(o);
      run.step(400);
    }
    EXPECT_TRUE(std::filesystem::exists(o.dataDir + "/tarnel.ini"));
    std::filesystem::remove_all(o.dataDir);
  }
  tarnel::Options o;
  o.replay = replay;
  std::string used;
  {
    HeadlessRun run(o);
    run.step(400);
    // Copied out, because the run and its game are gone when the folder is checked again.
    used = run.game().dataDir;
    EXPECT_TRUE(std::filesystem::exists(used + "/tarnel.ini"));
  }
  EXPECT_FALSE(std::filesystem::exists(used)) << used;
}

TEST(Session, WithoutADataFolderARunKeepsItsProgressInAScratchFolderItRemoves) {
  tarnel::Options o;
  o.room = "M1L2";
  std::string used;
  {
    HeadlessRun run(o);
    used = run.game().dataDir;
    run.step(30);
    // A "." would put the progress in the working directory.
    EXPECT_NE(used, ".");
    EXPECT_TRUE(std::filesystem::is_directory(used));
  }
  EXPECT_FALSE(std::filesystem::exists(used)) << used;
}

// A broken map stops the game as it starts, naming the file and what is wrong, instead
// of when a player first walks into that room.
TEST(Session, ABrokenMapStopsTheStartNamingItsFile) {
  tarnel::Options o;
  o.dataDir = scratch("broken-data");
  o.roomsDir = scratch("broken-rooms");
  {
    std::ofstream map(o.roomsDir + "/Broken.tmx");
    // Apart from its unknown object type this is a small two by two map, so the type is what the
    // error must name.
    map << "<map width=\"2\" height=\"2\" tilewidth=\"32\" tileheight=\"32\">"
           "<objectgroup><object id=\"7\" type=\"objNothingLikeThis\" x=\"1\" y=\"1\"/>"
           "</objectgroup></map>";
  }
  engine::headless::Backend backend;
  try {
    tarnel::Session session(o, backend.get(), o.dataDir);
    // Reached only when the constructor does not throw.
    ADD_FAILURE() << "the game started with a broken map";
  } catch (const engine::LoadError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Broken.tmx"), std::string::npos) << what;
    EXPECT_NE(what.find("objNothingLikeThis"), std::string::npos) << what;
  }
  // A constructor that throws leaves no session behind, and no HeadlessRun is here to reset the
  // current game, so the test does it.
  engine::Game::setCurrent(nullptr);
  std::filesystem::remove_all(o.dataDir);
  std::filesystem::remove_all(o.roomsDir);
}
