// Engine motion, paths, animation, views and touches.
#include <gtest/gtest.h>

#include "tests/engine/kinds.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tst;

// The speed is 0.5, 1 and 1.5 in the three moves, so y grows by 3 in all. Adding gravity after the
// move would give 0, 0.5 and 1, a fall of 1.5.
TEST(Motion, GravityAddsToVerticalSpeedBeforeTheMove) {
  Harness h;
  h.addRoom("a", MapBuilder(20, 20).object("tstCoinB", 100, 100));
  h.start("a");
  auto* b = h.first<tstCoinB>();
  b->gravity = 0.5;
  b->hspeed = 2;
  h.step(3);
  EXPECT_DOUBLE_EQ(b->vspeed, 1.5);
  EXPECT_DOUBLE_EQ(b->y, 100 + 0.5 + 1 + 1.5);
  EXPECT_DOUBLE_EQ(b->x, 106);
  EXPECT_DOUBLE_EQ(b->xprevious, 104);
}

// Twenty frames at 5.5 cover 110 px of a 100 px path, so the end action has 10 px left over to
// deal with. Stop drops them, rests at 150 and clears the path but keeps the speed, while Reverse
// turns the speed negative.
TEST(Motion, PathsFollowTheirEndActionFromARelativeStart) {
  struct Case {
    engine::PathEnd end;
    int frames;
    double x, y, speedAfter;
    bool stillOnPath;
  };
  // Path (0,0) → (100,0), started at (50, 50), speed 5.5 px per frame.
  const Case cases[] = {
      {engine::PathEnd::Stop, 10, 105, 50, 5.5, true},
      {engine::PathEnd::Stop, 20, 150, 50, 5.5, false},
      {engine::PathEnd::Restart, 20, 60, 50, 5.5, true},    // 110 px: wrapped 10 into a new lap
      {engine::PathEnd::Reverse, 20, 140, 50, -5.5, true},  // 110 px: 10 back from the end
      {engine::PathEnd::Continue, 20, 160, 50, 5.5, true},  // the next lap starts at the end
  };
  for (const Case& c : cases) {
    Harness h;
    h.addRoom("a", MapBuilder(40, 10).path("line", {{0, 0}, {100, 0}}).object("tstCoinB", 50, 50));
    h.start("a");
    auto* b = h.first<tstCoinB>();
    b->pathStart(h.room().path("line"), 5.5, c.end, true);
    h.step(c.frames);
    EXPECT_NEAR(b->x, c.x, 1e-9) << static_cast<int>(c.end);
    EXPECT_NEAR(b->y, c.y, 1e-9);
    EXPECT_EQ(b->pathSpeed, c.speedAfter);
    EXPECT_EQ(b->path != nullptr, c.stillOnPath);
  }
}

TEST(Animation, FractionalZeroAndNegativeSpeedsWrapAroundTheFrames) {
  struct Case {
    double speed;
    int frames;
    int shown;
  };
  // The shown frame is speed times steps, wrapped into 0 to 4 and rounded down: 0.5 × 3 = 1.5
  // shows 1, -0.5 wraps to 3.5 and shows 3, and -6 wraps to 2.
  const Case cases[] = {{0.5, 3, 1}, {1, 5, 1}, {0, 9, 0}, {-0.5, 1, 3}, {-1, 6, 2}};
  for (const Case& c : cases) {
    Harness h;
    h.addRoom("a", MapBuilder(4, 4).object("tstCoinB", 20, 20));  // tstBall sprite: 4 frames
    h.start("a");
    auto* b = h.first<tstCoinB>();
    b->imageSpeed = c.speed;
    h.step(c.frames);
    EXPECT_EQ(b->frame(), c.shown) << c.speed << " x" << c.frames;
  }
}

TEST(View, FollowsAtItsMaximumSpeedAndStaysInTheRoom) {
  Harness h;
  h.addRoom("a", MapBuilder(100, 40).object("tstCoinB", 2000, 600));
  engine::ViewConfig vc;
  vc.w = 896;
  vc.h = 504;
  vc.follow = &engine::kindOf<tstCoinB>();
  // Borders of half the view's size leave no slack, so the view aims to have the instance at its
  // centre.
  vc.hborder = 448;
  vc.vborder = 252;
  vc.hspeed = 5;
  vc.vspeed = 7;
  h.start("a");  // the view record is read at entry: set it and restart
  h.game->viewConfigs()["a"] = vc;
  h.game->restartRoom();
  h.step(2);  // the restart, then the first frame of the room
  auto& v = h.room().view();
  EXPECT_EQ(v.x, 5);
  EXPECT_EQ(v.y, 7);
  // After 400 frames the view could have moved 2000 px across, but it stops at 1552, where the
  // instance is centred. It gets there in 311 frames.
  h.step(399);
  EXPECT_EQ(v.x, 2000 - 448);
  EXPECT_EQ(v.y, 600 - 252);
  h.first<tstCoinB>()->x = 3190;  // near the right edge: the view stops at the room's edge
  // Centring on 3190 would need x = 2742, but a room 3200 wide allows a view of 896 to go no
  // further than 2304.
  h.step(400);
  EXPECT_EQ(v.x, 3200 - 896);
  // Detached, the view stays where it is.
  v.follow = nullptr;
  h.first<tstCoinB>()->x = 100;
  // Still following, the view would have moved 50 px to the left in these ten frames.
  h.step(10);
  EXPECT_EQ(v.x, 3200 - 896);
}

