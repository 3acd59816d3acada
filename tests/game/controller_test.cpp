// The level controller: one for the whole run, its room-start resets and the set-up
// call, the time tick that counts only running frames, and the bar: where its pictures
// sit on every display shape, what each mission column shows, and how it goes at the
// finish and comes back after the platform discards it.
#include "core/controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/globals.h"
#include "engine/game.h"
#include "tests/game/startup_support.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tarnel;
using startup_support::globals;
using Cmd = engine::DrawCommand;

namespace {

// Launches on a display of w × h, then enters `room` (which places a controller), so the
// display is measured and the views are set as in the game.
void enterFromLaunch(Harness& h, int w, int hgt, const std::string& room) {
  h.rooms.addFile("Init", TARNEL_ASSETS_DIR "/rooms/Init.tmx");
  h.rooms.addFile("Orvane", TARNEL_ASSETS_DIR "/rooms/Orvane.tmx");
  // The size must be set before the start, because the launch is what measures the display.
  h.backend.platform.width = w;
  h.backend.platform.height = hgt;
  h.start("Init");
  h.step();
  // gotoRoom asks for the change and the step after it carries it out, so on return the room has
  // started and been drawn once.
  h.game->gotoRoom(room);
  h.step();
}

// A level-like room that is not one of the 120 levels: the set-up leaves it alone, so a
// test sets the counters itself.
MapBuilder levelRoom() {
  return MapBuilder(60, 30).object("objController", 0, 0);
}

objController& controller(Harness& h) {
  // Looked up afresh on each call. A missing controller throws, which ends the test with a message
  // instead of a null dereference.
  auto* c = h.first<objController>();
  if (!c) throw std::runtime_error("no controller");
  return *c;
}

// The commands of the last frame that draw into the bar's surface, and the rest.
struct Split {
  // These are copies, so a Split stays valid after later steps replace the frame's command list.
  std::vector<Cmd> surface, screen;
  bool built = false;  // the frame drew a picture into the surface
};
// Walks the frame in drawing order and lets SetTarget and ResetTarget switch between the two
// lists; those two commands land in neither. A ClearTarget inside the surface is kept in the
// surface list and counts as built. Which surface is the target is not looked at.
Split split(Harness& h) {
  Split s;
  bool inSurface = false;
  for (const Cmd& c : h.backend.graphics.last.commands) {
    if (c.type == Cmd::SetTarget) {
      inSurface = true;
      continue;
    }
    if (c.type == Cmd::ResetTarget) {
      inSurface = false;
      continue;
    }
    if (inSurface) {
      s.surface.push_back(c);
      s.built = true;
    } else {
      s.screen.push_back(c);
    }
  }
  return s;
}

// Returns the first match, or null. The pointer goes into the vector passed in, so the caller has
// to keep its Split in a variable while using it.
const Cmd* findSprite(const std::vector<Cmd>& cmds, const std::string& name) {
  for (const Cmd& c : cmds)
    if ((c.type == Cmd::SpriteStretched || c.type == Cmd::SpriteFrame) && c.sprite &&
        c.sprite->name == name)
      return &c;
  return nullptr;
}

int countType(const std::vector<Cmd>& cmds, Cmd::Type t) {
  return static_cast<int>(
      std::count_if(cmds.begin(), cmds.end(), [t](const Cmd& c) { return c.type == t; }));
}

// Sets the counters and rebuilds the room (the bar is built at room start from `comb`).
void setAndRestart(Harness& h, double comb) {
  globals(h).comb = comb;
  h.game->restartRoom();
  h.step();  // the restart
  h.step();  // the first frame of the rebuilt room draws the bar
}

}  // namespace

