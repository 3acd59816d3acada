// Death: the animation and its timing, the counting and the save, the restart, the
// deaths budget over deaths and restarts, and falling out of the room.
#include <gtest/gtest.h>

#include <set>

#include "core/bar_buttons.h"
#include "core/controller.h"
#include "core/death.h"
#include "core/pause_menu.h"
#include "core/transitions.h"
#include "tests/game/flow_support.h"

using namespace flow_test;
using namespace tarnel;

namespace {

// The hero runs right into an objBad four cells ahead.
std::vector<std::string> badAhead() {
  std::vector<std::string> rows = plainLevel();
  // Row 14 lies just above the floor in row 15, so the run itself brings the hero into the hazard
  // and the tests need no jump.
  rows[14][7] = 'X';
  return rows;
}

// A floor that ends: the hero runs off its end and falls out of the bottom of the room.
std::vector<std::string> pitAhead() {
  std::vector<std::string> rows = plainLevel();
  // Columns 0 to 7 keep their floor. The loop writes up to column 39, so the rows of `plainLevel`
  // must be at least 40 cells wide.
  for (int c = 8; c < 40; ++c) rows[15][c] = '.';
  return rows;
}

// Steps until `pred` holds; the frames stepped, or -1 after `limit`.
template <class P>
int stepUntil(BootedGame& t, P pred, int limit = 300) {
  // The step comes before the test, so a condition that already holds still costs one frame and a
  // success returns at least 1. Callers assert a result above 0, which turns the -1 of a timeout
  // into a failure.
  for (int n = 1; n <= limit; ++n) {
    t.step();
    if (pred()) return n;
  }
  return -1;
}

}  // namespace

// Frames are counted from the contact. The checks sit in pairs on both sides of each change: 12
// and 13 for the hiding, 29 and 30 for the count, 63 and 64 for the restart, 86 and 87 for the
// thaw. A shift of one frame in any timer therefore fails here.
TEST(Death, AContactPlaysTheAnimationCountsAtThirtyAndRestartsAtSixtyFour) {
  BootedGame t;
  t.room("M1L2", levelMap(badAhead()));
  t.boot();
  t.enterLevel("M1L2");
  ASSERT_EQ(t.framesUntilThaw(), 23);
  const double budget = t.g().deaths;
  ASSERT_EQ(budget, 3) << "M1L2 gives three deaths";
  const double totalBefore = t.g().deathstotal;
  // Frame 0: the contact marks the hero dead.
  ASSERT_GT(stepUntil(t, [&] { return t.hero() && t.hero()->dead == 1; }), 0);
  // Kept before the hero goes, so that the larger id at frame 64 proves a newly made hero and not
  // the old one brought back.
  const uint64_t firstHero = t.hero()->id();
  t.step();  // frame 1
  EXPECT_EQ(t.hero(), nullptr);
  auto* dead = t.first<objPlayerDead>();
  ASSERT_NE(dead, nullptr);
  // The picture is picked at random, so the three sounds are added up: a sum of 1 means one of
  // them played, whichever it was.
  const int soundsAtDeath = t.sounds("sndPow") + t.sounds("sndOuch") + t.sounds("sndBam");
  EXPECT_EQ(soundsAtDeath, 1);
  EXPECT_EQ(t.g().pause, 0) << "a death does not freeze the level";
  t.step(11);  // frame 12
  EXPECT_FALSE(dead->hidden);
  t.step();  // frame 13
  EXPECT_TRUE(dead->hidden);
  t.step(16);  // frame 29
  EXPECT_EQ(t.g().deaths, budget);
  EXPECT_EQ(t.count<objRealDeathTran>(), 0);
  t.step();  // frame 30: counted, saved, overlay up
  EXPECT_EQ(t.g().deaths, budget - 1);
  EXPECT_EQ(t.g().deathstotal, totalBefore + 1);
  EXPECT_EQ(t.saved("Achievements", "deaths"), totalBefore + 1);
  EXPECT_EQ(t.count<objPlayerDead>(), 0);
  EXPECT_EQ(t.count<objRealDeathTran>(), 1);
  t.step(33);  // frame 63
  EXPECT_EQ(t.hero(), nullptr) << "not restarted yet";
  t.step();  // frame 64: the room restarts
  EXPECT_EQ(t.g().pause, 1) << "the restarted hero freezes the level";
  EXPECT_EQ(t.count<objRealDeathTran>(), 1);
  // The restart comes 34 frames after the count at frame 30, and the new hero then holds the level
  // for the usual 23 frames: 30 + 34 + 23 = 87.
  EXPECT_GT(t.hero()->id(), firstHero);
  EXPECT_EQ(t.g().deaths, budget - 1) << "the restart keeps the budget";
  t.step(22);  // frame 86
  EXPECT_EQ(t.g().pause, 1);
  t.step();  // frame 87: the thaw
  EXPECT_EQ(t.g().pause, 0);
  EXPECT_EQ(t.count<objRealDeathTran>(), 0);
  EXPECT_EQ(t.rm().view().follow, &engine::kindOf<objPlayer>());
}

