// From launch to the main menu: the start-up order, the platform code, anti-aliasing, the
// settings file, the sign-in at the splash, the splash's timing and its picture.
#include <gtest/gtest.h>

#include <fstream>

#include "core/controller.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/startup.h"
#include "engine/game.h"
#include "missions/achievements.h"
#include "tests/game/startup_support.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tarnel;
using startup_support::globals;

namespace {

// The game's own Init, splash and main menu, plus stand-ins for the rooms still to come.
void addStartRooms(Harness& h) {
  h.rooms.addFile("Init", TARNEL_ASSETS_DIR "/rooms/Init.tmx");
  h.rooms.addFile("Orvane", TARNEL_ASSETS_DIR "/rooms/Orvane.tmx");
  h.addRoom("MenuPrincipal", MapBuilder(28, 16));
  h.addRoom("MenuMundos", MapBuilder(28, 16));
}

// Steps until the game has left `room`, at most `limit` frames; the frames it took.
int framesUntilLeaving(Harness& h, const std::string& room, int limit) {
  for (int f = 1; f <= limit; ++f) {
    h.step();
    if (h.room().name() != room) return f;
  }
  return -1;
}

}  // namespace

TEST(StartUp, CreationThenGameStartThenRoomStartThenTheFirstFrameLeavesForTheSplash) {
  Harness h;
  addStartRooms(h);
  h.backend.platform.os = "ios";
  h.backend.platform.aaLevels = 14;
  testing_support::spit(h.dataDir + "/tarneldata.ini", "[Sound]\nsound=0\n");
  testing_support::spit(
      h.dataDir + "/tarnel.ini",
      "[Achievements]\nachievement3=1\nachievement17=1\ndeaths=12\njumps=340\nreplays=7\n");
  h.start("Init");

  // Game start has run: platform code, anti-aliasing, the sound setting and its gain.
  EXPECT_EQ(globals(h).Config, 2);
  EXPECT_EQ(h.backend.platform.resets, (std::vector<std::pair<int, bool>>{{8, true}}));
  EXPECT_EQ(globals(h).sound, 0);
  EXPECT_EQ(h.backend.audio.gain, 0);
  EXPECT_EQ(globals(h).pause, 0);
  EXPECT_EQ(globals(h).nogravity, 1);
  // Room start: the textures were released once, the lifetime counters reloaded after
  // the creation zeroed them, the flags loaded at game start.
  EXPECT_EQ(h.backend.graphics.releases, 1);
  EXPECT_EQ(globals(h).deathstotal, 12);
  EXPECT_EQ(globals(h).jumpstotal, 340);
  EXPECT_EQ(globals(h).replaystotal, 7);
  auto* ach = h.first<objAchievementC>();
  ASSERT_NE(ach, nullptr);
  EXPECT_EQ(ach->achievement[3], 1);
  EXPECT_EQ(ach->achievement[17], 1);
  EXPECT_EQ(ach->achievement[4], 0);
  auto* music = h.first<objMusic>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->replay, 0);
  EXPECT_EQ(music->musiclevel, 0);
  // Nothing measured and no view given before the first frame.
  EXPECT_EQ(globals(h).device_w, 0);
  EXPECT_TRUE(h.game->viewConfigs().empty());

  h.step();
  EXPECT_EQ(h.room().name(), "Orvane");
  EXPECT_EQ(globals(h).device_w, 1280);
  EXPECT_EQ(globals(h).device_h, 720);
  EXPECT_FALSE(h.game->viewConfigs().empty());
  EXPECT_EQ(h.backend.graphics.releases, 2) << "every room start releases the textures";
  // The two controllers came along; the start-up object did not.
  EXPECT_NE(h.first<objMusic>(), nullptr);
  EXPECT_NE(h.first<objAchievementC>(), nullptr);
  EXPECT_EQ(h.first<objInit>(), nullptr);
  EXPECT_EQ(h.first<objController>(), nullptr) << "no controller, so no bar, in the splash";
}