TEST(Controller, RoomStartResetsTheRunAndTellsMenusFromLevels) {
  struct Case {
    const char* room;
    double isplaying, candie;
  };
  const Case cases[] = {
      {"MenuPrincipal", 0, 0}, {"MenuMundos", 0, 0},  {"MenuOptions", 0, 0},
      {"MenuHTP", 0, 0},       {"MenuCredits", 0, 0}, {"MenuAchievements", 0, 0},
      {"MenuUC", 0, 0},        {"MenuM1Intro", 0, 0}, {"MenuM1", 0, 0},
      {"MenuM4", 0, 0},        {"tstLevel", 1, 1},    {"Orvane", 1, 1},
  };
  for (const Case& c : cases) {
    Harness h;
    // The run starts in a room that places a controller, while the room under test places none.
    // Whatever controller is found there has come along from the first room.
    h.addRoom("tstStart", levelRoom());
    h.addRoom(c.room, MapBuilder(28, 16));
    h.start("tstStart");
    auto& g = globals(h);
    // Everything the room start should reset gets a value different from the expected one, so a
    // reset that is skipped shows up. The alarm's 3 likewise cannot be taken for a fresh 30.
    g.complete = 1;
    g.mission1 = g.mission2 = g.mission3 = 1;
    g.items = 2;
    g.noitems = 0;
    controller(h).candie = 1;
    controller(h).alarm[0] = 3;
    h.game->gotoRoom(c.room);
    h.step();
    EXPECT_EQ(g.complete, 0) << c.room;
    EXPECT_EQ(g.mission1 + g.mission2 + g.mission3, 0) << c.room;
    EXPECT_EQ(g.items, 0) << c.room;
    EXPECT_EQ(g.isplaying, c.isplaying) << c.room;
    // candie was 1 before the change: a menu clears it and a level leaves it at 1.
    EXPECT_EQ(controller(h).candie, c.candie) << c.room;
    EXPECT_EQ(controller(h).alarm[0], 30) << c.room << ": the tick starts afresh";
    EXPECT_EQ(controller(h).barExists(), c.isplaying == 1) << c.room;
    EXPECT_EQ(h.room().count<objController>(), 1) << c.room;
  }
}

TEST(Controller, TheDeathsBudgetIsSetOncePerVisitAndClearedByAMenu) {
  Harness h;
  h.addRoom("tstStart", levelRoom());
  h.addRoom("M1L2", MapBuilder(28, 16));  // deaths 3, jumps 5
  h.addRoom("MenuM1", MapBuilder(28, 16));
  h.start("tstStart");
  auto& g = globals(h);
  h.game->gotoRoom("M1L2");
  h.step();
  EXPECT_EQ(g.comb, 2);
  EXPECT_EQ(g.deaths, 3);
  EXPECT_EQ(g.jumps, 5);
  EXPECT_EQ(controller(h).candie, 1);
  // Neither value equals its budget of 3 or 5, so keeping and setting again can be told apart
  // after the restart.
  g.deaths = 1;  // two deaths
  g.jumps = -2;
  h.game->restartRoom();
  h.step();
  EXPECT_EQ(g.deaths, 1) << "a restart keeps the budget";
  EXPECT_EQ(g.jumps, 5) << "the jumps budget comes back at every start";
  // The restart happened with candie at 1 and kept deaths at 1. The menu leaves candie at 0, and
  // the entry after it sets deaths back to 3.
  h.game->gotoRoom("MenuM1");
  h.step();
  EXPECT_EQ(controller(h).candie, 0);
  h.game->gotoRoom("M1L2");
  h.step();
  EXPECT_EQ(g.deaths, 3) << "a fresh entry sets it again";
}

TEST(Controller, APlacedControllerNeverDuplicatesThePersistentOne) {
  Harness h;
  h.addRoom("tstLevel", levelRoom());
  h.start("tstLevel");
  const uint64_t id = controller(h).id();
  controller(h).candie = 1;
  // Each restart reads the room's map again, and that map places a controller while the persistent
  // one is alive. The unchanged id shows that the old one stays, not that a new one replaces it.
  for (int i = 0; i < 3; ++i) {
    h.game->restartRoom();
    h.step();
  }
  EXPECT_EQ(h.room().count<objController>(), 1);
  EXPECT_EQ(controller(h).id(), id);
  EXPECT_EQ(controller(h).candie, 1);
}

