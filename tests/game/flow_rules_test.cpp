// The rules of every room start: the music, the tutorial cards with what they do to the
// hero, and the magnet field of two world-2 levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/flow.h"
#include "tests/game/flow_support.h"

using namespace flow_test;
using namespace tarnel;

namespace {

// The floor stays under columns 0 to 7 only, so a hero that starts at column 3 and runs right
// drops off at x = 8 * 32 = 256 and dies without any input.
std::vector<std::string> pitAhead() {
  std::vector<std::string> rows = plainLevel();
  for (int c = 8; c < 40; ++c) rows[15][c] = '.';
  return rows;
}

// Needs a level that kills the hero by itself, such as pitAhead. Once hero() turns null, 34 frames
// lead into the restarted room, whose first frame has not run yet, so framesUntilThaw can count
// from there. A failed assert ends this helper but not the calling test.
void dieAndRestart(BootedGame& t) {
  for (int n = 0; n < 300 && t.hero(); ++n) t.step();
  ASSERT_EQ(t.hero(), nullptr);
  t.step(34);
  ASSERT_NE(t.hero(), nullptr);
}

}  // namespace

TEST(MusicRules, TheMenuTrackAtTheFirstMainMenuAndAWorldTrackFromAMenuOnly) {
  BootedGame t;
  t.room("M1L2", levelMap(pitAhead()));
  t.room("M1L3", levelMap(plainLevel()));
  t.order({"M1L2", "M1L3"});
  t.boot();
  // Each step of the road, and what has been started so far.
  struct Expect {
    const char* playing;
    int menuStarts, worldStarts;
    double musiclevel;
  };
  // The counts are running totals, so a worldStarts that stays at 1 shows that the track played on
  // and was not started anew.
  auto check = [&](const char* where, Expect e) {
    EXPECT_EQ(t.music(), e.playing) << where;
    EXPECT_EQ(t.musicStarts("sndMusicMenu"), e.menuStarts) << where;
    EXPECT_EQ(t.musicStarts("sndMusicM1"), e.worldStarts) << where;
    EXPECT_EQ(t.first<objMusic>()->musiclevel, e.musiclevel) << where;
  };
  check("main menu", {"sndMusicMenu", 1, 0, 1});
  t.h.game->gotoRoom("MenuMundos");
  t.step();
  check("world select", {"sndMusicMenu", 1, 0, 1});
  t.enterLevel("M1L2");
  check("level from its select", {"sndMusicM1", 1, 1, 2});
  ASSERT_EQ(t.framesUntilThaw(), 23);
  dieAndRestart(t);
  check("death", {"sndMusicM1", 1, 1, 2});
  ASSERT_EQ(t.framesUntilThaw(), 23);
  // The tap follows the thaw directly, while the hero is still on the floor; left to run, it would
  // die in the pit first.
  t.tapOn<objRestartButton>();
  t.step(34);
  check("restart", {"sndMusicM1", 1, 1, 2});
  ASSERT_EQ(t.framesUntilThaw(), 23);
  t.tapOn<objSkipButton>();
  t.step(36);
  ASSERT_EQ(t.roomName(), "M1L3");
  check("skip", {"sndMusicM1", 1, 1, 2});
  // 36 frames to the room change plus 21 to the thaw make 57, the same total as 34 + 23 for a
  // restart.
  ASSERT_EQ(t.framesUntilThaw(), 21);
  t.tapOn<objPauseControl>();
  t.step(19);
  t.tapOn<objExit>();
  ASSERT_EQ(t.roomName(), "MenuM1");
  // menuStarts goes from 1 to 3 in a single exit, one start from each of the two; the main menu
  // afterwards adds none.
  check("exit: the button and the select's rule", {"sndMusicMenu", 3, 1, 1});
  t.h.game->gotoRoom("MenuPrincipal");
  t.step();
  check("main menu again", {"sndMusicMenu", 3, 1, 1});
}

