// World 1's power: switches cut their barrier group for their room's time, warn 60
// frames before the power returns, and the city darkens while power is off.
#include "mechanics/world1/power.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hero.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tarnel;

namespace {

// A power room: the hero far from both switches, barriers of both groups, the veil.
struct PowerRoom {
  Harness h;
  explicit PowerRoom(const std::string& name, bool heroOnSwitch1 = false) {
    MapBuilder m({"W..............................W", "W..............................W",
                  "W..............................W", "################################"});
    m.legend('#', "obj_block").legend('W', "objWallJump").background("backM1Lit");
    m.object("objM1Switch", 64, 64).object("objM1Switch2", 320, 64);
    m.object("objM1Electric", 800, 64).object("objM1Electric", 832, 64);
    m.object("objM1Electric2", 900, 64);
    m.object("objM1LightsOut", 0, 0);
    m.object("objPlayerM1", heroOnSwitch1 ? 80 : 600, 74);
    h.addRoom(name, m);
    h.start(name);
    G().pause = 0;
    // The hero stands still, clear of the switches and the barriers.
    if (!heroOnSwitch1) h.first<objPlayer>()->hspd = 0;
  }
  objM1Switch* s1() { return h.first<objM1Switch>(); }
  objM1Switch2* s2() { return h.first<objM1Switch2>(); }
  objM1LightsOut* veil() { return h.first<objM1LightsOut>(); }
  std::string sky() { return h.room().backgrounds()[0].image->name; }
  int veils() { return (veil()->active == 1) + (veil()->active1 == 1); }
  int barriers1() { return h.room().count<objM1Electric>(); }
  int barriers2() { return h.room().count<objM1Electric2>(); }
  void touch1() { s1()->touched(*h.first<objPlayer>()); }
  void touch2() { s2()->touched(*h.first<objPlayer>()); }
};

}  // namespace

TEST(Power, EachRoomCutsItsGroupWarnsSixtyFramesEarlyAndRestoresOnTime) {
  struct Case {
    const char* room;
    int time, warning;
  };
  const Case cases[] = {{"M1L21", 150, 90},    {"M1L22", 380, 320},  {"M1L23", 300, 240},
                        {"M1L24", 550, 490},   {"M1L25", 520, 460},  {"M1L26", 550, 490},
                        {"M1L27", 1100, 1040}, {"M1L28", 1000, 940}, {"M1L29", 115, 55},
                        {"M1L30", 300, 240}};
  for (const Case& c : cases) {
    PowerRoom r(c.room);
    r.touch1();  // between frames, as a contact at the end of frame 0
    EXPECT_EQ(r.barriers1(), 0) << c.room;
    EXPECT_EQ(r.barriers2(), 1) << "group 2 stays";
    EXPECT_EQ(r.sky(), "backM1Dim");
    EXPECT_EQ(r.s1()->frame(), 2);
    EXPECT_EQ(r.h.backend.audio.countSound("sndSwitchElec"), 1);
    r.h.step(c.warning - 1);
    EXPECT_EQ(r.h.backend.audio.countSound("sndElecon"), 0) << c.room;
    r.h.step(1);
    EXPECT_EQ(r.h.backend.audio.countSound("sndElecon"), 1) << c.room;
    EXPECT_EQ(r.h.backend.audio.events.back().value, 2) << "the warning plays at priority 2";
    r.h.step(c.time - c.warning - 1);
    EXPECT_EQ(r.barriers1(), 0) << c.room;
    r.h.step(1);
    EXPECT_EQ(r.barriers1(), 2) << c.room;
    EXPECT_EQ(r.sky(), "backM1Lit");
    EXPECT_EQ(r.veils(), 0);
    EXPECT_EQ(r.s1()->frame(), 0);
  }
}

