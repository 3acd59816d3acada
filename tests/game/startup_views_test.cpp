// The display measure and every room's view: the width table, the guard for a display
// that reports no usable size, the level rows, and the camera of a level.
#include <gtest/gtest.h>

#include "core/display.h"
#include "core/freeze.h"
#include "core/globals.h"
#include "core/hero.h"
#include "core/views.h"
#include "engine/game.h"
#include "tests/game/startup_support.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tarnel;
using startup_support::globals;

namespace {

// The menu is a blank map of 28 × 16 tiles, 896 × 512 at 32 px a tile, so reaching it needs no
// asset, while Init and Orvane are the game's own files.
void addStartRooms(Harness& h) {
  h.rooms.addFile("Init", TARNEL_ASSETS_DIR "/rooms/Init.tmx");
  h.rooms.addFile("Orvane", TARNEL_ASSETS_DIR "/rooms/Orvane.tmx");
  h.addRoom("MenuPrincipal", MapBuilder(28, 16));
}

// Runs the first frame of Init on a display of w × h pixels.
void launch(Harness& h, int w, int hgt) {
  addStartRooms(h);
  // The size must be in place before the first frame runs, since that frame measures the display
  // and fills the view table from it.
  h.backend.platform.width = w;
  h.backend.platform.height = hgt;
  h.start("Init");
  h.step();
}

}  // namespace

