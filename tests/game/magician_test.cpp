// The magician at the end of worlds 2 to 4: hidden until his trigger, his homing bubble,
// the 60-frame catch that freezes the level with the bar standing still, the laughs.
#include "mechanics/magician/magician.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/bar_buttons.h"
#include "core/globals.h"
#include "core/hero.h"
#include "core/pause_menu.h"
#include "core/transitions.h"
#include "tests/game/flow_support.h"
#include "tests/game/world4_fixture.h"

using namespace tarnel;
using namespace world4_test;

namespace {

// The magician up at (800, 300), his four triggers far off, the hero standing at x 300.
struct MagicRoom : W4Room {
  // Static because the constructor needs the map for its base class, before the object itself
  // exists. The triggers lie far from the hero, so a test fires them by calling touched itself.
  static MapBuilder map(const std::string& hero) {
    MapBuilder m = floorMap();
    m.object("objMagico", 800, 300);
    m.rect("objMagicoAppears", 1700, 0, 32, 32).rect("objMagicoTrigger", 1740, 0, 32, 32);
    m.rect("objRisoTrigger1", 1780, 0, 32, 32).rect("objRisoTrigger2", 1820, 0, 32, 32);
    m.object(hero, 300, kFloorY);
    return m;
  }
  explicit MagicRoom(const std::string& room, const std::string& hero = "objPlayerM1")
      : W4Room(room, map(hero)) {}
  // Returns null once he has been destroyed, which the tests take as the sign that he has left.
  engine::Instance* magician() {
    // Out of play or not, the room holds him until he leaves.
    for (engine::Instance* i : h.room().instances())
      if (!i->destroyed() && i->kind().is(engine::kindOf<objMagico>())) return i;
    return nullptr;
  }
  // Works once per room start: the touch uses the trigger up, and a second call would find none to
  // dereference.
  void appear() { first<objMagicoAppears>()->touched(*hero()); }
  // Needs the magician in play. Before that the touch leaves its trigger in the room, so the call
  // can be repeated later.
  void launch() { first<objMagicoTrigger>()->touched(*hero()); }
  // Steps until the bubble catches the hero; the frames it took.
  int untilCaught(int limit = 120) {
    for (int n = 1; n <= limit; ++n) {
      step();
      if (count<objBolha>()) return n;
    }
    return -1;
  }
};

}  // namespace

TEST(Magician, HeHidesUntilHisTriggerInTheLastLevelsOfWorlds2To4) {
  struct Case {
    const char* room;
    bool hides;
  };
  // Both halves of the rule have a counterexample: M4L29 is the right world but not its last
  // level, and M1L30 is a last level of the wrong world.
  const Case cases[] = {{"M2L30", true},  {"M3L30", true},  {"M4L30", true},
                        {"M4L29", false}, {"M1L30", false}, {"M2L3", false}};
  for (const Case& c : cases) {
    MagicRoom r(c.room);
    ASSERT_NE(r.magician(), nullptr);
    EXPECT_EQ(r.magician()->inPlay(), !c.hides) << c.room;
    // Where he was never hidden the trigger must do no harm: he stays in play and the trigger is
    // still used up.
    r.appear();
    EXPECT_TRUE(r.magician()->inPlay()) << c.room;
    EXPECT_EQ(r.count<objMagicoAppears>(), 0) << c.room;
  }
}

TEST(Magician, TheBubbleTriggerWaitsForHimThenBlowsOneBubbleFromWhereHeStands) {
  MagicRoom r("M4L30");
  r.launch();
  r.step();
  EXPECT_EQ(r.count<objBolhaP>(), 0) << "no magician in play yet";
  EXPECT_EQ(r.count<objMagicoTrigger>(), 1) << "so the trigger waits";
  r.appear();
  r.launch();
  ASSERT_EQ(r.count<objBolhaP>(), 1);
  // No step has run since the launch, so the bubble is still at its starting point, the magician's
  // own position.
  EXPECT_EQ(r.first<objBolhaP>()->x, 800);
  EXPECT_EQ(r.first<objBolhaP>()->y, 300);
  EXPECT_EQ(r.count<objMagicoTrigger>(), 0);
}