TEST(Controller, TheTimeTickCountsOnlyRunningFramesAndResumesWithWhatItHadLeft) {
  Harness h;
  h.addRoom("tstLevel", levelRoom());
  h.start("tstLevel");
  auto& g = globals(h);
  g.time = 10;
  g.pause = 0;
  h.step(29);
  EXPECT_EQ(g.time, 10);
  h.step();
  EXPECT_EQ(g.time, 9) << "frame 30";
  // The last tick was at frame 30 and the next is due at 60, so 15 frames remain here.
  h.step(15);  // frame 45: 15 frames to the next tick
  g.pause = 1;
  h.step(100);  // the pause menu is up; the freezing frame's timer phase still counted
  EXPECT_EQ(g.time, 9);
  // 15 frames were left and the freezing frame took one more, which leaves 14 in store. The other
  // 99 frozen frames take nothing.
  EXPECT_EQ(controller(h).savingalarm.savedTimer(0), 14);
  g.pause = 0;
  // The first of these frames only puts the 14 back on the timer, so 13 of them count down and one
  // is still left. The next step brings the tick.
  h.step(14);
  EXPECT_EQ(g.time, 9);
  h.step();
  EXPECT_EQ(g.time, 8) << "the tick came with the 14 frames it had left";
  h.step(30);
  EXPECT_EQ(g.time, 7);
}

TEST(Controller, ALevelEnteredFrozenDoesNotTickUntilItThaws) {
  Harness h;
  h.addRoom("tstLevel", levelRoom());
  h.start("tstLevel");
  auto& g = globals(h);
  g.time = 5;
  g.pause = 1;  // the hero's creation froze the level
  // Longer than a full tick of 30, so a timer that ran on would have changed the time. The first
  // frozen frame still counts, which stores 29.
  h.step(57);
  EXPECT_EQ(g.time, 5);
  g.pause = 0;
  // One thaw frame and 28 counted ones: a single frame of the stored 29 remains.
  h.step(29);
  EXPECT_EQ(g.time, 5);
  h.step();
  EXPECT_EQ(g.time, 4) << "the thaw frame restores the tick; 29 more running frames end it";
}