// The height is fixed at 504 and the width is 504 × w / h, rounded to a whole number: 1280 × 800
// gives 806.4 and so 806, while 854 × 480 gives 896.7 and so 897. The exact comparison of doubles
// holds because of that rounding.
TEST(Display, TheViewWidthFollowsTheDisplaysShape) {
  struct Case {
    int w, h;
    double width;
  };
  const Case cases[] = {
      {1920, 1080, 896},
      {1280, 720, 896},
      {1024, 768, 672},
      {1280, 800, 806},
      {960, 640, 756},
      {800, 480, 840},
      {2160, 1080, 1008},
      {854, 480, 897},
      // a phone of 19.5:9 and the real 21:9 monitors, the widest the art is made for
      {2340, 1080, 1092},
      {2560, 1080, 1195},
      {3440, 1440, 1204},
  };
  for (const Case& c : cases) {
    Harness h;
    launch(h, c.w, c.h);
    EXPECT_EQ(globals(h).width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(globals(h).height, 504);
    EXPECT_EQ(globals(h).device_w, c.w);
    EXPECT_EQ(globals(h).device_h, c.h);
    // The live view is checked beside the globals, because a right measure that never reached the
    // room would still show the wrong width.
    EXPECT_EQ(h.room().view().w, c.width) << "the splash is seen through it";
    EXPECT_EQ(h.room().view().h, 504);
  }
}

TEST(Display, ASizeThatCannotBeDividedOrIsPortraitNeverReachesTheLayout) {
  struct Case {
    int w, h;
    // The flag is needed because 896 is also the true width of a 16:9 display, so the width by
    // itself can't tell a fallback from a measure.
    bool valid;
    double width, device_w;
  };
  const Case cases[] = {
      {0, 0, false, 896, 0},        {0, 720, false, 896, 0},      {1280, 0, false, 896, 0},
      {-1280, 720, false, 896, 0},  {720, 1280, true, 896, 1280},  // portrait: measured on its side
      {768, 1024, true, 672, 1024},
  };
  for (const Case& c : cases) {
    // The function is called directly, with no room running. One bad side spoils the whole size:
    // 1280 × 0 reports a device width of 0, not 1280. A portrait size has its sides swapped first,
    // so 768 × 1024 is measured as 1024 × 768, which gives 672.
    const DisplaySize d = viewSizeFor(c.w, c.h);
    EXPECT_EQ(d.valid, c.valid) << c.w << "x" << c.h;
    EXPECT_EQ(d.width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(d.height, 504);
    EXPECT_EQ(d.device_w, c.device_w);
  }
}

TEST(Display, AWindowWithNoSizeAtLaunchIsMeasuredAtTheNextRoomThatHasOne) {
  Harness h;
  launch(h, 0, 0);
  EXPECT_EQ(globals(h).width, 896);
  EXPECT_EQ(h.room().view().w, 896);
  EXPECT_EQ(h.game->viewConfigs()["M1L1"].w, 896);
  // The window appears, 4:3; the next room start measures it and every view follows.
  h.backend.platform.width = 1024;
  h.backend.platform.height = 768;
  // Together with the frame that launch ran this makes 80, enough to pass the splash and start the
  // menu, whose start takes the new measure.
  h.step(79);
  ASSERT_EQ(h.room().name(), "MenuPrincipal");
  EXPECT_EQ(globals(h).width, 672);
  EXPECT_EQ(h.room().view().w, 672);
  EXPECT_EQ(h.game->viewConfigs()["M1L1"].w, 672);
  // The border is half the view's width, 672 / 2, so it has to be worked out again with the width
  // or the followed hero would sit off centre.
  EXPECT_EQ(h.game->viewConfigs()["M1L1"].hborder, 336);
}

TEST(Views, LevelRowsGiveTheStartPositionAndTheCatchUpSpeed) {
  struct Case {
    const char* room;
    double x, y, hspeed, vspeed;
  };
  const Case cases[] = {
      {"M1L1", 0, 0, 5, 7},        {"M1L9", 894, 0, 5, 7},      {"M1L24", 0, 996, 5, 7},
      {"M1L27", 0, 496, 5, 7},     {"M1L28", 0, 996, 5, 10},    {"M1L30", 0, 300, 5, 10},
      {"M2L4", 0, 100, 5, 5},      {"M2L5", 536, 375, 5, 7},    {"M2L19", 500, 1600, 5, 7},
      {"M3L12", 0, 650, 5, 7},     {"M3L13", 0, 0, 10, 10},     {"M3L14", 0, 950, 10, 10},
      {"M3L15", 0, 700, 5, 7},     {"M3L19", 550, 2200, 5, 7},  {"M4L19", 0, 0, 5, 7},
      {"M4L20", 1100, 1900, 7, 7}, {"M4L29", 1400, 2000, 7, 7}, {"M4L3", 1000, 0, 5, 7},
  };
  Harness h;
  // A 4:3 display gives 672, which differs from the fallback of 896, so the widths and borders
  // below prove that the rows follow the measure.
  launch(h, 1024, 768);
  for (const Case& c : cases) {
    const engine::ViewConfig& v = h.game->viewConfigs()[c.room];
    EXPECT_EQ(v.x, c.x) << c.room;
    EXPECT_EQ(v.y, c.y) << c.room;
    EXPECT_EQ(v.hspeed, c.hspeed) << c.room;
    EXPECT_EQ(v.vspeed, c.vspeed) << c.room;
    EXPECT_EQ(v.w, 672) << c.room;
    EXPECT_EQ(v.h, 504) << c.room;
    EXPECT_EQ(v.hborder, 336) << c.room;
    EXPECT_EQ(v.vborder, 252) << c.room;
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.follow, &engine::kindOf<objPlayer>()) << c.room << " follows the hero";
  }
}

TEST(Views, EveryLevelHasARowAndTheMenusAFixedView) {
  Harness h;
  launch(h, 2160, 1080);
  auto& views = h.game->viewConfigs();
  for (int w = 1; w <= 4; ++w)
    for (int n = 1; n <= 30; ++n) {
      const std::string name = levelRoom(w, n);
      // The lookup comes before the indexing, because indexing a map with a missing name would add
      // an empty row and hide the gap.
      ASSERT_TRUE(views.count(name)) << name;
      EXPECT_GT(views[name].hspeed, 0) << name;
      // A finite speed makes a level's camera glide after the hero, where the fixed menu views
      // below carry the unlimited one.
      EXPECT_LT(views[name].hspeed, engine::kUnlimited) << name;
    }
  for (const char* name :
       {"Orvane", "MenuPrincipal", "MenuMundos", "MenuOptions", "MenuHTP", "MenuCredits",
        "MenuAchievements", "MenuM1", "MenuM2", "MenuM3", "MenuM4", "MenuM1Intro", "MenuUC"}) {
    ASSERT_TRUE(views.count(name)) << name;
    const engine::ViewConfig& v = views[name];
    EXPECT_EQ(v.x, 0) << name;
    EXPECT_EQ(v.y, 0) << name;
    EXPECT_EQ(v.w, 1008) << name;
    EXPECT_EQ(v.h, 504) << name;
    EXPECT_EQ(v.follow, nullptr) << name;
    EXPECT_EQ(v.hspeed, engine::kUnlimited) << name;
  }
  EXPECT_FALSE(views.count("Init")) << "the first room keeps its own view";
  EXPECT_EQ(h.game->defaultView.w, 1008) << "a room on no list still sees the whole display";
}

TEST(Camera, ALevelOpensAtItsStartViewCatchesUpAtItsSpeedAndReopensThereAfterARestart) {
  struct Case {
    const char* room;
    double startX, startY, hspeed, vspeed;
  };
  const Case cases[] = {
      {"M3L13", 0, 0, 10, 10}, {"M1L28", 0, 996, 5, 10}, {"M2L5", 536, 375, 5, 7}};
  for (const Case& c : cases) {
    Harness h;
    addStartRooms(h);
    // A room of 100 × 80 tiles with the hero far from the start view.
    h.addRoom(c.room, MapBuilder(100, 80).object("objPlayerM1", 2000, 1800));
    h.start("Init");
    h.step();  // views configured
    // The rows must exist before the level starts, so Init gets its frame first. The change of
    // room takes effect in the step that follows.
    h.game->gotoRoom(c.room);
    h.step();
    engine::View& v = h.room().view();
    EXPECT_EQ(v.x, c.startX) << c.room;
    EXPECT_EQ(v.y, c.startY) << c.room;
    h.step(5);
    EXPECT_EQ(v.x, c.startX) << "detached: the view stays";
    EXPECT_EQ(v.y, c.startY);
    attachCamera(h.room());
    h.step(3);
    // Three frames move the view by three full steps: M2L5 goes from (536, 375) to (551, 396).
    EXPECT_EQ(v.x, c.startX + 3 * c.hspeed) << c.room;
    EXPECT_EQ(v.y, c.startY + 3 * c.vspeed) << c.room;
    h.game->restartRoom();
    h.step();
    // The view is fetched through the room again, because v was bound before the restart.
    EXPECT_EQ(h.room().view().x, c.startX) << "a restart reopens at the start view";
    EXPECT_EQ(h.room().view().y, c.startY);
    EXPECT_FALSE(cameraAttached(h.room()));
  }
}
