// Collision queries and contacts.
#include <gtest/gtest.h>

#include "engine/util.h"
#include "tests/engine/kinds.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tst;

TEST(Steps, WholePixelStepCountRoundsHalfAwayFromZero) {
  struct Case {
    double speed;
    int steps;
  };
  // The size of the speed is rounded with halves going up, and the sign is dropped: 0.25 gives 0,
  // -0.5 gives 1, 2.5 gives 3 and -3.75 gives 4.
  const Case cases[] = {{0, 0},     {0.25, 0}, {0.5, 1}, {-0.5, 1}, {1.5, 2}, {2.5, 3},
                        {-3.75, 4}, {7.5, 8},  {8, 8},   {5.5, 6},  {1.9, 2}, {-9, 9}};
  for (const Case& c : cases) EXPECT_EQ(engine::stepCount(c.speed), c.steps) << c.speed;
}

// A tenth has no exact binary form: ten additions end just below 1 and ten subtractions just above
// 0, so a plain == would fail for both.
TEST(Steps, ToleranceLetsRepeatedTenthsReachWholeNumbers) {
  double up = 0, down = 1;
  for (int i = 0; i < 10; ++i) {
    up += 0.1;
    down -= 0.1;
  }
  EXPECT_TRUE(engine::approx(up, 1));
  EXPECT_TRUE(engine::approx(down, 0));
  double fade = 0;
  for (int i = 0; i < 20; ++i) fade += 0.05;
  EXPECT_TRUE(engine::atLeast(fade, 1));
}

TEST(Collision, PlaceMeetingAtOffsetsAgainstATileWall) {
  // A 16 × 16 ball (origin at its centre) flush against a wall on its right.
  Harness h;
  // Tiles are 32 pixels wide, so the wall in the fifth column starts at x = 128.
  h.addRoom("a", MapBuilder({"....#", "....#", "....#"}).legend('#', "tstSolid"));
  h.start("a");
  // The centre at 120 puts the ball's box from 112 to 128, its edge on the wall without
  // overlapping it.
  auto* ball = h.room().create<tstBall>(128 - 8, 40);
  struct Case {
    double dx, dy;
    bool hits;
  };
  // Touching edges do not count as a hit, half a pixel to the right does, and moving down along
  // the wall stays clear.
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {-1, 0, false}, {0.5, 0, true}, {0, 1, false}};
  for (const Case& c : cases)
    EXPECT_EQ(ball->placeMeeting(ball->x + c.dx, ball->y + c.dy, engine::kindOf<tstSolid>()),
              c.hits)
        << c.dx << "," << c.dy;
}

TEST(Collision, QueriesSeeInstancesWhereTheyAreNow) {
  Harness h;
  h.addRoom("a", MapBuilder(40, 10).object("tstCoin", 20, 20).object("tstBall", 1000, 200));
  h.start("a");
  auto* coin = h.first<tstCoin>();
  auto* ball = h.first<tstBall>();
  EXPECT_FALSE(ball->placeMeeting(ball->x, ball->y, engine::kindOf<tstCoin>()));
  // No frame runs between this move and the queries, so they must follow x and y at once.
  coin->x = 1004;  // moved far, across grid cells
  coin->y = 198;
  EXPECT_TRUE(ball->placeMeeting(ball->x, ball->y, engine::kindOf<tstCoin>()));
  EXPECT_EQ(h.room().atPoint(1004, 198, engine::kindOf<tstFamily>()), coin);
  // The old place must be empty, with no entry left behind in its grid cell.
  EXPECT_EQ(h.room().atPoint(20, 20, engine::kindOf<tstFamily>()), nullptr);
}

TEST(Collision, CircleAndBoxGapQueries) {
  Harness h;
  h.addRoom("a", MapBuilder(20, 10).object("tstCoin", 100, 100).object("tstBall", 200, 100));
  h.start("a");
  auto* coin = h.first<tstCoin>();
  auto* ball = h.first<tstBall>();
  // Boxes [92,108) and [192,208): 84 apart.
  EXPECT_DOUBLE_EQ(coin->distanceTo(*ball), 84);
  // No button is in the room, and that reads as an unlimited distance.
  EXPECT_DOUBLE_EQ(h.room().distanceToKind(*coin, engine::kindOf<tstButton>()), engine::kUnlimited);
  // The coin's box ends at 108. A circle of radius 4 around 112 just reaches that edge and counts;
  // around 113 it stops at 109 and misses.
  EXPECT_EQ(h.room().circleFirst(112, 100, 4, engine::kindOf<tstCoin>()), coin);
  EXPECT_EQ(h.room().circleFirst(113, 100, 4, engine::kindOf<tstCoin>()), nullptr);
  // The ball now spans 97 to 113 and overlaps the coin, so the gap is 0 and not a negative number.
  ball->x = 105;
  EXPECT_DOUBLE_EQ(coin->distanceTo(*ball), 0);
}

TEST(Contacts, DeliveredEveryFrameOfOverlapToBothSidesEvenWhenOneRemovesItself) {
  Harness h;
  h.addRoom(
      "a",
      MapBuilder(10, 10).object("tstBall", 50, 50, {{"diesOnHit", "1"}}).object("tstCoin", 52, 50));
  h.start("a");
  auto* coin = h.first<tstCoin>();
  h.step();
  // The ball removed itself on its contact; the coin's contact with it still ran.
  EXPECT_EQ(coin->takes, 1);
  EXPECT_EQ(h.first<tstBall>(), nullptr);
  // With the ball gone, three more frames leave the coin's count at 1.
  h.step(3);
  EXPECT_EQ(coin->takes, 1);
}

TEST(Contacts, ContinueEveryFrameWhileOverlapping) {
  Harness h;
  h.addRoom("a", MapBuilder(10, 10).object("tstBall", 50, 50).object("tstCoin", 52, 50));
  h.start("a");
  h.step(4);
  // Four frames of overlap give four contacts on each side, not just one at the first touch.
  EXPECT_EQ(h.first<tstBall>()->hits, 4);
  EXPECT_EQ(h.first<tstCoin>()->takes, 4);
  // Far from the ball at 50, so the next two frames add no hit.
  h.first<tstCoin>()->x = 200;
  h.step(2);
  EXPECT_EQ(h.first<tstBall>()->hits, 4);
}

TEST(Contacts, RemovedInstanceRunsNoFurtherHandlers) {
  Harness h;
  // The wall tile covers 32 to 64 both ways and the logger stands on it at 40, 40, so a contact
  // would be due if the logger outlived its step.
  h.addRoom("a", MapBuilder({"....", ".#..", "...."})
                     .legend('#', "tstSolid")
                     .object("tstLogger", 40, 40, {{"dieInStep", "1"}}));
  h.start("a");
  log().clear();
  // Two frames but one entry: the second finds no logger to run.
  h.step(2);
  // Removed in its step: no contact, end step or draw, and gone by the next frame.
  EXPECT_EQ(log(), std::vector<std::string>{"L:step"});
  EXPECT_EQ(h.room().count<tstLogger>(), 0);
}
