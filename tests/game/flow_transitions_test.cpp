// Room transitions: when the room changes under the overlay, when the level thaws, the
// card rooms that stay frozen, and the fresh-entry rule.
#include <gtest/gtest.h>

#include "core/bar_buttons.h"
#include "core/cards.h"
#include "core/music.h"
#include "core/transitions.h"
#include "tests/game/flow_support.h"

using namespace flow_test;
using namespace tarnel;

namespace {

// The hero runs right on a long floor; an objBad waits `gap` cells ahead when asked.
std::vector<std::string> levelWithBadAhead(int gap) {
  std::vector<std::string> rows = plainLevel();
  if (gap > 0) rows[14][3 + gap] = 'X';
  return rows;
}

}  // namespace

TEST(Transition, TheLevelThawsFiftySevenFramesAfterTheOverlayCameUp) {
  // How the level was entered, the frames from the overlay to the room change, and the
  // frame of the new room in which the level first runs.
  struct Case {
    const char* how;
    int roomChange, thawInRoom;
  };
  const Case cases[] = {
      {"level select", 34, 23},
      {"bar restart", 34, 23},
      {"bar skip", 36, 21},
  };
  for (const Case& c : cases) {
    BootedGame t;
    t.room("M1L2", levelMap(plainLevel()));
    t.room("M1L3", levelMap(plainLevel()));
    t.order({"M1L2", "M1L3"});
    t.boot();
    t.enterLevel("M1L2");
    const std::string how = c.how;
    if (how != "level select") {
      ASSERT_EQ(t.framesUntilThaw(), 23);
      t.step(5);
      if (how == "bar restart") t.tapOn<objRestartButton>();
      if (how == "bar skip") t.tapOn<objSkipButton>();
      EXPECT_EQ(t.count<objDeathTransition>(), 1) << how;
      EXPECT_EQ(t.g().pause, 1) << how;
      t.step(c.roomChange - 1);
      EXPECT_EQ(t.roomName(), "M1L2") << how << ": not yet";
      t.step();
      EXPECT_EQ(t.roomName(), how == "bar skip" ? "M1L3" : "M1L2") << how;
    }
    const double x0 = t.hero()->x;
    t.step(c.thawInRoom - 1);
    EXPECT_EQ(t.g().pause, 1) << how;
    EXPECT_EQ(t.hero()->x, x0) << how << ": frozen under the overlay";
    EXPECT_EQ(t.count<objDeathTransition>(), 1) << how;
    t.step();
    EXPECT_EQ(t.g().pause, 0) << how;
    EXPECT_GT(t.hero()->x, x0) << how << ": runs in the thaw's frame";
    EXPECT_EQ(t.count<objDeathTransition>(), 0) << how;
    EXPECT_EQ(t.rm().view().follow, &engine::kindOf<objPlayer>()) << how;
  }
}

TEST(Transition, TheOverlayTakesItsWorldsStripAndStaysOnTheViewCentre) {
  struct Case {
    const char* level;
    const char* strip;
  };
  const Case cases[] = {{"M1L2", "sprtM1Transition"},
                        {"M2L2", "sprtM2Transition"},
                        {"M3L2", "sprtM3Transition"},
                        {"M4L2", "sprtM4Transition"}};
  for (const Case& c : cases) {
    BootedGame t;
    t.room(c.level, levelMap(plainLevel(), std::string("objPlayerM") + c.level[1]));
    t.boot();
    t.enterLevel(c.level);
    auto* o = t.first<objDeathTransition>();
    ASSERT_NE(o, nullptr);
    ASSERT_NE(o->sprite(), nullptr);
    EXPECT_EQ(o->sprite()->name, c.strip);
  }
  BootedGame t;
  t.room("M1L2", levelMap(plainLevel()));
  t.boot();
  t.enterLevel("M1L2");
  auto* o = t.first<objDeathTransition>();
  t.rm().view().x = 120;
  t.rm().view().y = 8;
  t.step();
  EXPECT_EQ(o->x, 120 + t.rm().view().w / 2);
  EXPECT_EQ(o->y, 8 + t.rm().view().h / 2);
  EXPECT_EQ(o->frame(), 36) << "one strip frame a frame, frames 0 to 35";
}

