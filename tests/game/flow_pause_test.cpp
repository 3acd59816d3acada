// The pause menu and the bar's buttons: what opens the menu and when it refuses, its
// panel and buttons, continue, restart and exit; restart and skip on the bar.
#include <gtest/gtest.h>

#include "core/bar_buttons.h"
#include "core/cards.h"
#include "core/controller.h"
#include "core/gems_exit.h"
#include "core/music.h"
#include "core/pause_menu.h"
#include "core/transitions.h"
#include "tests/game/flow_support.h"

using namespace flow_test;
using namespace tarnel;

namespace {

// A running level of world `w`, entered from its level select and thawed.
void runningLevel(BootedGame& t, const std::string& level = "M1L2",
                  std::vector<std::string> rows = plainLevel()) {
  // The second character of the level name is the world digit and picks the hero's kind: "M3L2"
  // gives `objPlayerM3`. The room must be registered before the boot and the entry that follow.
  t.room(level, levelMap(rows, std::string("objPlayerM") + level[1]));
  t.boot();
  t.enterLevel(level);
  ASSERT_EQ(t.framesUntilThaw(), 23);
}

enum class Opener { Button, BackKey, SystemPause };

// Each way takes exactly one frame: `tapOn` steps by itself, while the back key and the system
// pause are only queued until the explicit step. Callers can so count frames from here without
// caring which opener was used.
void open(BootedGame& t, Opener how) {
  if (how == Opener::Button) t.tapOn<objPauseControl>();
  if (how == Opener::BackKey) {
    t.back();
    t.step();
  }
  if (how == Opener::SystemPause) {
    t.suspend();
    t.step();
  }
}

}  // namespace

// World 3 is used so that the panel's picture must follow the level's world: a fixed world 1
// picture would fail.
TEST(PauseMenu, TheButtonTheBackKeyAndTheSystemPauseOpenIt) {
  struct Case {
    const char* name;
    Opener how;
    int clicks;
  };
  const Case cases[] = {
      {"button", Opener::Button, 1},
      {"back key", Opener::BackKey, 0},
      {"system pause", Opener::SystemPause, 0},
  };
  for (const Case& c : cases) {
    BootedGame t;
    runningLevel(t, "M3L2");
    t.step(10);
    // Entering the level has already played a click, so the difference from this count is checked
    // and not the total.
    const int clicks = t.sounds("sndClick");
    open(t, c.how);
    EXPECT_EQ(t.g().pause, 1) << c.name;
    EXPECT_EQ(t.sounds("sndClick") - clicks, c.clicks) << c.name;
    EXPECT_EQ(t.hero()->ispaused, 1) << c.name;
    EXPECT_EQ(t.rm().view().follow, nullptr) << c.name;
    auto* panel = t.first<objPauseFundo>();
    ASSERT_NE(panel, nullptr) << c.name;
    EXPECT_EQ(panel->sprite()->name, "sprtM3Pause");
    EXPECT_EQ(panel->x, t.rm().view().x + t.rm().view().w / 2);
    EXPECT_EQ(panel->y, t.rm().view().y + t.rm().view().h / 2);
    // The buttons come in the panel's 19th frame, and fade in over ten.
    t.step(18);
    EXPECT_EQ(t.count<objContinue>(), 0) << c.name;
    t.step();
    ASSERT_EQ(t.count<objContinue>(), 1) << c.name;
    EXPECT_EQ(panel->imageSpeed, 0);
    const double top = t.rm().view().y;
    EXPECT_EQ(t.first<objContinue>()->y, top + 250);
    EXPECT_EQ(t.first<objRestart>()->y, top + 305);
    EXPECT_EQ(t.first<objExit>()->y, top + 360);
    EXPECT_EQ(t.first<objExit>()->x, t.rm().view().x + t.rm().view().w / 2);
    EXPECT_EQ(t.first<objContinue>()->imageAlpha, 0);
    // Compared with a tolerance because 0.1 has no exact binary form. A plain running sum of ten
    // such steps gives 0.9999999999999999, which would fail the exact comparison with 1 after the
    // loop.
    for (int f = 1; f <= 9; ++f) {
      t.step();
      EXPECT_NEAR(t.first<objRestart>()->imageAlpha, 0.1 * f, 1e-9) << c.name << " " << f;
    }
    t.step();
    EXPECT_EQ(t.first<objRestart>()->imageAlpha, 1);
    // Five more frames show that the fade stops at 1 and does not run past it.
    t.step(5);
    EXPECT_EQ(t.first<objRestart>()->imageAlpha, 1);
  }
}