TEST(MusicRules, WithSoundOffTheRulesStillStartTheMusicUnderAGainOfZero) {
  BootedGame t;
  // Written before boot() so that the setting is there when the game starts.
  engine::IniFile::writeAtomically(t.h.dataDir + "/tarneldata.ini", "[Sound]\nsound = 0\n");
  t.room("M2L2", levelMap(plainLevel(), "objPlayerM2"));
  t.boot();
  EXPECT_EQ(t.h.backend.audio.gain, 0);
  EXPECT_EQ(t.music(), "sndMusicMenu");
  t.enterLevel("M2L2");
  EXPECT_EQ(t.music(), "sndMusicM2");
  EXPECT_EQ(t.h.backend.audio.gain, 0);
}

TEST(CardRules, TheTableNamesSixteenRoomsEachWithItsOwnCardAndFrame) {
  const auto& rows = tutorialCards();
  ASSERT_EQ(rows.size(), 16u);
  // Sets drop duplicates, so 16 entries in each after the loop prove that no two rows share a
  // frame or a card.
  std::set<int> frames;
  std::set<std::string> cards;
  for (const TutorialCardRow& r : rows) {
    frames.insert(r.frame);
    cards.insert(r.card);
    const engine::Kind* k = engine::Kind::byName(r.card);
    ASSERT_NE(k, nullptr) << r.card;
    EXPECT_TRUE(k->is(engine::kindOf<TutorialCard>())) << r.card;
    // The digit after the M is the world: for "M3L20" it gives 3. Comparing two truth values also
    // catches an extra in a row of the wrong world.
    const int world = r.room[1] - '0';
    EXPECT_EQ(r.extra == CardExtra::AirJumpUsed, world == 3) << r.room;
    EXPECT_EQ(r.extra == CardExtra::JumpLockout, world == 4) << r.room;
  }
  EXPECT_EQ(frames.size(), 16u) << "every card shows its own picture";
  EXPECT_EQ(cards.size(), 16u);
  EXPECT_TRUE(isCardRoom("M2L16"));
  EXPECT_FALSE(isCardRoom("M2L17"));
  EXPECT_EQ(tutorialCardIn("M4L15")->frame, 11);
  EXPECT_STREQ(tutorialCardIn("M2L15")->card, "objWallDownTut");
}

TEST(CardRules, TheCardRoomsOfWorldsThreeAndFourMarkTheHero) {
  struct Case {
    const char* room;
    const char* hero;
    const char* card;
    double candjump, ispaused;
  };
  const Case cases[] = {
      {"M1L15", "objPlayerM1", "objWallClimb", 0, 0},
      {"M3L20", "objPlayerM3", "objWaterTut", 2, 0},
      {"M4L25", "objPlayerM4", "objFogoTut", 0, 1},
  };
  for (const Case& c : cases) {
    BootedGame t;
    t.room(c.room, levelMap(plainLevel(), c.hero));
    t.boot();
    t.enterLevel(c.room);
    ASSERT_EQ(t.count<TutorialCard>(), 1) << c.room;
    EXPECT_EQ(t.first<TutorialCard>()->kind().name(), c.card);
    EXPECT_EQ(t.first<TutorialCard>()->frame(), tutorialCardIn(c.room)->frame);
    // enterLevel returns before the room's first frame has run, so these marks must already be set
    // by the room start.
    EXPECT_EQ(t.hero()->candjump, c.candjump) << c.room;
    EXPECT_EQ(t.hero()->ispaused, c.ispaused) << c.room;
    EXPECT_EQ(t.hero()->imageSpeed, 0) << c.room;
  }
}