TEST(Transition, ACardRoomEnteredFreshStaysFrozenUntilTheCardsTap) {
  BootedGame t;
  t.room("M1L1", levelMap(levelWithBadAhead(6)));
  t.boot();
  t.enterLevel("M1L1");
  auto* card = t.first<objSimpleJump>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->frame(), 0);
  EXPECT_EQ(card->x, t.rm().view().x + t.rm().view().w / 2);
  EXPECT_EQ(card->y, t.rm().view().y + t.rm().view().h / 2);
  t.step(23);
  EXPECT_EQ(t.count<objDeathTransition>(), 0) << "the overlay went at 57 ...";
  EXPECT_EQ(t.g().pause, 1) << "... without thawing";
  t.step(100);
  EXPECT_EQ(t.g().pause, 1);
  EXPECT_EQ(t.rm().view().follow, nullptr);
  // A tap outside the card does nothing.
  t.tap(card->x, card->bbox().bottom + 20);
  EXPECT_EQ(t.g().pause, 1);
  EXPECT_EQ(t.count<objSimpleJump>(), 1);
  t.step();
  const double x0 = t.hero()->x;
  t.tap(card->x, card->y);
  EXPECT_EQ(t.g().pause, 0);
  EXPECT_EQ(t.count<objSimpleJump>(), 0);
  EXPECT_EQ(t.first<objMusic>()->replay, 1);
  EXPECT_EQ(t.rm().view().follow, &engine::kindOf<objPlayer>());
  EXPECT_GT(t.hero()->x, x0) << "the level runs from the tap's frame";
  EXPECT_EQ(t.hero()->vspd, -8) << "the dismissing touch is a held touch: a world-1 hero jumps";

  // It runs into the objBad ahead; the restart shows no card and thaws at +57.
  int guard = 0;
  while (!t.first<objRealDeathTran>() && ++guard < 200) t.step();
  ASSERT_LT(guard, 200);
  t.step(34);
  EXPECT_EQ(t.count<objSimpleJump>(), 0) << "restarted without the card";
  EXPECT_EQ(t.framesUntilThaw(), 23);

  // Leaving by exit and entering again shows it again.
  t.tapOn<objPauseControl>();
  t.step(19);
  t.tapOn<objExit>();
  t.step();
  EXPECT_EQ(t.roomName(), "MenuM1");
  EXPECT_EQ(t.first<objMusic>()->replay, 0);
  t.enterLevel("M1L1");
  EXPECT_EQ(t.count<objSimpleJump>(), 1);
}

TEST(Transition, ANewOverlayTakesThePlaceOfAnOlderOne) {
  // An overlay still up in the level select (one that came along from a level left by
  // its finish panel's exit after next), and straight into the level: the older overlay
  // must not thaw the level before the new one does.
  BootedGame t;
  t.room("M1L2", levelMap(plainLevel()));
  t.boot();
  t.h.game->gotoRoom("MenuM1");
  t.step();
  t.rm().create<objDeathTransition>(0, 0);
  t.step(10);
  ASSERT_EQ(t.count<objDeathTransition>(), 1);
  const uint64_t older = t.first<objDeathTransition>()->id();
  t.enterLevel("M1L2");
  ASSERT_EQ(t.count<TransitionOverlay>(), 1);
  EXPECT_NE(t.first<objDeathTransition>()->id(), older);
  EXPECT_EQ(t.framesUntilThaw(), 23);
}

TEST(Transition, ACardTappedBeforeTheOverlaysThawLeavesThePauseMenuInCharge) {
  // The card is dismissed while the entry's overlay is still up, and the level is paused
  // at once: the overlay's end must not set the level running under the pause panel.
  BootedGame t;
  t.room("M1L1", levelMap(plainLevel()));
  t.boot();
  t.enterLevel("M1L1");
  auto* card = t.first<objSimpleJump>();
  ASSERT_NE(card, nullptr);
  t.tap(card->x, card->y);  // frame 35 of the overlay
  ASSERT_EQ(t.g().pause, 0);
  t.step();
  t.tapOn<objPauseControl>();  // frame 37
  ASSERT_EQ(t.count<objPauseFundo>(), 1);
  const double x0 = t.hero()->x;
  t.step(25);  // past frame 57
  EXPECT_EQ(t.count<objDeathTransition>(), 0) << "the overlay still goes at 57";
  EXPECT_EQ(t.g().pause, 1) << "the pause menu keeps the level frozen";
  EXPECT_EQ(t.rm().view().follow, nullptr);
  EXPECT_EQ(t.hero()->x, x0);
  // Continue lets it go as usual.
  t.tapOn<objContinue>();
  EXPECT_EQ(t.g().pause, 0);
}