// Runs 6 states against 3 openers, 18 games in all. Each one brings the game into its state, notes
// the pause flag and the number of panels, tries the opener and expects both unchanged.
TEST(PauseMenu, NothingOpensItUnlessTheLevelRuns) {
  struct Case {
    const char* state;
  };
  const Case cases[] = {{"level start"}, {"tutorial card"}, {"bar restart"},
                        {"pause panel"}, {"portal open"},   {"finish panel"}};
  const Opener openers[] = {Opener::Button, Opener::BackKey, Opener::SystemPause};
  for (const Case& c : cases) {
    for (Opener how : openers) {
      BootedGame t;
      const std::string state = c.state;
      std::vector<std::string> rows = plainLevel();
      // The light stands in the row the hero runs along, so the portal opens without any input.
      if (state == "portal open" || state == "finish panel") rows[14][6] = 'L';
      const std::string level = state == "tutorial card" ? "M1L1" : "M1L2";
      t.room(level, levelMap(rows));
      t.boot();
      t.enterLevel(level);
      // Both excluded states are themselves frozen ones, and waiting for the thaw would end the
      // level start before it could be tested.
      if (state != "level start" && state != "tutorial card") {
        ASSERT_EQ(t.framesUntilThaw(), 23);
      }
      if (state == "tutorial card") t.step(40);
      if (state == "bar restart") t.tapOn<objRestartButton>();
      if (state == "pause panel") {
        t.tapOn<objPauseControl>();
        t.step(3);
      }
      if (state == "portal open") {
        while (!t.first<objEntradaPortal>()) t.step();
        // Together with the step before the readings and the one inside `open`, the opener acts 4
        // frames after the portal appears, well before its frame 12 ends the level.
        t.step(2);
        ASSERT_EQ(t.g().pause, 0) << "the level runs on until the portal's frame 12";
      }
      if (state == "finish panel") {
        while (!t.first<objFinishBack>()) t.step();
        t.step(2);
      }
      t.step();
      // The expected values differ by state: the portal leaves the level running with no panel,
      // while the pause panel state has the flag at 1 and one panel already. So the test compares
      // with what it found, not with fixed numbers.
      const double pause = t.g().pause;
      const int panels = t.count<objPauseFundo>();
      open(t, how);
      EXPECT_EQ(t.g().pause, pause) << state;
      EXPECT_EQ(t.count<objPauseFundo>(), panels) << state;
    }
  }
}

// `press` leaves the touch down, unlike a tap, so the same finger that hit continue is still held
// when the level runs again. Without the five-frame hold it would make the hero jump at once.
TEST(PauseMenu, ContinueThawsAndTheHeldTouchDoesNotJumpForFiveFrames) {
  BootedGame t;
  runningLevel(t);
  t.tapOn<objPauseControl>();
  t.step(19);
  const double y0 = t.hero()->y;
  auto* cont = t.first<objContinue>();
  const int clicks = t.sounds("sndClick");
  t.press(cont->x, cont->y);  // and keep it down
  t.step();
  EXPECT_EQ(t.g().pause, 0);
  EXPECT_EQ(t.sounds("sndClick"), clicks + 1);
  EXPECT_EQ(t.count<objPauseFundo>() + t.count<objContinue>() + t.count<objRestart>() +
                t.count<objExit>(),
            0);
  EXPECT_EQ(t.rm().view().follow, &engine::kindOf<objPlayer>());
  for (int f = 1; f <= 4; ++f) {
    t.step();
    EXPECT_EQ(t.hero()->y, y0) << "no jump " << f << " frames after the tap";
  }
  t.step();
  // Room y grows downwards, so a smaller y means the hero has left the floor.
  EXPECT_LT(t.hero()->y, y0) << "the held touch jumps from the fifth frame";
}

TEST(PauseMenu, AContinueKeepsTheTimersOfTheLevel) {
  BootedGame t;
  runningLevel(t, "M1L3");  // a time level
  t.step(7);
  // Read before the pause tap, whose own frame still counts the timer down by one. With 10 read
  // here, 9 remain under the menu: `left - 2` gives 8 frames with no change after continue, and
  // the ninth ticks.
  const int left = t.first<objController>()->alarm[0];
  const double time = t.g().time;
  t.tapOn<objPauseControl>();
  // Also covers the 19 frames the continue button needs to appear.
  t.step(80);
  EXPECT_EQ(t.g().time, time) << "the pause holds the time";
  t.tapOn<objContinue>();
  t.step(left - 2);
  EXPECT_EQ(t.g().time, time);
  t.step();
  EXPECT_EQ(t.g().time, time - 1) << "the tick resumes with the frames it had left";
}

