// Saves that cannot be made: the player is told once, the old file is left alone, and the
// game goes on counting as if it had saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "core/save_notice.h"
#include "menus/options.h"
#include "missions/achievements.h"
#include "missions/progress.h"
#include "missions/records.h"
#include "tests/game/missions_support.h"

using testing_support::Harness;
using testing_support::MapBuilder;
namespace progress = tarnel::progress;

namespace {

enum class Fault { ReadOnlyFolder, UnreadableFile, FolderIsAFile, FullDisk };

struct Case {
  Fault fault;
  const char* name;
  const char* reason;
};

const Case kCases[] = {
    {Fault::ReadOnlyFolder, "read-only folder", "Permission denied"},
    {Fault::UnreadableFile, "unreadable file",
     "the file is there but cannot be read (Permission denied), so it is kept as it is"},
#ifdef _WIN32
    {Fault::FolderIsAFile, "data folder that is a file", "No such file or directory"},
#else
    {Fault::FolderIsAFile, "data folder that is a file", "Not a directory"},
#endif
    {Fault::FullDisk, "full disk", "No space left on device"},
};

// Windows has no folder or file modes that refuse a save: there only the faults that a
// game meets on any system are tried.
#ifdef _WIN32
constexpr bool kModesRefuse = false;
#else
constexpr bool kModesRefuse = true;
#endif
bool triedHere(Fault f) {
  return kModesRefuse || (f != Fault::ReadOnlyFolder && f != Fault::UnreadableFile);
}

const char* kOld =
    "[M1L1]\nm1l1a=1\n[Achievements]\nachievement3=1\ndeaths=0\njumps=0\nreplays=2\n";

// A game whose data folder fails in one way; the file that was there before stays in
// `old`.
struct FaultyGame {
  Harness h;
  Fault fault;
  std::string folder, old;
  std::unique_ptr<testing_support::FilePermissionsHold> hold;

  explicit FaultyGame(Fault f) : fault(f) {
    h.addRoom("Init", MapBuilder(4, 4).object("objAchievementC", 0, 0));
    for (const char* name : {"M1L2", "M1L3", "M1L30"}) h.addRoom(name, mtest::hostRoom());
    folder = h.dataDir;
    old = folder + "/tarnel.ini";
    mtest::spit(old, kOld);
    if (f == Fault::FolderIsAFile) {
      // The data folder's own path holds a file: the old one is that file.
      old = folder + "/data";
      mtest::spit(old, kOld);
      h.dataDir = old;
    }
    h.start("Init");
    if (f == Fault::ReadOnlyFolder) ::chmod(folder.c_str(), 0555);
    if (f == Fault::UnreadableFile) ::chmod(old.c_str(), 0);
    if (f == Fault::FullDisk)
      h.game->ini.calls.write = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
      };
    hold = std::make_unique<testing_support::FilePermissionsHold>();
  }
  ~FaultyGame() {
    hold.reset();
    ::chmod(folder.c_str(), 0755);
    ::chmod(old.c_str(), 0644);
    h.dataDir = folder;
  }
  tarnel::Globals& g() { return mtest::globals(h); }
  std::string progressPath() { return (std::filesystem::path(h.dataDir) / "tarnel.ini").string(); }
  void enter(const std::string& room) {
    h.game->gotoRoom(room);
    h.step();
  }
  int notices() { return h.room().count<tarnel::objSaveNotice>(); }
};

}  // namespace

TEST(FailedSaves, EachFolderFaultIsToldOnceLeavesTheOldFileAndCountsOn) {
  for (const Case& c : kCases) {
    if (!triedHere(c.fault)) continue;
    SCOPED_TRACE(c.name);
    FaultyGame fg(c.fault);
    fg.enter("M1L2");
    testing::internal::CaptureStderr();
    // Jumps counted in a level, saved before the next one, reloaded at its start.
    fg.g().jumpstotal = 47;
    mtest::run(fg.h, [&] { EXPECT_FALSE(progress::saveTotals(fg.g())); });
    fg.enter("M1L3");
    EXPECT_EQ(fg.g().jumpstotal, 47) << "the counters never slide back";
    EXPECT_EQ(fg.notices(), 1);
    const auto* notice = fg.h.first<tarnel::objSaveNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->frame(), 0) << "the progress notice";
    // Later failures of the same file say nothing more, now or after the notice is gone.
    fg.h.step(tarnel::objSaveNotice::kLife + 1);
    EXPECT_EQ(fg.notices(), 0);
    fg.enter("M1L30");
    mtest::run(fg.h, [&] {
      tarnel::scrptSkipLevelM1(*fg.h.first<mtest::tstHost>());
      progress::saveTotals(fg.g());
    });
    EXPECT_EQ(fg.notices(), 0);
    EXPECT_EQ(fg.h.first<tarnel::objAchievementC>()->achievement[0], 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "tarnel: cannot save progress to " + fg.progressPath() + ": " + c.reason + "\n");
    fg.hold.reset();
    EXPECT_EQ(mtest::slurp(fg.old), kOld);
  }
}

TEST(FailedSaves, TheSettingsFileIsToldOnceWithItsOwnNotice) {
  if (!triedHere(Fault::ReadOnlyFolder)) GTEST_SKIP() << "no folder modes here";
  FaultyGame fg(Fault::ReadOnlyFolder);
  testing::internal::CaptureStderr();
  mtest::run(fg.h, [&] {
    EXPECT_FALSE(tarnel::saveSoundSetting(0));
    EXPECT_FALSE(tarnel::saveSoundSetting(1));
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tarnel: cannot save settings to " + fg.folder +
                                                        "/tarneldata.ini: Permission denied\n");
  ASSERT_EQ(fg.notices(), 1);
  EXPECT_EQ(fg.h.first<tarnel::objSaveNotice>()->frame(), 1) << "the settings notice";
}

TEST(FailedSaves, WhatAFailedSaveLostIsWrittenAtTheNextSave) {
  FaultyGame fg(Fault::FullDisk);
  fg.enter("M1L30");
  testing::internal::CaptureStderr();
  mtest::run(fg.h, [&] { tarnel::scrptSkipLevelM1(*fg.h.first<mtest::tstHost>()); });
  testing::internal::GetCapturedStderr();
  fg.h.game->ini.calls = engine::IniStore::systemCalls();  // the disk has room again
  fg.g().deathstotal = 41;
  mtest::run(fg.h, [&] { EXPECT_TRUE(progress::saveTotals(fg.g())); });
  const auto keys = mtest::allKeys(fg.folder);
  EXPECT_EQ(keys.at("Achievements/achievement0"), "1") << "the grant that failed";
  EXPECT_EQ(keys.at("M1L30/complete"), "1") << "the skip record that failed";
  EXPECT_EQ(keys.at("Achievements/deaths"), "41");
}
