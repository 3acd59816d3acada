// The frame loop: entry order, phase order, timers, room changes, persistence.
#include <gtest/gtest.h>

#include "tests/engine/kinds.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tst;

namespace {
// The log is one static list shared by every test in the program, so this copies it out and
// empties it; a later call then returns just what was logged since.
std::vector<std::string> take() {
  auto v = log();
  log().clear();
  return v;
}
}  // namespace

TEST(Frame, EntryRunsCreationThenGameStartThenRoomStartForEveryInstance) {
  Harness h;
  h.addRoom("a", MapBuilder(4, 4)
                     .object("tstLogger", 10, 10, {{"tag", "A"}})
                     .object("tstLogger", 20, 10, {{"tag", "B"}}));
  log().clear();
  h.start("a");
  EXPECT_EQ(take(), (std::vector<std::string>{"A:create", "B:create", "A:gamestart", "B:gamestart",
                                              "A:roomstart", "B:roomstart"}));
}

TEST(Frame, PhasesRunInTheFixedOrder) {
  Harness h;
  // The '#' in column 1 of row 1 is a solid covering 32 to 64 on both axes, so the logger at (40,
  // 40) overlaps it and its contact handler runs.
  h.addRoom("a", MapBuilder({"....", ".#..", "....", "...."})
                     .legend('#', "tstSolid")
                     .object("tstLogger", 40, 40));
  h.start("a");
  h.first<tstLogger>()->alarm[2] = 1;
  log().clear();
  h.backend.input.back();
  // The factors turn room pixels into display pixels: room (40, 40), the logger's own position, is
  // pressed at about (57.1, 57.1).
  h.press(40 * 1280 / 896.0, 40 * 720 / 504.0);
  h.step();
  EXPECT_EQ(take(), (std::vector<std::string>{"L:alarm2", "L:touch", "L:back", "L:step",
                                              "L:contact", "L:endstep", "L:draw"}));
}

// In the third case the timer set to 3 at creation fires in frame 3 and its handler sets 2 again,
// giving 5, 7 and 9. A rearm of 0 leaves the timer stopped after it fires.
TEST(Frame, TimerSetToNFiresNFramesLaterAndCreationCountsAsFrameZero) {
  struct Case {
    int alarm, rearm, frames;
    std::vector<uint64_t> expected;
  };
  const Case cases[] = {
      {1, 0, 9, {1}},
      {60, 0, 70, {60}},
      {3, 2, 9, {3, 5, 7, 9}},  // re-armed by its own handler
      {-1, 0, 9, {}},           // stopped
  };
  for (const Case& c : cases) {
    Harness h;
    h.addRoom("a", MapBuilder(2, 2).object(
                       "tstTimer", 0, 0,
                       {{"alarm", std::to_string(c.alarm)}, {"rearm", std::to_string(c.rearm)}}));
    h.start("a");
    h.step(c.frames);
    EXPECT_EQ(h.first<tstTimer>()->fired, c.expected) << "alarm " << c.alarm;
  }
}

// Timer 0 fires in frame 2 and sets timer 1 to 3. If timer 1 were counted down in that same frame,
// it would fire in frame 4 instead of 5.
TEST(Frame, ATimerSetByAnotherTimersHandlerCountsFromTheNextFrame) {
  Harness h;
  h.addRoom("a", MapBuilder(2, 2).object("tstTimer", 0, 0, {{"alarm", "2"}, {"arm1", "3"}}));
  h.start("a");
  h.step(8);
  EXPECT_EQ(h.first<tstTimer>()->fired, std::vector<uint64_t>{2});
  EXPECT_EQ(h.first<tstTimer>()->firedOne, std::vector<uint64_t>{5}) << "set to 3 in frame 2";
}

// The mover is placed before the logger, so its request is already pending when the logger's step
// runs. Entering b logs no game start, since the game is already running.
TEST(Frame, RoomChangeAskedForInAFrameHappensAtItsEnd) {
  Harness h;
  h.addRoom("a", MapBuilder(2, 2)
                     .object("tstMover", 0, 0, {{"goto", "b"}})
                     .object("tstLogger", 0, 0, {{"tag", "A"}}));
  h.addRoom("b", MapBuilder(2, 2).object("tstLogger", 0, 0, {{"tag", "B"}}));
  h.start("a");
  log().clear();
  h.step();
  // The rest of frame 1 still runs in room a; b is entered after it.
  EXPECT_EQ(take(), (std::vector<std::string>{"A:step", "A:endstep", "A:draw", "A:roomend",
                                              "B:create", "B:roomstart"}));
  EXPECT_EQ(h.room().name(), "b");
}