TEST(Magician, TheBubbleAimsAtTheHeroEveryFrameAtTenAFrame) {
  MagicRoom r("M4L30");
  r.appear();
  r.launch();
  auto* b = r.first<objBolhaP>();
  r.step();
  objPlayer* hero = r.hero();
  EXPECT_NEAR(std::hypot(b->hspeed, b->vspeed), 10, 1e-9);
  // Its speed points from where it was at the hero.
  EXPECT_NEAR(b->hspeed * (hero->y - b->yprevious) - b->vspeed * (hero->x - b->xprevious), 0, 1e-6);
  EXPECT_LT(b->hspeed, 0);
  EXPECT_GT(b->vspeed, 0);
  // The hero moves; the bubble turns after it.
  hero->x = 1500;
  r.step();
  EXPECT_GT(b->hspeed, 0);
  // With no hero in play it waits.
  r.h.room().destroyAll<objPlayer>();
  // The position is read only after one frame without a hero, and the three frames that follow
  // must leave it unchanged.
  r.step();
  const double x = b->x, y = b->y;
  r.step(3);
  EXPECT_EQ(b->x, x);
  EXPECT_EQ(b->y, y);
}

TEST(Magician, TheCatchFreezesTheLevelForSixtyFramesAndHeLeaves) {
  MagicRoom r("M4L30");
  // Attached before the catch, so that the check further down can tell whether the freeze let go
  // of the camera.
  attachCamera(r.h.room());
  r.appear();
  r.launch();
  const int frames = r.untilCaught();
  ASSERT_GT(frames, 0);
  objPlayer* hero = r.hero();
  engine::Instance* m = r.magician();
  EXPECT_EQ(G().pause, 1);
  EXPECT_EQ(r.count<objBolhaP>(), 0);
  EXPECT_EQ(r.first<objBolha>()->x, hero->x);
  EXPECT_EQ(r.first<objBolha>()->y, hero->y);
  EXPECT_EQ(m->sprite()->name, "sprtMagicoFugir");
  EXPECT_EQ(m->alarm[0], 60);
  EXPECT_EQ(r.sounds("sndMagicoFugir"), 1);
  EXPECT_EQ(r.priority("sndMagicoFugir"), 2);
  EXPECT_EQ(hero->ispaused, 0) << "no jump lockout";
  EXPECT_TRUE(cameraAttached(r.h.room())) << "the camera stays as it was";
  r.step(4);
  EXPECT_EQ(m->frame(), 2) << "his animation runs through the freeze, at 0.5";
  // Frame 59 of the freeze (4 + 55) is still paused; the single step after it is the 60th and ends
  // it.
  r.step(55);
  EXPECT_EQ(G().pause, 1);
  r.step();
  EXPECT_EQ(G().pause, 0) << "60 frames after the catch";
  EXPECT_EQ(r.count<objBolha>(), 0);
  // Looked up again through the room, because the pointer taken at the catch belongs to an
  // instance that is now gone.
  EXPECT_EQ(r.magician(), nullptr);
}

TEST(Magician, ATouchHeldAsTheLevelRunsAgainActsOnTheHeroAtOnce) {
  MagicRoom r("M4L30", "objPlayerM4");
  r.appear();
  r.launch();
  ASSERT_GT(r.untilCaught(), 0);
  objPlayer* hero = r.hero();
  // 58 frames, then one with the touch held, make 59, the last frozen frame. If the hero read the
  // touch before the timer ended the freeze, his jump would come a frame late and the speed below
  // would still be 0.
  r.step(58);
  r.h.press();  // held from the frame before the thaw on
  r.step();
  EXPECT_EQ(hero->vspd, 0) << "still frozen";
  r.step();  // the magician's timer fires first, then the hero reads the touch
  EXPECT_EQ(G().pause, 0);
  EXPECT_EQ(hero->vspd, -8);
  EXPECT_EQ(r.h.backend.audio.countSound("playerjump"), 1);
}

TEST(Magician, EachLaughPlaysOnceAtItsTriggerInAnyRoom) {
  for (const char* room : {"M4L30", "M1L4"}) {
    MagicRoom r(room);
    // The second pass finds no trigger, since the first touch removed it; the null check lets the
    // loop go on and the sound count must stay at 1.
    for (int i = 0; i < 2; ++i) {
      if (auto* t = r.first<objRisoTrigger1>()) t->touched(*r.hero());
      r.step();
    }
    EXPECT_EQ(r.sounds("sndMagicoRir"), 1) << room;
    EXPECT_EQ(r.priority("sndMagicoRir"), 2);
    EXPECT_EQ(r.sounds("sndMagicoRir2"), 0);
    r.first<objRisoTrigger2>()->touched(*r.hero());
    EXPECT_EQ(r.sounds("sndMagicoRir2"), 1) << room;
    EXPECT_EQ(r.count<objRisoTrigger1>() + r.count<objRisoTrigger2>(), 0);
  }
}

