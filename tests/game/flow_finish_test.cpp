// Gems, the exit light, the portal and the finish panel with its buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/cards.h"
#include "core/controller.h"
#include "core/finish_panel.h"
#include "core/gems_exit.h"
#include "core/music.h"
#include "core/pause_menu.h"
#include "core/transitions.h"
#include "engine/assets.h"
#include "tests/game/flow_support.h"

using namespace flow_test;
using namespace tarnel;

namespace {

// The hero runs right through `gems` gems and then into the exit light.
std::vector<std::string> gemsThenLight(int gems) {
  std::vector<std::string> rows = plainLevel();
  for (int i = 0; i < gems; ++i) rows[14][6 + 2 * i] = 'g';
  rows[14][14] = 'L';
  return rows;
}

void enter(BootedGame& t, const std::string& level, int gems) {
  t.room(level, levelMap(gemsThenLight(gems)));
  t.boot();
  t.enterLevel(level);
  if (auto* card = t.first<TutorialCard>()) {
    t.step(30);
    t.tap(card->x, card->y);
    ASSERT_EQ(t.g().pause, 0);
    return;
  }
  ASSERT_EQ(t.framesUntilThaw(), 23);
}

// Steps until the exit light is reached; false when it never is.
bool runToLight(BootedGame& t) {
  for (int n = 0; n < 300; ++n) {
    if (t.first<objEntradaPortal>()) return true;
    t.step();
  }
  return false;
}

}  // namespace

TEST(Gems, EachGemTakenCountsWithItsSoundAndGemsTurnEvenWhileFrozen) {
  for (int gems : {0, 1, 3}) {
    BootedGame t;
    enter(t, "M1L2", gems);
    EXPECT_EQ(t.count<objGem>(), gems);
    ASSERT_TRUE(runToLight(t));
    EXPECT_EQ(t.g().items, gems);
    EXPECT_EQ(t.count<objGem>(), 0);
    EXPECT_EQ(t.sounds("sndDiamantes"), gems);
  }
  BootedGame t;
  enter(t, "M1L2", 3);
  t.tapOn<objPauseControl>();
  auto* gem = t.first<objGem>();
  const double angle = gem->imageAngle;
  t.step(10);
  EXPECT_EQ(gem->imageAngle, angle + 20) << "2 degrees a frame under the pause menu";
}

TEST(ExitLight, TheLightOpensThePortalAndFrameTwelveFinishesTheLevel) {
  BootedGame t;
  enter(t, "M1L3", 3);  // a time level: the tick goes on until frame 12
  ASSERT_TRUE(runToLight(t));
  // The frame of the light: the hero went without dying, the portal stands where the light was.
  EXPECT_EQ(t.hero(), nullptr);
  EXPECT_EQ(t.count<objLightR>(), 0);
  EXPECT_EQ(t.sounds("sndPortal"), 1);
  EXPECT_EQ(t.g().deaths, 3);
  auto* portal = t.first<objEntradaPortal>();
  EXPECT_EQ(portal->x, 14 * 32 + 16);
  const double time = t.g().time;
  t.first<objController>()->alarm[0] = 6;  // the next tick falls before frame 12
  t.step(11);
  EXPECT_EQ(t.g().pause, 0) << "the level runs on to the portal's frame 12";
  EXPECT_EQ(t.count<objFinishBack>(), 0);
  EXPECT_EQ(t.g().time, time - 1) << "the time still ticks";
  t.step();  // the portal's frame 12
  const auto& drawn = t.h.backend.graphics.last.commands;
  EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const engine::DrawCommand& d) {
    return d.type == engine::DrawCommand::DrawSurface;
  })) << "the bar is gone from this frame";
  EXPECT_EQ(t.g().pause, 1);
  EXPECT_EQ(t.g().complete, 1);
  EXPECT_EQ(t.sounds("sndLevelComplete"), 1);
  EXPECT_EQ(t.count<objEntradaPortal>(), 0);
  auto* panel = t.first<objFinishBack>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->x, t.rm().view().x + t.rm().view().w / 2);
  EXPECT_EQ(panel->y, t.rm().view().y + t.rm().view().h / 2);
  EXPECT_EQ(panel->sprite()->name, "sprtM1Complete");
  t.step();
  EXPECT_FALSE(t.first<objController>()->barExists()) << "and its surface released";
}

TEST(ExitLight, ThePortalStripOutlastsItsFinishFrame) {
  // The finish waits for frame 12: a strip of 12 frames or fewer could never end a level.
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  const engine::Sprite* portal = assets.sprites.find("sprtPortal");
  ASSERT_NE(portal, nullptr);
  EXPECT_GT(portal->frames, kPortalFinishFrame);
}

