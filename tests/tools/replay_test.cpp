// Replays: the text format, and playing one back against a fixture room.
#include "tools/replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "tests/engine/kinds.h"
#include "tests/harness.h"
#include "tools/scratch.h"

using testing_support::Harness;
using testing_support::MapBuilder;

namespace {

// The replay that the tests below share. Only the third touch carries a position, the one that
// lands on the button, and so the expected count is 1.
tools::Replay sample() {
  tools::Replay r;
  r.room = "a";
  r.roomHash = tools::hashBytes("map");
  r.seed = 7;
  r.frames = 40;
  r.touches = {
      {5, true, std::nullopt}, {9, false, std::nullopt}, {20, true, std::make_pair(640.0, 12.5)}};
  r.expect = {{"touches", 1}};
  r.checksumEvery = 10;
  return r;
}

// A room in which the button counts touches and a logger walks: enough state to check.
struct Fixture {
  Harness h;
  tools::ReplayHooks hooks;
  // Display to room is a factor of 0.7 here: 640 × 0.7 = 448 and 12.5 × 0.7 = 8.75, which is 8
  // units right of the button's x of 440.
  Fixture() {
    // The button sits where display (640, 12.5) lands in the room: (448, 8.75).
    h.addRoom("a", MapBuilder(40, 16).object("tstButton", 440, 0).object("tstCoinB", 100, 100));
    // The room has to be started first, as the coin is looked up in it. Its speed makes the state
    // change from frame to frame, so checksums have something to tell apart.
    hooks.enter = [](engine::Game& g, const std::string& room) {
      g.start(room);
      g.room().first<tst::tstCoinB>()->hspeed = 1.5;
    };
    // The key must be spelt as in the replay's expect entries, which the outcome is compared with.
    hooks.outcome = [](engine::Game& g) {
      return std::map<std::string, double>{{"touches", g.room().first<tst::tstButton>()->touches}};
    };
  }
  // Each run gets a new Game, so a second playback does not carry on from the first one's state.
  tools::PlayResult run(const tools::Replay& r, bool record) {
    h.game = std::make_unique<engine::Game>(h.backend.get(), h.sprites, h.rooms);
    return tools::play(r, *h.game, h.backend, hooks, record);
  }
};

}  // namespace

TEST(ReplayFormat, RoundTripsThroughText) {
  tools::Replay r = sample();
  r.checksums = {{10, "0123456789abcdef"}};
  std::string error;
  auto back = tools::Replay::parse(r.serialize(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->serialize(), r.serialize());
  // Equal texts would not show a value that serialize() itself loses, so a fractional position is
  // checked in the parsed replay too.
  EXPECT_EQ(back->touches[2].at->second, 12.5);
}

TEST(ReplayFormat, MalformedReplaysAreRejectedWithTheLine) {
  // Each text is paired with a fragment its error must contain. The last count, 4294967296, is
  // 2^32, which would wrap to 0 in 32 unsigned bits.
  const std::pair<const char*, const char*> cases[] = {
      {"", "empty"},
      {"tarnel-replay 9\n", "version 1"},
      {"tarnel-replay 1\nroom a\ndown 0\n", "line 3"},
      {"tarnel-replay 1\nroom a\ndown 5\nup 4\n", "frame order"},
      {"tarnel-replay 1\nroom a\nchecksum 10 abc\n", "16 hex"},
      {"tarnel-replay 1\nroom a\nwobble 3\n", "unknown entry 'wobble'"},
      {"tarnel-replay 1\nseed 3\n", "names no room"},
      {"tarnel-replay 1\nroom a\nframes 4294967296\n", "more than an hour of play"},
  };
  for (const auto& [text, why] : cases) {
    std::string error;
    EXPECT_FALSE(tools::Replay::parse(text, error)) << text;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}

TEST(ReplayPlay, ARecordedReplayPlaysBackIdentically) {
  Fixture f;
  tools::Replay r = sample();
  tools::PlayResult rec = f.run(r, true);
  EXPECT_EQ(rec.outcome["touches"], 1);
  r.checksums = rec.checksums;
  // 40 frames with a checksum every 10 make four.
  EXPECT_EQ(r.checksums.size(), 4u);
  tools::PlayResult again = f.run(r, false);
  EXPECT_TRUE(again.ok) << (again.problems.empty() ? "" : again.problems[0]);
}

TEST(ReplayPlay, ACorruptedReplayFailsAndNamesTheFirstFrameThatDiffered) {
  Fixture f;
  tools::Replay r = sample();
  r.checksums = f.run(r, true).checksums;
  tools::Replay moved = r;
  moved.touches[2].at = std::make_pair(1200.0, 700.0);  // misses the button
  tools::PlayResult result = f.run(moved, false);
  EXPECT_FALSE(result.ok);
  ASSERT_GE(result.problems.size(), 1u);
  // The outcome is sought in the last problem, since the checksums kept from the recording can
  // report a state difference before it.
  EXPECT_NE(result.problems.back().find("touches is 0, expected 1"), std::string::npos);

  tools::Replay garbled = r;
  // The play itself is unchanged: frames 10 and 20 still match, so 30 must be the first one named.
  garbled.checksums[30] = "ffffffffffffffff";
  result = f.run(garbled, false);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.problems.front().rfind("state first differs at frame 30", 0), 0u)
      << result.problems.front();
}

#ifndef _WIN32
// The solver's scratch folder keeps no game folder of a search that has ended, and this
// process's own only until it tidies at its end.
TEST(Scratch, FoldersOfEndedProcessesGoAndOurOwnOnlyWhenAsked) {
  const auto root =
      std::filesystem::path(testing::TempDir()) / ("scratch-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  // The child leaves through _exit, without running the test process's exit handlers. It must also
  // be waited for, because an unreaped child still holds its process id.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // a process that has ended
  // A folder's name carries its owner's process id: here this process, one that has ended and one
  // still running.
  const std::string mine = "run-" + std::to_string(::getpid()) + "-0";
  const std::string gone = "run-" + std::to_string(child) + "-3";
  const std::string parent = "run-" + std::to_string(::getppid()) + "-1";  // alive
  for (const std::string& d : {mine, gone, parent, std::string("notes")})
    std::filesystem::create_directories(root / d / "inner");
  tools::tidyScratch(root.string(), false);
  EXPECT_TRUE(std::filesystem::exists(root / mine));
  EXPECT_FALSE(std::filesystem::exists(root / gone));
  EXPECT_TRUE(std::filesystem::exists(root / parent));
  EXPECT_TRUE(std::filesystem::exists(root / "notes")) << "only the games' folders are touched";
  // Asked to, the tidying removes this process's own folder as well, but still not that of another
  // living process.
  tools::tidyScratch(root.string(), true);
  EXPECT_FALSE(std::filesystem::exists(root / mine));
  EXPECT_TRUE(std::filesystem::exists(root / parent));
  std::filesystem::remove_all(root);
}
#endif