TEST(Death, EachPictureComesWithItsOwnSound) {
  const std::map<std::string, std::string> soundOf = {
      {"sprtDeath1", "sndPow"}, {"sprtDeath2", "sndOuch"}, {"sprtDeath3", "sndBam"}};
  std::set<std::string> seen;
  // Tries up to 40 seeds, each in a fresh game, and stops early once three different pictures have
  // turned up.
  for (uint64_t seed = 1; seed <= 40 && seen.size() < 3; ++seed) {
    BootedGame t;
    t.room("M1L2", levelMap(badAhead()));
    t.boot();
    // Seeded after the boot and before the level is entered, so each run reaches the death from a
    // known random state.
    t.h.game->seed(seed);
    t.enterLevel("M1L2");
    ASSERT_GT(stepUntil(t, [&] { return t.first<objPlayerDead>() != nullptr; }), 0);
    const std::string picture = t.first<objPlayerDead>()->sprite()->name;
    ASSERT_TRUE(soundOf.count(picture)) << picture;
    EXPECT_EQ(t.sounds(soundOf.at(picture)), 1) << picture;
    int all = 0;
    // Adding up all three catches a second sound that plays beside the matching one.
    for (const auto& [p, s] : soundOf) all += t.sounds(s);
    EXPECT_EQ(all, 1) << picture;
    seen.insert(picture);
  }
  EXPECT_EQ(seen.size(), 3u) << "every picture turns up";
}

// Without the animation the 30 frames before the count fall away, but the 34 frames from the count
// to the restart are the same as after a contact.
TEST(Death, FallingOutOfTheRoomCountsAtOnceWithoutTheAnimation) {
  BootedGame t;
  t.room("M1L2", levelMap(pitAhead()));
  t.boot();
  t.enterLevel("M1L2");
  ASSERT_EQ(t.framesUntilThaw(), 23);
  const double budget = t.g().deaths, total = t.g().deathstotal;
  ASSERT_GT(stepUntil(t, [&] { return t.hero() == nullptr; }), 0);
  // Counted in the frame the hero was found outside.
  EXPECT_EQ(t.g().deaths, budget - 1);
  EXPECT_EQ(t.g().deathstotal, total + 1);
  EXPECT_EQ(t.saved("Achievements", "deaths"), total + 1);
  EXPECT_EQ(t.count<objPlayerDead>(), 0);
  EXPECT_EQ(t.sounds("sndPow") + t.sounds("sndOuch") + t.sounds("sndBam"), 0);
  ASSERT_EQ(t.count<objRealDeathTran>(), 1);
  t.step(33);
  EXPECT_EQ(t.hero(), nullptr);
  t.step();  // 34 frames after the count
  EXPECT_NE(t.hero(), nullptr);
  EXPECT_EQ(t.framesUntilThaw(), 23);
}

TEST(Death, TheDeathsBudgetCountsOnOverDeathsAndRestartsAndAFreshEntryRefillsIt) {
  BootedGame t;
  t.room("M1L2", levelMap(pitAhead()));
  t.room("M1L3", levelMap(pitAhead()));
  t.order({"M1L2", "M1L3"});
  t.boot();
  t.enterLevel("M1L2");
  EXPECT_EQ(t.g().deaths, 3);
  // Expects a level that has just started and is still frozen, and ends in the frame of the
  // restart, which is the same state again. That is why two calls can follow each other directly.
  auto dieOnce = [&] {
    ASSERT_EQ(t.framesUntilThaw(), 23);
    ASSERT_GT(stepUntil(t, [&] { return t.hero() == nullptr; }), 0);
    t.step(34);
  };
  dieOnce();
  dieOnce();
  EXPECT_EQ(t.g().deaths, 1);
  // The bar's restart keeps it.
  ASSERT_EQ(t.framesUntilThaw(), 23);
  t.tapOn<objRestartButton>();
  // The tap takes a frame of its own, and the room restarts 34 frames after it, so the thaw below
  // is again a full 23 frames away.
  t.step(34);
  EXPECT_EQ(t.roomName(), "M1L2");
  EXPECT_EQ(t.g().deaths, 1);
  EXPECT_EQ(t.first<objController>()->candie, 1);
  // Exit and a fresh entry refill it.
  ASSERT_EQ(t.framesUntilThaw(), 23);
  t.tapOn<objPauseControl>();
  // The exit button comes up with the others 19 frames after the menu opens, so it can't be tapped
  // earlier.
  t.step(19);
  t.tapOn<objExit>();
  t.step();
  t.enterLevel("M1L2");
  EXPECT_EQ(t.g().deaths, 3);
  // So does skip, on to the next level, with that level's budget.
  ASSERT_EQ(t.framesUntilThaw(), 23);
  ASSERT_GT(stepUntil(t, [&] { return t.hero() == nullptr; }), 0);
  t.step(34);
  ASSERT_EQ(t.framesUntilThaw(), 23);
  // One death first brings the budget down to 2. The 3 found in M1L3 is then a new budget and
  // can't be one carried over.
  EXPECT_EQ(t.g().deaths, 2);
  t.tapOn<objSkipButton>();
  t.step(36);
  EXPECT_EQ(t.roomName(), "M1L3");
  EXPECT_EQ(t.g().deaths, 3);
}