TEST(CardRules, AWorldFourCardsHeldTapJumpsNoEarlierThanFiveFramesLater) {
  BootedGame t;
  t.room("M4L1", levelMap(plainLevel(), "objPlayerM4"));
  t.boot();
  t.enterLevel("M4L1");
  // Goes past the overlay's end, 23 frames into the room; the card must still be up after it.
  t.step(30);
  auto* card = t.first<TutorialCard>();
  ASSERT_NE(card, nullptr);
  const double y0 = t.hero()->y;
  t.press(card->x, card->y);  // and hold it
  t.step();
  EXPECT_EQ(t.g().pause, 0);
  EXPECT_EQ(t.count<TutorialCard>(), 0);
  // y grows downward and running along the floor leaves it unchanged, so y equal to y0 means that
  // no jump has begun.
  for (int f = 1; f <= 4; ++f) {
    t.step();
    EXPECT_EQ(t.hero()->y, y0) << f << " frames after the tap";
  }
  t.step();
  EXPECT_LT(t.hero()->y, y0) << "the lockout ends 5 frames after the tap";
}

TEST(MagnetRule, TwoWorldTwoLevelsStartWithTheFieldOffAfterEveryRestartToo) {
  struct Case {
    const char* room;
    double nogravity;
  };
  // M2L27 is the contrast from the same world: its field starts on, so the rule goes by level and
  // not by world.
  for (const Case& c : {Case{"M2L28", 0}, Case{"M2L29", 0}, Case{"M2L27", 1}}) {
    BootedGame t;
    t.room(c.room, levelMap(pitAhead(), "objPlayerM2"));
    t.boot();
    t.enterLevel(c.room);
    EXPECT_EQ(t.g().nogravity, c.nogravity) << c.room;
    ASSERT_EQ(t.framesUntilThaw(), 23);
    // With 1 set before the death, the 0 expected in M2L28 and M2L29 can't be a value carried over
    // the restart.
    t.g().nogravity = 1;  // a magnet switch turned it on
    dieAndRestart(t);
    EXPECT_EQ(t.g().nogravity, c.nogravity) << c.room << " after a death";
  }
}

TEST(RoomStart, EveryRoomStartReleasesTheTextures) {
  BootedGame t;
  t.room("M1L2", levelMap(pitAhead()));
  t.boot();
  // Taken after boot(), which enters rooms of its own, so the differences below count the later
  // entries alone.
  const int before = t.h.backend.graphics.releases;
  t.enterLevel("M1L2");  // the level select, then the level
  EXPECT_EQ(t.h.backend.graphics.releases, before + 2);
  ASSERT_EQ(t.framesUntilThaw(), 23);
  dieAndRestart(t);
  EXPECT_EQ(t.h.backend.graphics.releases, before + 3);
}

TEST(RoomStart, EveryRoomStartAsksAheadForWhatCanComeUpOverIt) {
  BootedGame t;
  t.room("M1L2", levelMap(pitAhead()));
  t.boot();
  auto asked = [&](const std::string& name) {
    for (const engine::Sprite* s : t.h.backend.graphics.prefetched)
      if (s && s->name == name) return true;
    return false;
  };
  t.enterLevel("M1L2");
  // The level's own art, and what a death, the finish, the pause menu or a power switch
  // puts up without warning.
  for (const char* name :
       {"sprtBlockM1", "sprtPlayerWalkRight", "sprtM1Transition", "sprtM1Complete", "sprtM1Pause",
        "backM1Dim", "backM1Dark", "sprtDeath1", "sprtFinishNext"})
    EXPECT_TRUE(asked(name)) << name;
  EXPECT_FALSE(asked("sprtM2Transition")) << "another world's art waits for that world";
  auto place = [&](const std::string& name) {
    const auto& list = t.h.backend.graphics.prefetched;
    return std::find_if(list.begin(), list.end(), [&](auto* s) { return s->name == name; }) -
           list.begin();
  };
  // The loop above has found both names, so neither place is the end of the list and the smaller
  // index is the earlier request.
  EXPECT_LT(place("sprtM1Transition"), place("sprtM1Complete")) << "a death can come first";
}