TEST(StartUp, TheSettingsFileDecidesTheSoundAndTheGain) {
  struct Case {
    const char* file;  // nullptr: no file at all
    double sound, gain;
  };
  const Case cases[] = {
      {nullptr, 1, 1},
      {"[Sound]\nsound=0\n", 0, 0},
      {"[Sound]\nsound=1\n", 1, 1},
      {"[Other]\nsound=0\n", 1, 1},  // the key is missing from its section
      // A value the options screen could never toggle again reads as sound on.
      {"[Sound]\nsound=2\n", 1, 1},
      {"[Sound]\nsound=-1\n", 1, 1},
      {"[Sound]\nsound=0.5\n", 1, 1},
      {"[Sound]\nsound=abc\n", 1, 1},
      {"[Sound]\nsound=nan\n", 1, 1},
      {"[Sound]\nsound=inf\n", 1, 1},
  };
  for (const Case& c : cases) {
    Harness h;
    addStartRooms(h);
    h.backend.audio.gain = 0.5;  // so that a gain left alone shows
    if (c.file) testing_support::spit(h.dataDir + "/tarneldata.ini", c.file);
    h.start("Init");
    const std::string what = c.file ? c.file : "(no file)";
    EXPECT_EQ(globals(h).sound, c.sound) << what;
    EXPECT_EQ(h.backend.audio.gain, c.gain) << what;
  }
}

TEST(StartUp, ThePlatformCodeComesFromTheOperatingSystem) {
  const std::pair<const char*, double> cases[] = {
      {"android", 1}, {"ios", 2},   {"windowsphone", 3}, {"tizen", 4},
      {"windows", 5}, {"linux", 0}, {"macos", 0},        {"", 0},
  };
  for (const auto& [os, config] : cases) {
    Harness h;
    addStartRooms(h);
    h.backend.platform.os = os;
    h.start("Init");
    EXPECT_EQ(globals(h).Config, config) << os;
  }
}

TEST(StartUp, TheDisplayIsResetToEightTimesOnlyWhenItOffersBothFourAndEight) {
  const std::pair<int, bool> cases[] = {{14, true}, {12, true}, {10, false}, {4, false},
                                        {2, false}, {0, false}, {8, false},  {6, false}};
  for (const auto& [sum, reset] : cases) {
    Harness h;
    addStartRooms(h);
    h.backend.platform.aaLevels = sum;
    h.start("Init");
    const auto expected =
        reset ? std::vector<std::pair<int, bool>>{{8, true}} : std::vector<std::pair<int, bool>>{};
    EXPECT_EQ(h.backend.platform.resets, expected) << "levels " << sum;
  }
}

TEST(Splash, FadesFirstInFrameSixtyAndAsksForTheMainMenuInFrameSeventyNine) {
  Harness h;
  addStartRooms(h);
  h.start("Init");
  h.step();  // Init's one frame
  ASSERT_EQ(h.room().name(), "Orvane");
  auto* splash = h.first<objInicio>();
  ASSERT_NE(splash, nullptr);
  h.step(59);
  EXPECT_EQ(splash->alpha, 0) << "still waiting after 59 frames";
  h.step();
  EXPECT_NEAR(splash->alpha, 0.05, 1e-12) << "the first rise, frame 60";
  h.step(18);
  EXPECT_EQ(h.room().name(), "Orvane") << "frame 78: the 19th rise";
  EXPECT_NEAR(splash->alpha, 0.95, 1e-9);
  h.step();
  EXPECT_EQ(h.room().name(), "MenuPrincipal") << "frame 79: the 20th rise asks for the menu";
}

TEST(Splash, TheChainReachesTheMainMenuEightyFramesAfterLaunch) {
  Harness h;
  addStartRooms(h);
  h.start("Init");
  EXPECT_EQ(framesUntilLeaving(h, "Init", 5), 1);
  EXPECT_EQ(framesUntilLeaving(h, "Orvane", 200), 79);
  EXPECT_EQ(h.room().name(), "MenuPrincipal");
}