// Both restart buttons share one course: the counter in memory rises at the touch, the save and
// the reload follow 34 frames later, and further touches in between change nothing.
TEST(PauseMenu, RestartCountsOnceSavesAndReplaysWithTheBudgetLeft) {
  struct Case {
    const char* from;
  };
  for (const Case& c : {Case{"pause panel"}, Case{"bar"}}) {
    BootedGame t;
    std::vector<std::string> rows = plainLevel();
    for (int col = 8; col < 40; ++col) rows[15][col] = '.';  // a pit: one death first
    runningLevel(t, "M1L2", rows);
    while (t.hero()) t.step();
    t.step(34);
    ASSERT_EQ(t.framesUntilThaw(), 23);
    // The death before the restart matters: with 2 left, a restart that refilled the budget to 3
    // would be noticed.
    ASSERT_EQ(t.g().deaths, 2);
    const double replays = t.g().replaystotal;
    const std::string from = c.from;
    if (from == "pause panel") {
      t.tapOn<objPauseControl>();
      t.step(19);
      t.tapOn<objRestart>();
      t.step();
      t.tapOn<objRestart>();  // a second touch does nothing
    } else {
      t.tapOn<objRestartButton>();
      t.step();
      t.tapOn<objRestartButton>();
      t.step();
      t.tapOn<objSkipButton>();  // the level is frozen: refused
    }
    EXPECT_EQ(t.g().replaystotal, replays + 1) << from;
    EXPECT_EQ(t.count<objDeathTransition>(), 1) << from;
    EXPECT_EQ(t.saved("Achievements", "replays", 0), replays) << from << ": not saved yet";
    // The first tap is frame 0. The panel's course has reached frame 2 and the bar's frame 4, so
    // 31 and 29 more frames both end at 33, the last one before the room changes.
    t.step(from == "pause panel" ? 31 : 29);  // frame 33
    EXPECT_EQ(t.saved("Achievements", "replays", 0), replays) << from;
    const uint64_t heroBefore = t.hero()->id();
    t.step();  // frame 34
    EXPECT_EQ(t.saved("Achievements", "replays", 0), replays + 1) << from;
    // The save has to come before the reload. The other way round, the reload would put the old
    // total back in memory and lose this restart.
    EXPECT_EQ(t.g().replaystotal, replays + 1) << from << ": the reload reads it back";
    EXPECT_NE(t.hero()->id(), heroBefore) << from;
    EXPECT_EQ(t.g().deaths, 2) << from;
    EXPECT_EQ(t.g().items, 0);
    EXPECT_EQ(t.saved("M1L2", "complete", 0), 0) << from << ": the skip was refused";
    EXPECT_EQ(t.framesUntilThaw(), 23) << from;
  }
}

// For each later input the pending restart must win: the menu stays up, the level stays frozen,
// and one replay is counted and saved.
TEST(PauseMenu, OnceRestartIsTappedTheOtherButtonsWaitForItsRoomChange) {
  enum class Then { Continue, Exit, BackKey };
  for (Then then : {Then::Continue, Then::Exit, Then::BackKey}) {
    SCOPED_TRACE(static_cast<int>(then));
    BootedGame t;
    runningLevel(t, "M1L2");
    const double replays = t.g().replaystotal;
    const uint64_t heroBefore = t.hero()->id();
    t.tapOn<objPauseControl>();
    t.step(19);
    t.tapOn<objRestart>();
    // Well inside the 34 frames before the room change, so the input below meets a restart that is
    // still pending.
    t.step(5);
    if (then == Then::Continue) t.tapOn<objContinue>();
    if (then == Then::Exit) t.tapOn<objExit>();
    if (then == Then::BackKey) {
      t.back();
      t.step();
    }
    EXPECT_EQ(t.roomName(), "M1L2");
    EXPECT_EQ(t.g().pause, 1) << "the level stays frozen under the restart's cover";
    EXPECT_EQ(t.count<objRestart>(), 1);
    while (t.hero() && t.hero()->id() == heroBefore) t.step();
    // The loop above ends either with a new hero or with none at all, as after leaving for a level
    // select, so this tells the two apart.
    ASSERT_NE(t.hero(), nullptr);
    EXPECT_EQ(t.g().replaystotal, replays + 1) << "one restart, and it happened";
    EXPECT_EQ(t.saved("Achievements", "replays", 0), replays + 1);
    EXPECT_EQ(t.framesUntilThaw(), 23);
  }
}