TEST(Death, APauseDuringTheAnimationHoldsItsTimersAndItsPicture) {
  BootedGame t;
  t.room("M1L2", levelMap(badAhead()));
  t.boot();
  t.enterLevel("M1L2");
  ASSERT_EQ(t.framesUntilThaw(), 23);
  ASSERT_GT(stepUntil(t, [&] { return t.first<objPlayerDead>() != nullptr; }), 0);  // frame 1
  t.step(5);                                                                        // frame 6
  auto* dead = t.first<objPlayerDead>();
  t.tapOn<objPauseControl>();  // frame 7: frozen with 6 and 23 frames left
  const double frameAtPause = dead->imageIndex;
  // Longer than both remaining times, 6 and 23 frames, so a timer that ran on under the menu would
  // hide or remove the object within this wait.
  t.step(60);
  EXPECT_EQ(t.count<objPlayerDead>(), 1);
  EXPECT_FALSE(dead->hidden);
  EXPECT_EQ(dead->imageIndex, frameAtPause);
  t.tapOn<objContinue>();
  t.step(5);
  EXPECT_FALSE(dead->hidden);
  t.step();
  EXPECT_TRUE(dead->hidden) << "hidden with the frames it had left";
  // With the 6 frames above this makes 22 of the 23 left before the count, so the overlay must
  // come in the very next frame.
  t.step(16);
  EXPECT_EQ(t.count<objRealDeathTran>(), 0);
  t.step();
  EXPECT_EQ(t.count<objRealDeathTran>(), 1);
}

// Each case repeats the same fall, tries one input while the restart is pending, and checks that
// nothing opened, counted or got saved and that the restart still comes on time.
TEST(Death, WhileADeathWaitsForItsRestartTheBarAndTheBackKeyDoNothing) {
  struct Case {
    const char* what;
  };
  const Case cases[] = {{"restart"}, {"skip"}, {"pause"}, {"back key"}, {"system pause"}};
  for (const Case& c : cases) {
    BootedGame t;
    t.room("M1L2", levelMap(pitAhead()));
    // The skip case needs a next level that exists, or its refusal could come from having nowhere
    // to go.
    t.room("M1L3", levelMap(plainLevel()));
    t.order({"M1L2", "M1L3"});
    t.boot();
    t.enterLevel("M1L2");
    ASSERT_EQ(t.framesUntilThaw(), 23);
    ASSERT_GT(stepUntil(t, [&] { return t.hero() == nullptr; }), 0);
    const double replays = t.g().replaystotal;
    t.step(3);
    const std::string what = c.what;
    if (what == "restart") t.tapOn<objRestartButton>();
    if (what == "skip") t.tapOn<objSkipButton>();
    if (what == "pause") t.tapOn<objPauseControl>();
    if (what == "back key") {
      t.back();
      t.step();
    }
    if (what == "system pause") {
      t.suspend();
      t.step();
    }
    EXPECT_EQ(t.g().pause, 0) << what;
    EXPECT_EQ(t.count<objPauseFundo>(), 0) << what;
    EXPECT_EQ(t.count<objDeathTransition>(), 0) << what;
    EXPECT_EQ(t.g().replaystotal, replays) << what;
    EXPECT_EQ(t.saved("M1L2", "complete", 0), 0) << what << ": no skip recorded";
    // Three frames before the input, one for the input and 30 here make 34, the normal wait from
    // the count to the restart. The 23 frames to the thaw show that the input neither delayed nor
    // hastened it.
    t.step(30);
    EXPECT_EQ(t.roomName(), "M1L2") << what;
    EXPECT_EQ(t.framesUntilThaw(), 23) << what;
  }
}
