/*
 * Builds the view record of each room from two tables and the current screen size. `levelView`
 * looks up a level's start position and camera speed, `followingView` turns them into a camera on
 * the hero, and `fixedView` supplies the base that both kinds of room share. `configureViews`
 * stores the results by room name. The records copy the global width and height, so it has to run
 * again whenever those change.
 */
#include "core/views.h"

#include "core/globals.h"
#include "core/hero.h"
#include "core/rooms.h"
#include "engine/path.h"
#include "engine/util.h"

namespace tarnel {

namespace {

// Start position of the view in each level room, by level (row) and world (column).
constexpr engine::Point kStart[kLevelsPerWorld][kWorlds] = {
    //        world 1     world 2      world 3      world 4
    /*  1 */ {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
    /*  2 */ {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
    /*  3 */ {{0, 0}, {0, 0}, {0, 0}, {1000, 0}},
    /*  4 */ {{0, 0}, {0, 100}, {0, 0}, {0, 0}},
    /*  5 */ {{0, 0}, {536, 375}, {0, 0}, {0, 0}},
    /*  6 */ {{0, 0}, {0, 280}, {0, 0}, {1200, 0}},
    /*  7 */ {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
    /*  8 */ {{0, 0}, {1090, 0}, {0, 1400}, {850, 400}},
    /*  9 */ {{894, 0}, {0, 300}, {1800, 100}, {900, 650}},
    /* 10 */ {{0, 300}, {0, 0}, {0, 300}, {0, 0}},
    /* 11 */ {{0, 0}, {0, 100}, {400, 0}, {1200, 600}},
    /* 12 */ {{0, 0}, {1400, 0}, {0, 650}, {0, 0}},
    /* 13 */ {{0, 0}, {0, 0}, {0, 0}, {0, 800}},
    /* 14 */ {{0, 0}, {0, 0}, {0, 950}, {0, 1400}},
    /* 15 */ {{0, 0}, {0, 424}, {0, 700}, {0, 0}},
    /* 16 */ {{0, 0}, {1300, 0}, {0, 1800}, {0, 0}},
    /* 17 */ {{0, 0}, {0, 0}, {400, 0}, {0, 200}},
    /* 18 */ {{0, 0}, {0, 250}, {0, 200}, {0, 2000}},
    /* 19 */ {{0, 0}, {500, 1600}, {550, 2200}, {0, 0}},
    /* 20 */ {{0, 40}, {1300, 0}, {0, 0}, {1100, 1900}},
    /* 21 */ {{0, 0}, {0, 600}, {1100, 800}, {0, 0}},
    /* 22 */ {{0, 0}, {0, 500}, {0, 100}, {500, 500}},
    /* 23 */ {{0, 496}, {0, 100}, {0, 0}, {0, 1400}},
    /* 24 */ {{0, 996}, {1400, 0}, {0, 0}, {400, 0}},
    /* 25 */ {{0, 200}, {0, 1100}, {350, 0}, {0, 700}},
    /* 26 */ {{0, 196}, {200, 0}, {0, 600}, {0, 0}},
    /* 27 */ {{0, 496}, {500, 0}, {500, 100}, {200, 200}},
    /* 28 */ {{0, 996}, {0, 500}, {0, 0}, {300, 0}},
    /* 29 */ {{0, 1000}, {0, 1250}, {0, 0}, {1400, 2000}},
    /* 30 */ {{0, 300}, {0, 0}, {0, 0}, {0, 0}},
};

// Catch-up speed of the camera (horizontal, vertical) over a run of levels of one world.
struct SpeedRun {
  // `first` and `last` are both inside the run.
  int world, first, last;
  double h, v;
};
// The runs of each world cover levels 1 to 30 without gap or overlap. A level in a gap would keep
// speed 0, and in an overlap the later run would win.
constexpr SpeedRun kSpeeds[] = {
    {1, 1, 27, 5, 7},    {1, 28, 30, 5, 10}, {2, 1, 4, 5, 5},  {2, 5, 30, 5, 7},  {3, 1, 12, 5, 7},
    {3, 13, 14, 10, 10}, {3, 15, 30, 5, 7},  {4, 1, 19, 5, 7}, {4, 20, 30, 7, 7},
};

}  // namespace

LevelView levelView(int world, int level) {
  LevelView lv;
  // Guards the table index below; a world or level out of range gets the start 0, 0 and speed 0.
  if (world < 1 || world > kWorlds || level < 1 || level > kLevelsPerWorld) return lv;
  // Rows and columns count from 0: M2L5 reads kStart[4][1], which is 536, 375, and then takes
  // speeds 5 and 7 from the run of levels 5 to 30.
  lv.x = kStart[level - 1][world - 1].x;
  lv.y = kStart[level - 1][world - 1].y;
  for (const SpeedRun& s : kSpeeds) {
    if (s.world == world && level >= s.first && level <= s.last) {
      lv.hspeed = s.h;
      lv.vspeed = s.v;
    }
  }
  return lv;
}

engine::ViewConfig fixedView() {
  engine::ViewConfig vc;
  vc.visible = true;
  vc.x = 0;
  vc.y = 0;
  vc.w = G().width;
  vc.h = G().height;
  // With nothing to follow, the view stays where it is put, and the borders and speeds have no
  // target to act on.
  vc.follow = nullptr;
  vc.hborder = 0;
  vc.vborder = 0;
  vc.hspeed = engine::kUnlimited;
  vc.vspeed = engine::kUnlimited;
  return vc;
}

engine::ViewConfig followingView(const LevelView& lv) {
  engine::ViewConfig vc = fixedView();
  vc.x = lv.x;
  vc.y = lv.y;
  vc.follow = &engine::kindOf<objPlayer>();
  // Borders of half the view on each side leave no free zone in the middle, so the camera moves as
  // soon as the hero leaves the centre, as fast as the level's speeds allow.
  vc.hborder = G().width / 2;
  vc.vborder = G().height / 2;
  vc.hspeed = lv.hspeed;
  vc.vspeed = lv.vspeed;
  return vc;
}

// The order of the passes matters, since a later one overwrites an earlier. Level rooms named in
// the room order first get a fixed view and must be given their following view last, or their
// camera would stand still.
void configureViews(engine::Game& game) {
  auto& views = game.viewConfigs();
  game.defaultView = fixedView();
  for (const std::string& name : game.roomOrder())
    if (name != "Init") views[name] = fixedView();
  // Covers screens that the room order does not name; for the others it stores the same fixed view
  // again.
  for (const Screen& s : screens()) views[std::string(s.name)] = fixedView();
  for (int w = 1; w <= kWorlds; ++w)
    for (int n = 1; n <= kLevelsPerWorld; ++n)
      views[levelRoom(w, n)] = followingView(levelView(w, n));
}

}  // namespace tarnel