TEST(Bar, PicturesSitAtTheirDesignPlacesOnEveryDisplayShape) {
  struct Pic {
    const char* sprite;
    double x, y, w, h;
  };
  struct Case {
    int dw, dh;
    double comb;
    double stripH;
    std::vector<Pic> pics;
  };
  // Sizes and x positions scale with the view's width, 896 being the design width. At 1024 x 768
  // the view is 504 * 4 / 3 = 672 wide, a scale of 0.75: the strip is 56 * 0.75 = 42 high and the
  // restart button sits at 678 * 0.75 = 508.5. At 2160 x 1080 it is 1008 wide, a scale of 1.125.
  // The y of 7 does not scale.
  const Case cases[] = {
      {1280,
       720,
       1,
       56,
       {{"sprtNoDiamantes", 10, 7, 40, 42},
        {"sprtSaltos", 120, 7, 51, 27},
        {"sprtDiamantes", 230, 7, 40, 42},
        {"sprtRestartButton", 678, 0, 62, 72},
        {"sprtSkipButton", 750, 0, 62, 72},
        {"sprtPauseButton", 822, 0, 62, 72}}},
      {1024,
       768,
       2,
       42,
       {{"sprtMortes", 7.5, 7, 58.5, 32.25},
        {"sprtSaltos", 100.5, 7, 38.25, 20.25},
        {"sprtDiamantes", 183, 7, 30, 31.5},
        {"sprtRestartButton", 508.5, 0, 46.5, 54},
        {"sprtSkipButton", 562.5, 0, 46.5, 54},
        {"sprtPauseButton", 616.5, 0, 46.5, 54}}},
      {2160,
       1080,
       4,
       63,
       {{"sprtMortes", 11.25, 7, 87.75, 48.375},
        {"sprtRelogio", 150.75, 7, 51.75, 49.5},
        {"sprtDiamantes", 274.5, 7, 45, 47.25},
        {"sprtPauseButton", 924.75, 0, 69.75, 81}}},
      {1280,
       720,
       3,
       56,
       {{"sprtNoDiamantes", 10, 7, 40, 42},
        {"sprtRelogio", 120, 7, 46, 44},
        {"sprtDiamantes", 230, 7, 40, 42}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dw) + "x" + std::to_string(c.dh) + " comb " +
                 std::to_string(c.comb));
    Harness h;
    h.addRoom("tstLevel", levelRoom());
    enterFromLaunch(h, c.dw, c.dh, "tstLevel");
    // The pictures are drawn into the surface when the room starts, so a new comb needs a restart
    // before it shows there.
    setAndRestart(h, c.comb);
    const Split s = split(h);
    ASSERT_TRUE(s.built);
    const double viewW = globals(h).width;
    // The strip first, black at 0.9, across the view.
    const auto strip = std::find_if(s.surface.begin(), s.surface.end(),
                                    [](const Cmd& cmd) { return cmd.type == Cmd::Rect; });
    ASSERT_NE(strip, s.surface.end());
    EXPECT_EQ(strip->x, 0);
    EXPECT_EQ(strip->y, 0);
    EXPECT_EQ(strip->x2, viewW);
    EXPECT_DOUBLE_EQ(strip->y2, c.stripH);
    EXPECT_EQ(strip->colour, engine::kBlack);
    EXPECT_DOUBLE_EQ(strip->alpha, 0.9);
    EXPECT_EQ(findSprite(s.surface, "backDark"), nullptr) << "only a rebuild carries the wash";
    // The lists for comb 3 and 4 leave out some buttons; a picture that is not listed is not
    // checked.
    for (const Pic& p : c.pics) {
      const Cmd* cmd = findSprite(s.surface, p.sprite);
      ASSERT_NE(cmd, nullptr) << p.sprite;
      EXPECT_DOUBLE_EQ(cmd->x, p.x) << p.sprite;
      EXPECT_DOUBLE_EQ(cmd->y, p.y) << p.sprite;
      EXPECT_DOUBLE_EQ(cmd->w, p.w) << p.sprite;
      EXPECT_DOUBLE_EQ(cmd->h, p.h) << p.sprite;
      EXPECT_EQ(cmd->frame, 0);
      EXPECT_DOUBLE_EQ(cmd->alpha, 1) << p.sprite;
    }
    // The surface is the view's size and is drawn at the view's origin.
    const auto drawn = std::find_if(s.screen.begin(), s.screen.end(),
                                    [](const Cmd& cmd) { return cmd.type == Cmd::DrawSurface; });
    ASSERT_NE(drawn, s.screen.end());
    // Positions inside the surface are relative to the view, so it has to be drawn at the view's
    // corner in room coordinates to line up with the screen.
    EXPECT_EQ(drawn->x, h.room().view().x);
    EXPECT_EQ(drawn->y, h.room().view().y);
    EXPECT_EQ(drawn->w, viewW);
    EXPECT_EQ(drawn->h, 504);
  }
}

