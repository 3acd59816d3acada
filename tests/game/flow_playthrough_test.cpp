// One level played through by script, the whole road: entered from its level select,
// a death and its restart, a pause and continue, the gems, the exit light, the finish
// panel and next.
#include <gtest/gtest.h>

#include "tests/game/flow_support.h"

using namespace flow_test;
using namespace tarnel;

namespace {

// The hero starts at column 3; an objBad stands on the floor at column 10; three gems lie
// beyond it and the exit light after them.
std::vector<std::string> road() {
  std::vector<std::string> rows = plainLevel();
  rows[14][10] = 'X';
  rows[14][15] = 'g';
  rows[14][17] = 'g';
  rows[14][19] = 'g';
  rows[14][23] = 'L';
  return rows;
}

}  // namespace

TEST(Playthrough, EnterDieRestartPauseCollectFinishAndMoveOn) {
  BootedGame t;
  t.room("M1L2", levelMap(road()));
  t.room("M1L3", levelMap(plainLevel()));
  t.order({"M1L2", "M1L3"});
  t.boot();
  t.enterLevel("M1L2");
  ASSERT_EQ(t.framesUntilThaw(), 23);
  ASSERT_EQ(t.g().deaths, 3);

  // First attempt: straight into the objBad.
  for (int n = 0; n < 200 && !t.first<objRealDeathTran>(); ++n) t.step();
  ASSERT_EQ(t.count<objRealDeathTran>(), 1);
  EXPECT_EQ(t.g().deaths, 2);
  t.step(34);
  ASSERT_EQ(t.framesUntilThaw(), 23);

  // Second attempt: a pause on the way ...
  t.step(10);
  t.tapOn<objPauseControl>();
  const double x = t.hero()->x;
  t.step(25);
  EXPECT_EQ(t.hero()->x, x);
  t.tapOn<objContinue>();
  t.step(5);
  // ... a jump over the objBad, held for a full jump ...
  while (t.hero()->x < 236) t.step();
  t.press(448, 300);
  t.step(14);
  t.release();
  // ... the gems, and the exit light.
  for (int n = 0; n < 200 && !t.first<objFinishBack>(); ++n) t.step();
  ASSERT_EQ(t.count<objFinishBack>(), 1) << "reached the exit";
  EXPECT_EQ(t.g().items, 3);
  EXPECT_EQ(t.g().deaths, 2);
  EXPECT_EQ(t.g().jumps, 4);
  t.step(19);
  EXPECT_EQ(t.count<objStar1>() + t.count<objStar2>() + t.count<objStar3>(), 3);
  EXPECT_EQ(t.saved("M1L2", "m1l2a", 0), 1);
  EXPECT_EQ(t.saved("M1L2", "m1l2b", 0), 1);
  EXPECT_EQ(t.saved("M1L2", "m1l2c", 0), 1);
  EXPECT_EQ(t.saved("M1L2", "complete", 0), 1);
  t.tapOn<objFinishButton>();
  t.step(36);
  EXPECT_EQ(t.roomName(), "M1L3");
  EXPECT_EQ(t.saved("Achievements", "deaths"), 1);
  EXPECT_EQ(t.saved("Achievements", "jumps"), 1);
  EXPECT_EQ(t.framesUntilThaw(), 21);
}