TEST(Power, TwoSwitchesDarkenTheCityStepByStep) {
  PowerRoom r("M1L23");  // switch 1: 300 frames, switch 2: 170
  r.touch1();
  EXPECT_EQ(r.sky(), "backM1Dim");
  EXPECT_EQ(r.veils(), 1);
  r.h.step(200);
  r.touch2();
  EXPECT_EQ(r.sky(), "backM1Dark");
  EXPECT_EQ(r.veils(), 2);
  EXPECT_EQ(r.barriers2(), 0);
  r.h.step(100);  // switch 1 ends first (frame 300)
  EXPECT_EQ(r.sky(), "backM1Dim");
  EXPECT_EQ(r.veils(), 1);
  EXPECT_EQ(r.barriers1(), 2);
  EXPECT_EQ(r.barriers2(), 0);
  r.h.step(70);  // switch 2 ends 170 frames after its press
  EXPECT_EQ(r.sky(), "backM1Lit");
  EXPECT_EQ(r.veils(), 0);
  EXPECT_EQ(r.barriers2(), 1);
  EXPECT_EQ(r.s2()->frame(), 1);
}

TEST(Power, SwitchTwoAloneReturnsToFullLight) {
  PowerRoom r("M1L25");  // switch 2: 160 frames
  r.touch2();
  EXPECT_EQ(r.sky(), "backM1Dim");
  EXPECT_EQ(r.veils(), 1);
  EXPECT_EQ(r.barriers1(), 2);
  r.h.step(160);
  EXPECT_EQ(r.sky(), "backM1Lit");
  EXPECT_EQ(r.veils(), 0);
}

TEST(Power, TouchingAPressedSwitchChangesNothingThatShows) {
  PowerRoom r("M1L21");
  r.touch1();
  const int alarm = r.s1()->alarm[0];
  r.h.step(10);
  r.touch1();
  EXPECT_EQ(r.s1()->alarm[0], alarm - 10);
  EXPECT_EQ(r.h.backend.audio.countSound("sndSwitchElec"), 1);
  EXPECT_EQ(r.sky(), "backM1Dim");
}

TEST(Power, OutsideThePowerRoomsOnlyTheUnconditionalWritesHappen) {
  PowerRoom r("M1L5");
  r.touch1();
  r.touch2();
  EXPECT_EQ(r.barriers1(), 2);
  EXPECT_EQ(r.barriers2(), 1);
  EXPECT_EQ(r.s1()->active, 0);
  EXPECT_EQ(r.h.backend.audio.countSound("sndSwitchElec"), 0);
  EXPECT_EQ(r.veils(), 2) << "the veil flags are set in every room";
}

TEST(Power, AFreezeDelaysTheWarningAndTheReturnByTheFrozenFrames) {
  PowerRoom r("M1L29");  // 115 frames, warning at 55
  r.touch1();
  r.h.step(20);
  G().pause = 1;
  r.h.step(40);
  G().pause = 0;
  r.h.step(34);
  EXPECT_EQ(r.h.backend.audio.countSound("sndElecon"), 0);
  r.h.step(1);  // 55 running frames, 40 frozen
  EXPECT_EQ(r.h.backend.audio.countSound("sndElecon"), 1);
  r.h.step(59);
  EXPECT_EQ(r.barriers1(), 0);
  r.h.step(1);
  EXPECT_EQ(r.barriers1(), 2);
}

TEST(Power, TheHeroPressesTheSwitchByTouchingItAndDiesOnABarrier) {
  PowerRoom r("M1L21", true);
  r.h.step(1);
  EXPECT_EQ(r.s1()->active, 1);
  EXPECT_EQ(r.barriers1(), 0);
  // The veil draws one black layer over the view while the power is off.
  int veils = 0;
  for (const auto& c : r.h.backend.graphics.last.commands)
    if (c.type == engine::DrawCommand::Rect && c.colour == engine::kBlack && c.alpha == 0.1)
      ++veils;
  EXPECT_EQ(veils, 1);
  // Group 2 is still live: running into it kills.
  auto* hero = r.h.first<objPlayer>();
  hero->x = 890;
  r.h.step(1);
  EXPECT_EQ(hero->dead, 1);
}