TEST(Splash, DrawsBothHalvesAndTheFadeOverThemAcrossTheView) {
  struct Case {
    int w, h;
    double leftX, rightX, viewW;
  };
  const Case cases[] = {
      // The left half ends at the centre, the right one starts there; each is 620 wide,
      // so that together they cover the widest display.
      {1280, 720, 448 - 620, 448, 896},
      {1024, 768, 336 - 620, 336, 672},
      {2160, 1080, 504 - 620, 504, 1008},
      {3440, 1440, 602 - 620, 602, 1204},
  };
  for (const Case& c : cases) {
    Harness h;
    addStartRooms(h);
    h.backend.platform.width = c.w;
    h.backend.platform.height = c.h;
    h.start("Init");
    h.step(1 + 65);  // six rises into the fade
    const auto& cmds = h.backend.graphics.last.commands;
    const engine::DrawCommand* left = nullptr;
    const engine::DrawCommand* right = nullptr;
    const engine::DrawCommand* fade = nullptr;
    for (const auto& cmd : cmds) {
      if (cmd.type == engine::DrawCommand::SpriteStretched && cmd.sprite->name == "backOrvane1")
        left = &cmd;
      if (cmd.type == engine::DrawCommand::SpriteStretched && cmd.sprite->name == "backOrvane2")
        right = &cmd;
      if (cmd.type == engine::DrawCommand::Rect) fade = &cmd;
    }
    ASSERT_TRUE(left && right && fade) << c.w << "x" << c.h;
    EXPECT_EQ(left->x, c.leftX);
    EXPECT_EQ(right->x, c.rightX);
    EXPECT_EQ(left->y, 0);
    EXPECT_EQ(left->w, 620);
    EXPECT_EQ(h.backend.graphics.last.view.w, c.viewW);
    EXPECT_LT(left, fade) << "the fade is drawn over the halves";
    EXPECT_LT(right, fade);
    EXPECT_EQ(fade->colour, engine::kBlack);
    EXPECT_NEAR(fade->alpha, 0.30, 1e-9);
    EXPECT_EQ(fade->x, 0);
    EXPECT_EQ(fade->y, 0);
    EXPECT_EQ(fade->x2, c.viewW);
    EXPECT_EQ(fade->y2, 504);
    EXPECT_EQ(h.game->draw().alpha, 1);
  }
}

TEST(Splash, SignsInByThePlatformsRuleOnlyWithANetwork) {
  struct Case {
    const char* os;
    bool network, alreadySignedIn;
    int signIns, requests;
  };
  const Case cases[] = {
      {"android", true, true, 0, 0},   // signed in already: nothing asked
      {"android", true, false, 1, 0},  // signs in
      {"android", false, false, 0, 0}, {"ios", true, true, 0, 1},  // asks at every connected launch
      {"ios", true, false, 0, 1},      {"ios", false, false, 0, 0},
      {"windows", true, false, 0, 0},  {"windowsphone", true, false, 0, 0},
      {"tizen", true, false, 0, 0},    {"linux", true, false, 0, 0},
  };
  for (const Case& c : cases) {
    Harness h;
    addStartRooms(h);
    h.backend.platform.os = c.os;
    h.backend.platform.network = c.network;
    auto& service = h.backend.platform.service;
    if (c.alreadySignedIn) {
      service.signIn();
      service.signIns = 0;
    }
    service.willSignIn = false;  // nothing waits for the answer anyway
    h.start("Init");
    h.step(2);  // into the splash and its first frame
    EXPECT_EQ(service.signIns, c.signIns) << c.os << " network " << c.network;
    EXPECT_EQ(service.signInRequests, c.requests) << c.os << " network " << c.network;
    h.step(40);
    EXPECT_EQ(service.signIns + service.signInRequests, c.signIns + c.requests)
        << "asked once, at the splash's start";
  }
}

TEST(StartUp, TheControllerComesOnceAtTheMainMenuAndStaysThroughEveryReturn) {
  Harness h;
  addStartRooms(h);
  h.start("Init");
  h.step(80);
  ASSERT_EQ(h.room().name(), "MenuPrincipal");
  ASSERT_EQ(h.room().count<objController>(), 1);
  const uint64_t id = h.first<objController>()->id();
  EXPECT_EQ(globals(h).isplaying, 0);
  for (int i = 0; i < 3; ++i) {
    h.game->gotoRoom("MenuMundos");
    h.step();
    h.game->gotoRoom("MenuPrincipal");
    h.step();
  }
  EXPECT_EQ(h.room().count<objController>(), 1);
  EXPECT_EQ(h.first<objController>()->id(), id);
  EXPECT_EQ(h.room().count<objMusic>(), 1);
  EXPECT_EQ(h.room().count<objAchievementC>(), 1);
}