TEST(Bar, NothingOfTheLevelIsDrawnOverTheStrip) {
  // The controller comes from an earlier room, so every tile and gem of this one is newer:
  // the depth alone must put the bar in front of them.
  Harness h;
  h.addRoom("tstStart", levelRoom());
  h.addRoom("tstLevel", MapBuilder({"############################", "#..........................#",
                                    "#..........................#", "############################"})
                            .legend('#', "obj_block")
                            .object("objGem", 300, 20)
                            .object("objGem", 840, 10));
  h.start("tstStart");
  // Set before the change of room, since the bar is built from it at the room start.
  globals(h).comb = 1;
  h.game->gotoRoom("tstLevel");
  h.step(2);
  const uint64_t bar = controller(h).id();
  const auto& cmds = h.backend.graphics.last.commands;
  const auto drawn = std::find_if(cmds.begin(), cmds.end(),
                                  [](const Cmd& c) { return c.type == Cmd::DrawSurface; });
  ASSERT_NE(drawn, cmds.end());
  // Keeps the second loop honest: if nothing of the level were drawn under the strip, "nothing
  // drawn over it" would hold for no reason. The top row alone has 28 walls.
  int levelDrawnBefore = 0;
  // The tag above its low 8 bits is the id of the instance that drew the command, so this leaves
  // out the controller's own drawing.
  for (auto c = cmds.begin(); c != drawn; ++c)
    if ((c->tag >> 8) != bar && c->y < 56) ++levelDrawnBefore;
  EXPECT_GT(levelDrawnBefore, 20) << "the top row of walls and the gems lie under the strip";
  // Starts at the surface itself, and the controller's numbers and marks after it pass because
  // they carry the same id.
  for (auto c = drawn; c != cmds.end(); ++c)
    EXPECT_EQ(c->tag >> 8, bar) << "command " << c->type << " at y " << c->y
                                << " drawn over the bar";
}

TEST(Bar, AnUnknownLayoutShowsTheStripAndTheButtonsOnly) {
  // One value below the layouts 1 to 4, one above, one between two of them and one negative.
  for (double comb : {0.0, 5.0, 2.5, -1.0}) {
    Harness h;
    h.addRoom("tstLevel", levelRoom());
    h.start("tstLevel");
    setAndRestart(h, comb);
    const Split s = split(h);
    ASSERT_TRUE(s.built) << comb;
    EXPECT_EQ(countType(s.surface, Cmd::Rect), 1) << comb;
    EXPECT_EQ(countType(s.surface, Cmd::SpriteStretched), 3) << comb << ": the three buttons";
    EXPECT_NE(findSprite(s.surface, "sprtPauseButton"), nullptr);
    EXPECT_EQ(countType(s.screen, Cmd::Text), 0) << comb;
    EXPECT_EQ(countType(s.screen, Cmd::SpriteStretched), 0) << comb;
  }
}