TEST(Magician, ARestartShowsTheWholeEventAgain) {
  MagicRoom r("M4L30");
  r.appear();
  r.launch();
  ASSERT_GT(r.untilCaught(), 0);
  r.step(60);
  r.first<objRisoTrigger1>()->touched(*r.hero());
  r.h.game->restartRoom();
  r.step();
  // The level has to be running for a second catch, as a bubble that reaches the hero while pause
  // is 1 only waits.
  G().pause = 0;
  ASSERT_NE(r.magician(), nullptr);
  EXPECT_FALSE(r.magician()->inPlay());
  EXPECT_EQ(r.count<objMagicoAppears>() + r.count<objMagicoTrigger>(), 2);
  EXPECT_EQ(r.count<objRisoTrigger1>(), 1);
  r.appear();
  r.launch();
  EXPECT_GT(r.untilCaught(), 0);
  // The count carries over the restart: one escape sound from each run.
  EXPECT_EQ(r.sounds("sndMagicoFugir"), 2);
}

TEST(Magician, ABubbleReachingAHeroUnderThePauseMenuWaitsForTheLevelToRun) {
  MagicRoom r("M4L30");
  r.appear();
  r.launch();
  G().pause = 1;  // the pause menu's freeze
  // The bubble goes on flying while the level is paused, so 100 frames at 10 pixels bring it to
  // the hero; only the catch is held back.
  r.step(100);
  EXPECT_EQ(r.count<objBolha>(), 0) << "no catch under the menu";
  ASSERT_EQ(r.count<objBolhaP>(), 1);
  EXPECT_LT(r.first<objBolhaP>()->distanceTo(*r.hero()), 1) << "it waits at the hero";
  G().pause = 0;  // continue
  r.step();
  EXPECT_EQ(r.count<objBolha>(), 1);
  // The catch sets pause again by itself, and its 60 frames are counted from here, not from when
  // the bubble arrived.
  EXPECT_EQ(G().pause, 1);
  r.step(60);
  EXPECT_EQ(G().pause, 0);
}

TEST(Magician, WhileTheBubbleHoldsTheHeroTheBarButtonsTheBackKeyAndTheSystemPauseDoNothing) {
  flow_test::FlowGame f;
  std::vector<std::string> rows = flow_test::plainLevel();
  flow_test::MapBuilder m = flow_test::levelMap(rows, "objPlayerM4");
  m.object("objMagico", 600, 200).rect("objMagicoAppears", 1200, 0, 32, 32);
  m.rect("objMagicoTrigger", 1240, 0, 32, 32);
  f.room("M4L30", m);
  f.start("M4L30");
  f.g().pause = 0;
  f.first<objMagicoAppears>()->touched(*f.first<objPlayer>());
  f.first<objMagicoTrigger>()->touched(*f.first<objPlayer>());
  int frames = 0;
  while (!f.count<objBolha>() && frames < 120) {
    f.step();
    ++frames;
  }
  ASSERT_EQ(f.count<objBolha>(), 1);
  // Kept from before the taps, so that a restart counted by mistake would show up below.
  const double replays = f.g().replaystotal;
  // Each input gets a frame of its own to take effect. Together they use only a few of the 60
  // frozen frames, so all of them fall within the catch.
  f.tapOn<objRestartButton>();
  f.step();
  f.tapOn<objSkipButton>();
  f.step();
  f.tapOn<objPauseControl>();
  f.step();
  f.back();
  f.step();
  f.suspend();
  f.step();
  EXPECT_EQ(f.count<objDeathTransition>(), 0);
  EXPECT_EQ(f.count<objPauseFundo>(), 0);
  // A button left pressed could act later, when the level runs again, so the taps must leave no
  // mark at all.
  EXPECT_EQ(f.first<objRestartButton>()->pressed, 0);
  EXPECT_EQ(f.first<objSkipButton>()->pressed, 0);
  EXPECT_EQ(f.g().replaystotal, replays);
  EXPECT_EQ(f.sounds("sndClick"), 0);
  EXPECT_EQ(f.roomName(), "M4L30");
  // Once the level runs again the pause button works as ever.
  f.step(60);
  ASSERT_EQ(f.g().pause, 0);
  f.tapOn<objPauseControl>();
  EXPECT_EQ(f.count<objPauseFundo>(), 1);
}