TEST(FinishPanel, IconsAndStarsComeAfterNineteenFramesAsTheRecordJudged) {
  // Levels of each layout, with the gems taken and whether star a was earned before.
  struct Case {
    const char* level;
    int gems;
    bool starredBefore;
    std::vector<std::string> icons;
    std::vector<std::string> stars;
  };
  const Case cases[] = {
      // comb 1: no gems, jumps, gems; taking gems loses the no-gem star.
      {"M1L1",
       0,
       false,
       {"objFinishClock2", "objFinishClock3", "objFinishClock1"},
       {"objStar1", "objStar2", "objNoStar3"}},
      // comb 2: deaths, jumps, gems; no deaths, all three gems.
      {"M1L2",
       3,
       false,
       {"objFinishClock4", "objFinishClock3", "objFinishClock1"},
       {"objStar1", "objStar2", "objStar3"}},
      // comb 3: no gems, time, gems; a star earned before stays full.
      {"M1L14",
       3,
       true,
       {"objFinishClock2", "objFinishClock0", "objFinishClock1"},
       {"objStar1", "objStar2", "objStar3"}},
      // comb 4: deaths, time, gems; two gems.
      {"M1L3",
       2,
       false,
       {"objFinishClock4", "objFinishClock0", "objFinishClock1"},
       {"objStar1", "objStar2", "objNoStar3"}},
  };
  for (const Case& c : cases) {
    BootedGame t;
    if (c.starredBefore) {
      engine::IniDocument doc;
      std::string key = c.level;
      for (char& ch : key) ch = static_cast<char>(std::tolower(ch));
      doc.writeReal(c.level, key + "a", 1);
      engine::IniFile::writeAtomically(t.h.dataDir + "/tarnel.ini", doc.serialize());
    }
    enter(t, c.level, c.gems);
    ASSERT_TRUE(runToLight(t)) << c.level;
    while (!t.first<objFinishBack>()) t.step();
    t.step(18);
    EXPECT_EQ(t.count<FinishIcon>(), 0) << c.level;
    t.step();
    const engine::View& v = t.rm().view();
    const double columns[3] = {v.x + 393, v.x + 448, v.x + 503};
    std::vector<FinishIcon*> icons;
    t.rm().each<FinishIcon>([&](FinishIcon& i) { icons.push_back(&i); });
    ASSERT_EQ(icons.size(), 3u) << c.level;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(icons[k]->kind().name(), c.icons[k]) << c.level << " column " << k;
      EXPECT_EQ(icons[k]->x, columns[k]);
      EXPECT_EQ(icons[k]->y, v.y + 226);
      EXPECT_EQ(icons[k]->frame(), icons[k]->missionFrame());
    }
    std::vector<FinishStar*> stars;
    t.rm().each<FinishStar>([&](FinishStar& s) { stars.push_back(&s); });
    ASSERT_EQ(stars.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(stars[k]->kind().name(), c.stars[k]) << c.level << " column " << k;
      EXPECT_EQ(stars[k]->x, columns[k]);
      EXPECT_EQ(stars[k]->y, v.y + 187);
    }
    EXPECT_EQ(t.first<objFinishButton>()->y, v.y + 300);
    EXPECT_EQ(t.first<objRestart>()->y, v.y + 350);
    EXPECT_EQ(t.first<objExit>()->y, v.y + 400);
    t.step(10);
    EXPECT_EQ(stars[0]->imageAlpha, 1);
    EXPECT_EQ(icons[2]->imageAlpha, 1);
  }
}

TEST(FinishPanel, NextMovesOnThirtySixFramesAfterItsTouch) {
  struct Case {
    const char* level;
    const char* next;
    const char* music;
  };
  // The last level of a world that has no next one in this build leads back to its
  // level select instead of nowhere.
  const Case cases[] = {{"M1L2", "M1L3", "sndMusicM1"},
                        {"M1L30", "MenuMundos", "sndMusicMenu"},
                        {"M1L3", "MenuM1", "sndMusicMenu"}};
  for (const Case& c : cases) {
    BootedGame t;
    t.room("M1L3", levelMap(plainLevel()));
    t.order({"M1L2", "M1L3"});
    enter(t, c.level, 3);
    ASSERT_TRUE(runToLight(t));
    while (!t.first<objFinishBack>()) t.step();
    t.step(19);
    t.first<objMusic>()->replay = 1;
    t.tapOn<objFinishButton>();
    t.step();
    t.tapOn<objFinishButton>();  // frame 2: ignored
    EXPECT_EQ(t.sounds("sndClick"), 2) << "the level button's and next's";
    EXPECT_EQ(t.count<objDeathTransition>(), 1);
    t.step(33);
    EXPECT_EQ(t.roomName(), c.level);
    t.step();
    EXPECT_EQ(t.roomName(), c.next);
    EXPECT_EQ(t.music(), c.music);
    if (std::string(c.next) != "MenuM1") {
      EXPECT_EQ(t.first<objMusic>()->musiclevel, 2) << "next leaves musiclevel alone";
    }
    EXPECT_EQ(t.first<objMusic>()->replay, 0);
    if (std::string(c.next) == "M1L3") {
      EXPECT_EQ(t.g().deaths, 3) << "a fresh budget";
      EXPECT_EQ(t.framesUntilThaw(), 21);
    } else if (std::string(c.next) == "MenuM1") {
      EXPECT_EQ(t.first<objController>()->candie, 0);
    } else {
      EXPECT_EQ(t.g().isplaying, 0);
      EXPECT_EQ(t.first<objController>()->candie, 0);
      EXPECT_EQ(t.framesUntilThaw(), 21) << "the overlay thaws in the world select too";
    }
  }
}

TEST(FinishPanel, RestartAndExitServeTheFinishPanelToo) {
  BootedGame t;
  enter(t, "M1L2", 3);
  ASSERT_TRUE(runToLight(t));
  while (!t.first<objFinishBack>()) t.step();
  t.step(19);
  t.tapOn<objRestart>();
  t.step(34);
  EXPECT_EQ(t.roomName(), "M1L2");
  EXPECT_EQ(t.g().complete, 0);
  EXPECT_EQ(t.count<objGem>(), 3);
  EXPECT_EQ(t.framesUntilThaw(), 23);
  ASSERT_TRUE(runToLight(t));
  while (!t.first<objFinishBack>()) t.step();
  t.step(17);
  t.back();  // the buttons are not there yet
  t.step();
  EXPECT_EQ(t.roomName(), "M1L2");
  t.back();
  t.step();
  EXPECT_EQ(t.roomName(), "MenuM1");
  EXPECT_EQ(t.music(), "sndMusicMenu");
}
