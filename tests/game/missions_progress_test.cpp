// The progress file: its layout, what survives a crash or a file the game cannot read,
// and the star totals of the world select.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/controller.h"
#include "missions/achievements.h"
#include "missions/progress.h"
#include "missions/records.h"
#include "tests/game/missions_support.h"

using testing_support::Harness;
using testing_support::MapBuilder;
namespace progress = tarnel::progress;

namespace {
// A game ready for the progress tests: "Init" holds the achievement controller, "Start" the level
// controller, and the level rooms a host to run records in. A test writes its progress file before
// start(), so that the controllers find it when they load.
struct FileGame {
  Harness h;
  explicit FileGame(const std::string& dataDir = "") {
    // A folder passed in replaces the harness's own, which is removed first because its path is
    // lost on assignment. This lets two games in turn share one folder.
    if (!dataDir.empty()) {
      std::filesystem::remove_all(h.dataDir);
      h.dataDir = dataDir;
    }
    h.addRoom("Init", MapBuilder(4, 4).object("objAchievementC", 0, 0));
    for (const char* name : {"M1L30", "M2L7", "MenuM1"}) h.addRoom(name, mtest::hostRoom());
    h.addRoom("Start", MapBuilder(4, 4).object("objController", 0, 0));
  }
  void start(const char* room = "Init") { h.start(room); }
  tarnel::Globals& g() { return mtest::globals(h); }
  std::string file() { return h.dataDir + "/tarnel.ini"; }
  void enter(const std::string& room) {
    h.game->gotoRoom(room);
    // The room change needs this frame: after it, callers can look up the new room's instances.
    h.step();
  }
};
}  // namespace

TEST(ProgressFile, NamesAreTheRoomsAndLowerCaseKeysWithoutLeadingZeros) {
  EXPECT_EQ(progress::levelSection(2, 7), "M2L7");
  // The last argument picks the star, 0 to 2 giving the letters a to c.
  EXPECT_EQ(progress::starKey(2, 7, 0), "m2l7a");
  EXPECT_EQ(progress::starKey(1, 30, 2), "m1l30c");
  EXPECT_EQ(progress::starKey(4, 10, 1), "m4l10b");
  EXPECT_EQ(progress::achievementKey(0), "achievement0");
  EXPECT_EQ(progress::achievementKey(24), "achievement24");
}

TEST(ProgressFile, TheTotalsSaveWritesTheThreeCountersInOrderAndKeepsEverythingElse) {
  FileGame fg;
  mtest::spit(fg.file(), "[M1L1]\nm1l1a=1\n[Achievements]\nachievement3=1\n");
  fg.start("MenuM1");  // no achievement controller: nothing else writes
  // Each pass starts from the file the last one left: the first adds the three keys, the later
  // ones must replace them in place without repeating a key.
  for (double v : {0.0, 1.0, 500.0, 5000.0, 123456.0}) {
    fg.g().deathstotal = v;
    fg.g().jumpstotal = v + 1;
    fg.g().replaystotal = v + 2;
    // Starts false, so the check also fails if the queued call never runs.
    bool saved = false;
    mtest::run(fg.h, [&] { saved = progress::saveTotals(fg.g()); });
    EXPECT_TRUE(saved);
    EXPECT_EQ(mtest::slurp(fg.file()), "[M1L1]\nm1l1a=1\n[Achievements]\nachievement3=1\ndeaths=" +
                                           engine::IniDocument::formatReal(v) +
                                           "\njumps=" + engine::IniDocument::formatReal(v + 1) +
                                           "\nreplays=" + engine::IniDocument::formatReal(v + 2) +
                                           "\n");
    // Read back exactly.
    fg.g().deathstotal = fg.g().jumpstotal = fg.g().replaystotal = -1;
    // The counters were just set to -1, a value no pass stores, so a load that does nothing cannot
    // pass.
    mtest::run(fg.h, [&] { progress::loadTotals(fg.g()); });
    EXPECT_EQ(fg.g().deathstotal, v);
    EXPECT_EQ(fg.g().jumpstotal, v + 1);
    EXPECT_EQ(fg.g().replaystotal, v + 2);
  }
}

TEST(ProgressFile, WorldStarTotalsCountEachStarOnceAndIgnoreOddValues) {
  FileGame fg;
  std::string text;
  // World 3 is complete: 30 levels of 3 stars make the 90 expected below.
  for (int n = 1; n <= 30; ++n)
    text += "[M3L" + std::to_string(n) + "]\nm3l" + std::to_string(n) + "a=1\nm3l" +
            std::to_string(n) + "b=1\nm3l" + std::to_string(n) + "c=1\n";
  // World 1 comes to 2: only m1l1a and m1l2c equal 1. The values 5, 0.5 and -1 are not stars, and
  // "complete" is not a star key.
  text += "[M1L1]\nm1l1a=1\nm1l1b=5\nm1l1c=0.5\n[M1L2]\nm1l2c=1\ncomplete=1\n[M1L3]\nm1l3a=-1\n";
  text += "[M2L31]\nm2l31a=1\n[M2L1]\nm2l2a=1\n";  // no such level; a key in the wrong section
  mtest::spit(fg.file(), text);
  fg.start();
  // Indexed by world number, so slot 0 stays unused.
  double totals[5] = {};
  mtest::run(fg.h, [&] {
    for (int w = 1; w <= 4; ++w) totals[w] = progress::worldStars(w);
  });
  EXPECT_EQ(totals[1], 2);
  EXPECT_EQ(totals[2], 0);
  EXPECT_EQ(totals[3], 90);
  EXPECT_EQ(totals[4], 0);
}

