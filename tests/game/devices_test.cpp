// What every device shares: limit stepping, timed switches and their freeze, triggers,
// sounds in range and facing by motion.
#include "mechanics/devices.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hero.h"
#include "mechanics/markers.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;

namespace devtest {

// A 32 × 32 mover that the tests step by hand.
class devMover : public engine::Instance {
  TARNEL_OBJECT(devMover, engine::Instance)
};
TARNEL_SETUP(devMover) {
  k.sprite("tstBlock");
}

// A timed switch that works in room "timed" only, for 300 frames.
class devSwitch : public tarnel::TimedSwitch {
  TARNEL_OBJECT(devSwitch, tarnel::TimedSwitch)
  int presses = 0, releases = 0;

 protected:
  std::optional<int> pressTime() const override {
    if (room().name() == "timed") return 300;
    return std::nullopt;
  }
  int idleFrame() const override { return 0; }
  int pressedFrame() const override { return 1; }
  std::string sound() const override { return "sndSwitchPorta"; }
  void pressed() override { ++presses; }
  void released() override { ++releases; }
};
TARNEL_SETUP(devSwitch) {
  k.sprite("tstBall").onContact<tarnel::objPlayer>(&devSwitch::touched);
}

}  // namespace devtest

using devtest::devMover;
using devtest::devSwitch;

TEST(LimitStepping, StopBounceAndSlowAtTheMarker) {
  struct Case {
    tarnel::AtLimit rule;
    double speed;
    double markerAt;  // left edge of the marker, right of the mover's start at x 100..132
    double x;         // where the mover ends the frame
    double speedAfter;
  };
  const Case cases[] = {
      // Blocked on the 4th of 7 steps: 3 steps out, the turn, 3 steps back.
      {tarnel::AtLimit::Bounce, 7, 135, 100, -7},
      {tarnel::AtLimit::Stop, 7, 135, 103, 0},
      // Blocked on every step: the speed drops by one each time and nothing moves.
      {tarnel::AtLimit::Slow, 3, 132, 100, 0},
      {tarnel::AtLimit::Slow, 5.5, 134, 102, 1.5},  // six steps: two taken, four blocked
      // No marker in reach: keeps going.
      {tarnel::AtLimit::Stop, 7, 400, 107, 7},
  };
  for (const Case& c : cases) {
    Harness h;
    h.addRoom("a", MapBuilder(20, 8)
                       .object("devMover", 100, 64)
                       .rect("objPortaLimit", c.markerAt, 0, 32, 256));
    h.start("a");
    auto* m = h.first<devMover>();
    double s = c.speed;
    tarnel::stepToLimit(*m, s, tarnel::Axis::Horizontal, engine::kindOf<tarnel::objPortaLimit>(),
                        c.rule);
    EXPECT_EQ(m->x, c.x) << static_cast<int>(c.rule) << " at " << c.speed;
    EXPECT_EQ(s, c.speedAfter) << static_cast<int>(c.rule) << " at " << c.speed;
  }
}

TEST(LimitStepping, TheVerticalAxisStepsFullyBeforeTheHorizontal) {
  Harness h;
  // A marker beside the mover's start but not beside the cell below it.
  h.addRoom("a",
            MapBuilder(20, 8).object("devMover", 100, 64).rect("objPortaLimit", 132, 64, 32, 32));
  h.start("a");
  auto* m = h.first<devMover>();
  double hs = 4, vs = 40;
  tarnel::stepToLimits(*m, hs, vs, engine::kindOf<tarnel::objPortaLimit>(), tarnel::AtLimit::Stop);
  EXPECT_EQ(m->y, 104);
  EXPECT_EQ(m->x, 104) << "below the marker by then, so the horizontal steps are free";
}

namespace {
// A hero standing on a switch, the level running.
struct SwitchRoom {
  Harness h;
  explicit SwitchRoom(const std::string& name, double heroX = 48) {
    h.addRoom(name, MapBuilder({"W......................W", "W......................W",
                                "W......................W", "########################"})
                        .legend('#', "obj_block")
                        .legend('W', "objWallJump")
                        .object("devSwitch", 64, 80)
                        .object("objPlayerM1", heroX, 74));
    h.start(name);
    tarnel::G().pause = 0;
  }
  devSwitch* sw() { return h.first<devSwitch>(); }
};
}  // namespace