TEST(PauseMenu, ExitLeavesAtOnceForTheWorldsLevelSelectWithTheMenuTrack) {
  struct Case {
    const char* level;
    const char* select;
    bool byBackKey;
  };
  // A second world shows that the level select and the music follow the level's name. The last
  // case leaves by the back key instead of the button.
  const Case cases[] = {
      {"M1L2", "MenuM1", false}, {"M3L2", "MenuM3", false}, {"M3L2", "MenuM3", true}};
  for (const Case& c : cases) {
    BootedGame t;
    runningLevel(t, c.level);
    EXPECT_EQ(t.music(), std::string("sndMusicM") + c.level[1]);
    t.tapOn<objPauseControl>();
    // Set in memory only, so finding 17 in the save afterwards proves that the exit wrote it.
    t.g().jumpstotal = 17;  // counted in memory, saved by the exit
    if (c.byBackKey) {
      // The first back key acts in the menu's 18th frame, one before the buttons, and must be
      // ignored. The plain step after it brings the 19th, and the second back key then leaves.
      t.step(17);
      t.back();  // still no buttons: nothing
      t.step();
      EXPECT_EQ(t.roomName(), c.level);
      t.step();
      t.back();
      t.step();
    } else {
      t.step(19);
      t.tapOn<objExit>();
    }
    EXPECT_EQ(t.roomName(), c.select);
    EXPECT_EQ(t.music(), "sndMusicMenu");
    EXPECT_EQ(t.first<objMusic>()->musiclevel, 1);
    EXPECT_EQ(t.saved("Achievements", "jumps"), 17);
    EXPECT_EQ(t.g().pause, 1) << "left frozen";
    EXPECT_EQ(t.g().deaths, 0);
    EXPECT_EQ(t.first<objMusic>()->replay, 0);
    EXPECT_EQ(t.first<objController>()->candie, 0);
  }
}

// The record is saved in the frame of the touch, unlike a restart's count, which waits for the
// room change. The move to the next room comes 36 frames after the touch.
TEST(BarButtons, SkipRecordsTheLevelAndMovesOnAfterThirtySixFrames) {
  struct Case {
    const char* level;
    const char* next;
  };
  // M2L30 is not in the order set below, so it has no next level, and skip leads to the world
  // select instead.
  const Case cases[] = {{"M1L2", "M1L3"}, {"M2L30", "MenuMundos"}};
  for (const Case& c : cases) {
    BootedGame t;
    t.room("M1L3", levelMap(plainLevel()));
    t.order({"M1L2", "M1L3"});
    runningLevel(t, c.level);
    const std::string track = t.music();
    // Set to 1 by hand so that the 0 after the room change shows that skip cleared it.
    t.first<objMusic>()->replay = 1;
    t.tapOn<objSkipButton>();
    t.step();
    t.tapOn<objSkipButton>();  // frame 2: nothing more
    EXPECT_EQ(t.g().pause, 1);
    EXPECT_EQ(t.count<objDeathTransition>(), 1);
    EXPECT_EQ(t.saved(c.level, "complete", 0), 1) << "recorded at the touch";
    EXPECT_EQ(t.g().complete, 0) << "the bar stays up";
    // The first tap is frame 0 and the second is frame 2, so this ends at frame 35, still in the
    // old room.
    t.step(33);
    EXPECT_EQ(t.roomName(), c.level);
    t.step();
    EXPECT_EQ(t.roomName(), c.next);
    EXPECT_EQ(t.music(), track) << "skip starts no music";
    EXPECT_EQ(t.first<objMusic>()->replay, 0);
    if (std::string(c.next) == "MenuMundos") {
      EXPECT_EQ(t.g().deaths, 0);
      EXPECT_EQ(t.g().items, 0);
      EXPECT_EQ(t.g().jumps, 0);
      EXPECT_EQ(t.saved("Achievements", "achievement1", 0), 1) << "the world's achievement";
    } else {
      EXPECT_EQ(t.g().deaths, 3) << "the next level sets its own budget";
    }
  }
}

// Tries the pause button one unit to each side of both its edges. At 896 × 504 that is x 821, 823,
// 883 and 885, where the two inner touches must open the menu and the two outer ones must not.
TEST(BarButtons, EachButtonTakesTouchesOverItsPictureOnEveryDisplayShape) {
  // Display, button, and room x positions just inside and just outside its picture.
  struct Case {
    int displayW, displayH;
    double left, right;  // the picture's edges in room units: X × width / 896, 62 wide scaled
  };
  const Case cases[] = {
      {896, 504, 822, 884},     // 16:9, the design frame
      {1024, 768, 616.5, 663},  // 4:3: width 672, everything × 0.75
  };
  for (const Case& c : cases) {
    for (double x : {c.left - 1, c.left + 1, c.right - 1, c.right + 1}) {
      BootedGame t;
      // The display size has to be set before `runningLevel`, which boots the game and so lays out
      // the view for it.
      t.h.backend.platform.width = c.displayW;
      t.h.backend.platform.height = c.displayH;
      runningLevel(t);
      const bool inside = x > c.left && x < c.right;
      const engine::View& v = t.rm().view();
      t.press(x, v.y + 20);
      t.step();
      EXPECT_EQ(t.count<objPauseFundo>(), inside ? 1 : 0) << c.displayW << " at x " << x;
    }
  }
}