TEST(ProgressFile, AFinishIsReadBackByTheNextRunOfTheGame) {
  const std::string dir = testing_support::tempDir("progress-next-run");
  {
    FileGame first(dir);
    first.start("Start");
    first.enter("M2L7");  // deaths 3, time 35
    // An untouched deaths budget earns the first star and a time of exactly 0 still earns the
    // second, but 2 items miss the third: hence 1, 1, 0 below.
    first.g().deaths = 3;
    first.g().time = 0;
    first.g().items = 2;
    mtest::run(first.h, [&] { tarnel::scrptFinishM2(*first.h.first<mtest::tstHost>()); });
    first.h.dataDir = testing_support::tempDir("unused");  // keep dir past this harness
  }
  FileGame second(dir);
  // The level controller comes from "Start"; its set-up on entering M2L7 loads the stored stars
  // into the mission globals.
  second.start("Start");
  second.enter("M2L7");
  EXPECT_EQ(second.g().mission1, 1);
  EXPECT_EQ(second.g().mission2, 1);
  EXPECT_EQ(second.g().mission3, 0);
  std::filesystem::remove_all(dir);
}

TEST(ProgressFile, ATornTemporaryFileFromACrashLosesNothing) {
  FileGame fg;
  const std::string good = "[M1L30]\nm1l30a=1\n[Achievements]\nachievement6=1\ndeaths=4\n";
  mtest::spit(fg.file(), good);
  // A save killed before its rename leaves a half-written temporary beside the file.
  mtest::spit(fg.file() + ".tmp", "[M1L30]\nm1l3");
  fg.start();
  EXPECT_EQ(fg.h.first<tarnel::objAchievementC>()->achievement[6], 1);
  EXPECT_EQ(fg.g().deathstotal, 4);
  fg.enter("M1L30");
  // Skipping level 30 stores "complete" and grants slot 0, so this save must add two keys to the
  // three already there.
  mtest::run(fg.h, [&] { tarnel::scrptSkipLevelM1(*fg.h.first<mtest::tstHost>()); });
  EXPECT_EQ(mtest::allKeys(fg.h.dataDir),
            (std::map<std::string, std::string>{{"M1L30/m1l30a", "1"},
                                                {"M1L30/complete", "1"},
                                                {"Achievements/achievement6", "1"},
                                                {"Achievements/achievement0", "1"},
                                                {"Achievements/deaths", "4"}}));
  // The save went through the same temporary name, and the torn one is gone with it.
  EXPECT_FALSE(std::filesystem::exists(fg.file() + ".tmp"));
}

TEST(ProgressFile, AFileThatExistsButCannotBeReadIsNeverOverwritten) {
  // Two ways a progress file can be there and unreadable, even to a privileged user: a
  // folder in its place, and a link that loops on itself.
#ifdef _WIN32
  const int ways = 1;  // making a link needs a privilege on Windows
#else
  const int ways = 2;
#endif
  for (int way = 0; way < ways; ++way) {
    SCOPED_TRACE(way == 0 ? "folder" : "looping link");
    FileGame fg;
    if (way == 0) {
      std::filesystem::create_directory(fg.file());
      // A file inside shows whether the folder was emptied or replaced.
      mtest::spit(fg.file() + "/inside", "kept");
    } else {
      // A relative target is resolved from the link's own folder, so the link points at itself.
      std::filesystem::create_symlink("tarnel.ini", fg.file());
    }
    // "Init" comes first because the achievement controller is created there and is still needed
    // in M1L30.
    fg.start("Init");
    fg.enter("Start");
    fg.enter("M1L30");
    fg.g().deaths = 1;
    fg.g().items = 3;
    // The lifetime total, separate from the level's budget in deaths, is what earns slot 6.
    fg.g().deathstotal = 1;
    // Starts true, so only a failure reported by saveTotals can turn it false.
    bool saved = true;
    mtest::run(fg.h, [&] {
      tarnel::scrptFinishM1(*fg.h.first<mtest::tstHost>());
      saved = progress::saveTotals(fg.g());
    });
    fg.h.step();  // the controller grants slot 6 for the first death
    EXPECT_FALSE(saved) << "a save that cannot be made says so";
    EXPECT_EQ(fg.g().mission1, 1) << "the panel still shows what was earned";
    auto* c = fg.h.first<tarnel::objAchievementC>();
    EXPECT_EQ(c->achievement[0], 1) << "granted in memory, so not again in this run";
    EXPECT_EQ(c->achievement[6], 1);
    // One banner for slot 0, from finishing level 30, and one for slot 6.
    EXPECT_EQ(fg.h.room().count<tarnel::objAchievementNot>(), 2);
    if (way == 0) {
      EXPECT_TRUE(std::filesystem::is_directory(fg.file()));
      EXPECT_EQ(mtest::slurp(fg.file() + "/inside"), "kept");
    } else {
      EXPECT_TRUE(std::filesystem::is_symlink(fg.file()));
    }
    // A failed save must not leave its temporary behind either.
    EXPECT_FALSE(std::filesystem::exists(fg.file() + ".tmp"));
  }
}