TEST(TimedSwitch, OutsideItsTableItNeverReacts) {
  SwitchRoom r("elsewhere");
  r.h.step(40);
  EXPECT_EQ(r.sw()->presses, 0);
  EXPECT_EQ(r.sw()->active, 0);
  EXPECT_EQ(r.h.backend.audio.countSound("sndSwitchPorta"), 0);
}

TEST(TimedSwitch, PressedOnceWhileTouchedAndReleasedAfterItsTime) {
  SwitchRoom r("timed");
  r.h.step(1);  // pressed in the contact phase of frame 1
  ASSERT_EQ(r.sw()->presses, 1);
  EXPECT_EQ(r.sw()->frame(), 1);
  r.h.step(10);  // still touching for a few frames: nothing more
  EXPECT_EQ(r.sw()->presses, 1);
  EXPECT_EQ(r.h.backend.audio.countSound("sndSwitchPorta"), 1);
  r.h.step(289);
  EXPECT_EQ(r.sw()->releases, 0);
  r.h.step(1);  // its timer counts from the frame after the press
  EXPECT_EQ(r.sw()->releases, 1);
  EXPECT_EQ(r.sw()->active, 0);
  EXPECT_EQ(r.sw()->frame(), 0);
}

TEST(TimedSwitch, AHeroStillOnItWhenItsTimeEndsPressesItAgainInTheSameFrame) {
  SwitchRoom r("timed");
  auto* hero = r.h.first<tarnel::objPlayer>();
  r.h.step(1);
  hero->hspd = 0;  // stands on the switch
  r.h.step(300);
  EXPECT_EQ(r.sw()->releases, 1);
  EXPECT_EQ(r.sw()->presses, 2);
  EXPECT_EQ(r.sw()->active, 1);
  EXPECT_EQ(r.sw()->alarm[0], 300) << "the full time again";
}

TEST(TimedSwitch, AFreezeDelaysTheReleaseByExactlyItsLength) {
  SwitchRoom r("timed");
  r.h.step(1);  // pressed in frame 1
  r.h.step(50);
  tarnel::G().pause = 1;
  r.h.step(100);
  tarnel::G().pause = 0;
  r.h.step(249);
  EXPECT_EQ(r.sw()->releases, 0);
  r.h.step(1);  // 400 frames after the press
  EXPECT_EQ(r.sw()->releases, 1);
}

TEST(DeviceSound, PlaysOnlyWhileTheHeroIsNearerThanTheRange) {
  Harness h;
  h.addRoom("a", MapBuilder(40, 8).object("devMover", 100, 64).object("objPlayerM1", 300, 74));
  h.start("a");
  auto* m = h.first<devMover>();
  // Boxes [100,132) and [290,310): 158 apart.
  EXPECT_DOUBLE_EQ(tarnel::distanceToHero(*m), 158);
  tarnel::soundInRange(*m, "sndSeta", 158);
  tarnel::soundInRange(*m, "sndSeta", 159);
  EXPECT_EQ(h.backend.audio.countSound("sndSeta"), 1);
  h.room().destroyAll<tarnel::objPlayer>();
  h.step();
  EXPECT_EQ(tarnel::distanceToHero(*m), engine::kUnlimited);
}

TEST(FacingByMotion, MirrorsToTheSignOfTheMoveAndKeepsItWhenStill) {
  Harness h;
  h.addRoom("a", MapBuilder(40, 8).object("devMover", 100, 64));
  h.start("a");
  auto* m = h.first<devMover>();
  const double moves[] = {-3, 0, 2, 0};
  const double facing[] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    m->hspeed = moves[i];
    h.step();
    tarnel::faceMotion(*m);
    EXPECT_EQ(m->imageXscale, facing[i]) << i;
  }
}