TEST(Bar, EachColumnShowsItsNumberItsDoneMarkOrItsFailMark) {
  struct Case {
    double comb, items, deaths, jumps, time, m1, m2, m3;
    std::vector<std::string> shown;  // columns 1..3: a number, "done" or "fail"
  };
  // The first column follows items for comb 1 and 3 and fails once one is taken; for 2 and 4 it
  // follows deaths and fails at 0. The second is jumps for 1 and 2, time for 3 and 4, and fails
  // below 0, not at 0. The third counts items. A mission value of 1 overrides its column, so {1,
  // 1, 0, -3} with missions 1 and 3 set fails in the middle alone.
  const Case cases[] = {
      {1, 0, 0, 7, 0, 0, 0, 0, {"0", "7", "0"}},     // no gems taken yet
      {1, 1, 0, 7, 0, 0, 0, 0, {"fail", "7", "1"}},  // a gem taken: no-gems lost
      {1, 0, 0, 0, 0, 0, 0, 0, {"0", "0", "0"}},     // the last jump still counts
      {1, 0, 0, -1, 0, 0, 0, 0, {"0", "fail", "0"}},
      {2, 3, 1, 4, 0, 0, 0, 0, {"1", "4", "3"}},
      {2, 0, 0, 4, 0, 0, 0, 0, {"fail", "4", "0"}},  // the deaths budget spent
      {3, 2, 0, 0, 0, 0, 0, 0, {"fail", "0", "2"}},  // time 0: its last tick
      {3, 0, 0, 0, -1, 0, 0, 0, {"0", "fail", "0"}},
      {4, 2, 2, 0, 31, 0, 0, 0, {"2", "31", "2"}},
      // Stars stored by an earlier finish show done, whatever the attempt does.
      {4, 2, 0, 0, -1, 1, 1, 1, {"done", "done", "done"}},
      {1, 1, 0, -3, 0, 1, 0, 1, {"done", "fail", "done"}},
  };
  // Centres of the columns at scale 1, one set for comb 1 and 3, the other for 2 and 4.
  const double anchors13[] = {66, 181, 280}, anchors24[] = {85, 195, 294};
  for (const Case& c : cases) {
    SCOPED_TRACE("comb " + std::to_string(c.comb) + " items " + std::to_string(c.items) +
                 " deaths " + std::to_string(c.deaths));
    Harness h;
    h.addRoom("tstLevel", levelRoom());
    h.start("tstLevel");
    auto& g = globals(h);
    g.comb = c.comb;
    h.step();
    g.items = c.items;
    g.deaths = c.deaths;
    g.jumps = c.jumps;
    g.time = c.time;
    g.mission1 = c.m1;
    g.mission2 = c.m2;
    g.mission3 = c.m3;
    // No restart is needed, as the numbers and marks are drawn straight to the screen from the
    // globals in each frame.
    h.step();
    const Split s = split(h);
    const double* anchors = (c.comb == 2 || c.comb == 4) ? anchors24 : anchors13;
    for (int col = 0; col < 3; ++col) {
      // Collects whatever is drawn at the column's anchor, so that an empty column and one with
      // both a number and a mark fail the size check below.
      std::vector<std::string> at;
      for (const Cmd& cmd : s.screen) {
        if (cmd.x != anchors[col]) continue;
        if (cmd.type == Cmd::Text) {
          at.push_back(cmd.text);
          EXPECT_EQ(cmd.y, 28);
          EXPECT_EQ(cmd.colour, engine::kWhite);
          EXPECT_EQ(cmd.alpha, 1);
        } else if (cmd.type == Cmd::SpriteStretched) {
          // Another sprite becomes "?", which equals no expected entry.
          at.push_back(cmd.sprite->name == "sprtDone"   ? "done"
                       : cmd.sprite->name == "sprtFail" ? "fail"
                                                        : "?");
          EXPECT_EQ(cmd.y, 10);
          EXPECT_EQ(cmd.w, 38);
          EXPECT_EQ(cmd.h, 38);
        }
      }
      ASSERT_EQ(at.size(), 1u) << "column " << col + 1;
      EXPECT_EQ(at[0], c.shown[col]) << "column " << col + 1;
    }
  }
}

TEST(Bar, ValuesFollowTheViewAsTheCameraMoves) {
  Harness h;
  h.addRoom("tstLevel", levelRoom());
  enterFromLaunch(h, 1024, 768, "tstLevel");
  globals(h).comb = 2;
  globals(h).deaths = 2;
  h.room().view().x = 400;
  h.room().view().y = 300;
  h.step();
  const Split s = split(h);
  const auto drawn = std::find_if(s.screen.begin(), s.screen.end(),
                                  [](const Cmd& c) { return c.type == Cmd::DrawSurface; });
  ASSERT_NE(drawn, s.screen.end());
  EXPECT_EQ(drawn->x, 400);
  EXPECT_EQ(drawn->y, 300);
  // Finds the number by its text, so no column drawn earlier may show 2 as well.
  const auto deaths = std::find_if(s.screen.begin(), s.screen.end(), [](const Cmd& c) {
    return c.type == Cmd::Text && c.text == "2";
  });
  ASSERT_NE(deaths, s.screen.end());
  // The anchor scales with the view's width, 672 / 896 = 0.75, giving 463.75. The 28 in y does not
  // scale.
  EXPECT_DOUBLE_EQ(deaths->x, 400 + 85 * 0.75);
  EXPECT_EQ(deaths->y, 300 + 28);
}