TEST(View, EveryEntryAndRestartBeginsFromTheConfiguredRecord) {
  Harness h;
  h.addRoom("a", MapBuilder(100, 40).object("tstCoinB", 2000, 600));
  h.start("a");
  engine::ViewConfig vc;
  vc.x = 894;
  vc.y = 300;
  h.game->viewConfigs()["a"] = vc;
  // Changes the live view alone, so that a restart which carried it over would show 5 instead of
  // the 894 in the record.
  h.room().view().x = 5;
  h.game->restartRoom();
  h.step();
  EXPECT_EQ(h.room().view().x, 894);
  EXPECT_EQ(h.room().view().y, 300);
}

TEST(Touch, HitsInstancesThroughTheViewScaledOntoTheDisplay) {
  Harness h;
  h.addRoom("a", MapBuilder(60, 20).object("tstButton", 600, 100));  // 32 × 32 from (600, 100)
  // The view of 672 × 504 has the same 4:3 shape, so both axes are scaled by the same factor of
  // about 1.52.
  h.backend.platform.width = 1024;
  h.backend.platform.height = 768;  // a 4:3 display
  h.start("a");
  engine::ViewConfig vc;
  vc.x = 500;
  vc.w = 672;
  vc.h = 504;
  h.game->viewConfigs()["a"] = vc;
  // The record was changed after the room was entered, so it takes a restart to bring it into use.
  h.game->restartRoom();
  h.step();
  auto* b = h.first<tstButton>();
  // Room (610, 110) is display ((610-500) × 1024/672, 110 × 768/504).
  h.press(110 * 1024 / 672.0, 110 * 768 / 504.0);
  h.step();
  EXPECT_EQ(b->touches, 1);
  EXPECT_TRUE(h.game->touch().held);
  h.step(3);
  EXPECT_EQ(b->touches, 1) << "a touch hits on the frame it goes down";
  h.release();
  h.step();
  EXPECT_TRUE(h.game->touch().released);
  // Display (10, 10) is about room (506.6, 6.6), well away from the button, so a new press there
  // must not count.
  h.press(10, 10);
  h.step();
  EXPECT_EQ(b->touches, 1);
}

TEST(Draw, InstancesDrawByDepthFurthestFirst) {
  Harness h;
  h.addRoom("a", MapBuilder(10, 10)
                     .object("tstCoinB", 10, 10)
                     .object("tstCoinB", 20, 10)
                     .object("tstCoinB", 30, 10));
  h.start("a");
  auto& list = h.room().instances();
  // The depths run against the order of placing, so the expected 20, 10, 30 can come only from
  // sorting by depth: 10 first, then 0, then -5.
  list[0]->depth = 0;
  list[1]->depth = 10;
  list[2]->depth = -5;
  h.step();
  std::vector<double> xs;
  // The picture can hold other kinds of command, so the sprites are picked out before their order
  // is compared.
  for (const auto& c : h.backend.graphics.last.commands)
    if (c.type == engine::DrawCommand::SpriteFrame) xs.push_back(c.x);
  EXPECT_EQ(xs, (std::vector<double>{20, 10, 30}));
}

TEST(Draw, LostSurfacesReportAsGone) {
  Harness h;
  h.addRoom("a", MapBuilder(4, 4));
  h.start("a");
  const int s = h.game->draw().surfaceCreate(100, 50);
  EXPECT_TRUE(h.game->draw().surfaceExists(s));
  h.backend.graphics.loseSurface(s);
  h.step();
  EXPECT_FALSE(h.game->draw().surfaceExists(s));
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  engine::Random a(42), b(42), c(43);
  for (int i = 0; i < 100; ++i) {
    const double va = a.real(8);
    EXPECT_EQ(va, b.real(8));
    EXPECT_GE(va, 0);
    EXPECT_LT(va, 8);
  }
  EXPECT_NE(a.next(), c.next());
  int counts[3] = {0, 0, 0};
  // The upper bound is included, so range(2) gives 0, 1 or 2 and stays within the three counters.
  // An even spread is about 1000 each; 800 leaves room for chance.
  for (int i = 0; i < 3000; ++i) ++counts[a.range(2)];
  for (int n : counts) EXPECT_GT(n, 800);
}

TEST(Touch, OnlyTheTopmostInstanceUnderThePressTakesIt) {
  struct Case {
    double depthA, depthB;
    int touchesA, touchesB;
  };
  const Case cases[] = {
      {0, -10, 0, 1},  // b is nearer
      {-10, 0, 1, 0},  // a is nearer
      {5, 5, 0, 1},    // same depth: the later one is drawn on top
  };
  for (const Case& c : cases) {
    Harness h;
    // The buttons are 32 px square and overlap from 110 to 132 on both axes: (120, 120) is inside
    // both, (105, 105) inside the first alone.
    h.addRoom("a", MapBuilder(28, 16).object("tstButton", 100, 100).object("tstButton", 110, 110));
    // The display is given the room's own size, 28 × 32 by 16 × 32 pixels, so that presses can be
    // written in room coordinates.
    h.backend.platform.width = 896;
    h.backend.platform.height = 504;
    h.start("a");
    std::vector<tstButton*> b;
    h.room().each<tstButton>([&](tstButton& x) { b.push_back(&x); });
    ASSERT_EQ(b.size(), 2u);
    b[0]->depth = c.depthA;
    b[1]->depth = c.depthB;
    h.press(120, 120);  // inside both
    h.step();
    EXPECT_EQ(b[0]->touches, c.touchesA) << c.depthA << " / " << c.depthB;
    EXPECT_EQ(b[1]->touches, c.touchesB) << c.depthA << " / " << c.depthB;
    // A touch counts on the frame it goes down, so the first press has to be let go before another
    // can hit.
    h.release();
    h.step();
    h.press(105, 105);  // inside the first only: it takes it whatever its depth
    h.step();
    EXPECT_EQ(b[0]->touches, c.touchesA + 1);
  }
}
