// The replay checker on the game's own levels: a replay recorded on a level plays back,
// a replay whose room has changed asks to be re-recorded, and a corrupted one fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/harness.h"
#include "tools/game_hooks.h"

namespace {

// The file name is fixed, so each call replaces the replay written before it in that folder, and a
// path from an earlier call stays good. The temporary stream closes at the end of its statement,
// so the text is on disk before the path is returned.
std::string writeReplay(const std::string& dir, const tools::Replay& r) {
  const std::string path = dir + "/M1L1.replay";
  std::ofstream(path, std::ios::binary) << r.serialize();
  return path;
}

// Dereferences the parse result unchecked and drops the error text, so it may only be given a file
// that holds a well-formed replay.
tools::Replay read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  return *tools::Replay::parse(ss.str(), error);
}

}  // namespace

TEST(ReplayCheck, RecordedOnALevelItPlaysBackAndCatchesChanges) {
  const std::string dir = testing_support::tempDir("replays");
  tools::Replay r;
  r.room = "M1L1";
  r.frames = 90;
  r.touches = {{30, true, std::make_pair(640.0, 360.0)}, {31, false, std::nullopt}};
  r.expect = {{"complete", 0}, {"jumps", 0}};
  const std::string path = writeReplay(dir, r);
  std::string report;
  // Accept has to come first: the replay built above has no checksums, and this run writes them
  // into the file that is read back next.
  ASSERT_TRUE(tools::checkReplayFile(path, tools::ReplayMode::Accept, report)) << report;
  tools::Replay recorded = read(path);
  EXPECT_EQ(recorded.checksums.size(), 3u);
  EXPECT_TRUE(tools::checkReplayFile(path, tools::ReplayMode::Check, report)) << report;

  // Each broken variant below starts from a copy of the accepted replay with one thing altered, so
  // the message can only come from that alteration.
  tools::Replay moved = recorded;
  moved.roomHash = "0123456789abcdef";
  writeReplay(dir, moved);
  EXPECT_FALSE(tools::checkReplayFile(path, tools::ReplayMode::Check, report));
  EXPECT_NE(report.find("changed since it was recorded: re-record it"), std::string::npos)
      << report;
  EXPECT_NE(report.find("tarnel-check --rerecord"), std::string::npos) << report;

  // The room hash is left as recorded, so the check gets past the room comparison and reports the
  // frame whose checksum was replaced.
  tools::Replay corrupted = recorded;
  corrupted.checksums[60] = "ffffffffffffffff";
  writeReplay(dir, corrupted);
  EXPECT_FALSE(tools::checkReplayFile(path, tools::ReplayMode::Check, report));
  EXPECT_NE(report.find("state first differs at frame 60"), std::string::npos) << report;

  // The same file is tried twice without being rewritten in between: Check refuses it for having
  // no expectations, then Accept takes it and fills them in.
  tools::Replay empty = recorded;
  empty.expect.clear();
  writeReplay(dir, empty);
  EXPECT_FALSE(tools::checkReplayFile(path, tools::ReplayMode::Check, report));
  EXPECT_NE(report.find("promises nothing"), std::string::npos) << report;
  EXPECT_TRUE(tools::checkReplayFile(path, tools::ReplayMode::Accept, report)) << report;
  EXPECT_EQ(read(path).expect.count("star3"), 1u) << "accepting fills in the usual outcome";

  // One jump fewer than recorded is a promise the same touches cannot keep, so re-recording has to
  // fail instead of saving the new outcome.
  tools::Replay promised = recorded;
  promised.expect["jumps"] = recorded.expect["jumps"] - 1;
  writeReplay(dir, promised);
  EXPECT_FALSE(tools::checkReplayFile(path, tools::ReplayMode::Rerecord, report));
  EXPECT_NE(report.find("no longer reaches"), std::string::npos) << report;
  std::filesystem::remove_all(dir);
}

TEST(ReplayCheck, AReplayOfARoomThatDoesNotExistFailsAndTheNextOnesStillPlay) {
  const std::string dir = testing_support::tempDir("replays-missing");
  tools::Replay r;
  r.room = "M9L99";
  r.frames = 30;
  r.expect = {{"complete", 0}};
  const std::string path = dir + "/M9L99.replay";
  std::ofstream(path, std::ios::binary) << r.serialize();
  std::string report;
  EXPECT_FALSE(tools::checkReplayFile(path, tools::ReplayMode::Check, report));
  // The whole report is compared, not a part of it, so any extra text or a changed prefix fails
  // here.
  EXPECT_EQ(report, path + ": its room 'M9L99' does not exist");
  // The same process goes on to a room that exists, which shows that the failed load left nothing
  // behind to spoil the next replay.
  r.room = "M1L1";
  const std::string good = writeReplay(dir, r);
  EXPECT_TRUE(tools::checkReplayFile(good, tools::ReplayMode::Accept, report)) << report;
  std::filesystem::remove_all(dir);
}