TEST(Bar, GoneFromTheFrameTheLevelIsCompleteAndReleasedOnce) {
  Harness h;
  h.addRoom("tstLevel", levelRoom());
  h.addRoom("MenuM1", MapBuilder(28, 16));
  h.start("tstLevel");
  globals(h).comb = 1;
  h.step(3);
  ASSERT_TRUE(controller(h).barExists());
  // The handle is kept from before the finish, so that the check after it asks about the very
  // surface that was in use.
  const int surface = controller(h).surfaceplay;
  globals(h).complete = 1;
  h.step();
  const Split s = split(h);
  EXPECT_EQ(countType(s.screen, Cmd::DrawSurface), 0);
  EXPECT_EQ(countType(s.screen, Cmd::Text), 0);
  EXPECT_FALSE(controller(h).barExists());
  EXPECT_FALSE(h.game->draw().surfaceExists(surface));
  h.step(5);
  h.game->gotoRoom("MenuM1");
  h.step();  // released again at the room end: nothing happens
  EXPECT_EQ(globals(h).isplaying, 0);
  EXPECT_FALSE(controller(h).barExists());
}

TEST(Bar, LeavingALevelReleasesItsSurface) {
  Harness h;
  h.addRoom("tstLevel", levelRoom());
  h.addRoom("MenuM1", MapBuilder(28, 16));
  h.start("tstLevel");
  h.step();
  const int surface = controller(h).surfaceplay;
  ASSERT_TRUE(h.game->draw().surfaceExists(surface));
  h.game->gotoRoom("MenuM1");
  h.step();
  EXPECT_FALSE(h.game->draw().surfaceExists(surface));
  h.step();
  EXPECT_EQ(countType(split(h).screen, Cmd::DrawSurface), 0) << "no bar in a menu";
}

TEST(Bar, ALostSurfaceIsRebuiltNextFrameWithTheDarkWashEvenWhileFrozen) {
  Harness h;
  h.addRoom("tstLevel", levelRoom());
  enterFromLaunch(h, 1024, 768, "tstLevel");
  globals(h).comb = 4;
  globals(h).deaths = 2;
  globals(h).time = 40;
  globals(h).pause = 1;  // the rebuild timer is not frozen
  h.step(2);
  const int lost = controller(h).surfaceplay;
  // Stands for the platform discarding the surface. The next frame notices and makes a new one;
  // the frame after that fills it and draws it.
  h.backend.graphics.loseSurface(lost);
  h.step();
  {
    const Split s = split(h);
    EXPECT_FALSE(s.built) << "the frame of the loss draws no strip";
    EXPECT_EQ(countType(s.screen, Cmd::DrawSurface), 0);
    EXPECT_EQ(countType(s.screen, Cmd::Text), 3) << "the values are drawn all the same";
    // The handle is new already, but nothing has been drawn into it, which is why this frame must
    // not show it.
    EXPECT_NE(controller(h).surfaceplay, lost);
    EXPECT_TRUE(controller(h).barExists());
  }
  h.step();
  {
    const Split s = split(h);
    ASSERT_TRUE(s.built);
    ASSERT_FALSE(s.surface.empty());
    // The clear has to come first: anything drawn before it would be wiped out.
    EXPECT_EQ(s.surface[0].type, Cmd::ClearTarget);
    EXPECT_EQ(s.surface[0].alpha, 0) << "cleared to transparent";
    const Cmd* dark = findSprite(s.surface, "backDark");
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->x, 0);
    EXPECT_EQ(dark->y, 0);
    // The wash covers the whole view: 504 * 1024 / 768 = 672.
    EXPECT_EQ(dark->w, 672);
    EXPECT_EQ(dark->h, 504);
    // findSprite returns a pointer into s.surface, so equal addresses prove the position: second,
    // right after the clear.
    EXPECT_EQ(&s.surface[1], dark) << "the wash goes under the strip";
    EXPECT_EQ(s.surface[2].type, Cmd::Rect);
    EXPECT_NE(findSprite(s.surface, "sprtRelogio"), nullptr);
    EXPECT_EQ(countType(s.screen, Cmd::DrawSurface), 1);
    EXPECT_EQ(countType(s.screen, Cmd::Text), 3);
  }
  h.step();
  EXPECT_FALSE(split(h).built) << "built once; later frames only draw it";
  EXPECT_EQ(countType(split(h).screen, Cmd::DrawSurface), 1);
}