TEST(Frame, PersistentInstanceSurvivesRestartsWithItsTimerRunning) {
  Harness h;
  // The mover is made anew at each entry and asks for a restart in its first step, so every step
  // here ends in another restart.
  h.addRoom(
      "a", MapBuilder(2, 2).object("tstKeeper", 0, 0).object("tstMover", 0, 0, {{"restart", "1"}}));
  h.start("a");
  const uint64_t id = h.first<tstKeeper>()->id();
  h.step(3);  // three restarts
  tstKeeper* k = h.first<tstKeeper>();
  ASSERT_NE(k, nullptr);
  // The keepers from later entries are persistent too, so the id is what shows that the first one
  // found is still the original.
  EXPECT_EQ(k->id(), id);
  EXPECT_EQ(h.room().count<tstKeeper>(), 1 + 3) << "the map places a new one at every entry";
  EXPECT_EQ(k->roomStarts, 4);
  h.step(7);
  // Three steps and then seven make ten: the timer set to 10 at creation kept counting through the
  // restarts.
  EXPECT_EQ(k->firedAt, 10u);
}

// The picture of each frame names the room it shows, so that the window never blends a
// restarted room's first picture into the last one of the room before.
TEST(Frame, EachPictureNamesItsRoomAndARestartIsANewRoom) {
  Harness h;
  h.addRoom("still", MapBuilder(2, 2));
  h.addRoom("again", MapBuilder(2, 2).object("tstMover", 0, 0, {{"restart", "1"}}));
  h.start("still");
  h.step();
  const uint64_t first = h.backend.graphics.last.roomSerial;
  h.step();
  EXPECT_EQ(h.backend.graphics.last.roomSerial, first);
  h.game->gotoRoom("again");
  // The first step still draws the old room and changes at its end; the second draws the new one,
  // whose mover then asks for a restart.
  h.step(2);
  const uint64_t before = h.backend.graphics.last.roomSerial;
  EXPECT_NE(before, first);
  h.step();
  EXPECT_NE(h.backend.graphics.last.roomSerial, before) << "a restart draws a new room";
}

// Both movers run their step in the same frame, so the request for c arrives while b is already
// pending and is dropped.
TEST(Frame, OfTwoRoomChangesAskedForInOneFrameTheFirstIsMade) {
  Harness h;
  h.addRoom("a", MapBuilder(2, 2)
                     .object("tstMover", 0, 0, {{"goto", "b"}})
                     .object("tstMover", 0, 0, {{"goto", "c"}}));
  h.addRoom("b", MapBuilder(2, 2));
  h.addRoom("c", MapBuilder(2, 2));
  h.start("a");
  h.step();
  EXPECT_EQ(h.room().name(), "b");
}

TEST(Frame, NextRoomFollowsTheRoomOrder) {
  Harness h;
  h.addRoom("one", MapBuilder(2, 2));
  h.addRoom("two", MapBuilder(2, 2));
  h.rooms.setOrder({"one", "two"});
  h.start("one");
  EXPECT_EQ(h.game->roomAfter("one").value_or(""), "two");
  EXPECT_FALSE(h.game->roomAfter("two").has_value());
  h.game->nextRoom();
  h.step();
  EXPECT_EQ(h.room().name(), "two");
}

TEST(Frame, OutsideRoomIsNoticedOnceWhenTheBoxLeavesWholly) {
  Harness h;
  h.addRoom("a", MapBuilder(4, 4).object("tstLogger", 100, 60));
  h.start("a");
  auto* l = h.first<tstLogger>();
  l->hspeed = 10;  // box is 16 wide: wholly outside once x - 8 >= 128
  log().clear();
  // The left edge starts at 92 and moves 10 per step: 122 after three steps is still inside, 132
  // after four is out. Steps five and six stay outside and must add no second entry.
  h.step(6);
  auto entries = take();
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "L:outside"), 1);
  EXPECT_GE(l->x - 8, 128);
}
