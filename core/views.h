#pragma once
// The view of every room: a fixed view for the splash and the menus, and for the 120
// level rooms a camera that follows the hero from the level's start position at the
// level's catch-up speed.
#include <string>
#include <vector>

#include "engine/game.h"

namespace tarnel {

// Where a level's view starts and how fast its camera catches up with the hero.
struct LevelView {
  double x = 0, y = 0;
  double hspeed = 0, vspeed = 0;
};
// The level M<world>L<level>, world 1..4, level 1..30.
LevelView levelView(int world, int level);

// The view records for the current `width` and `height`.
engine::ViewConfig fixedView();
engine::ViewConfig followingView(const LevelView& lv);

// Gives every room but the first its view. Rooms outside both lists (fixtures, rooms still
// to come) get the fixed view, which is also the default for any room not listed.
void configureViews(engine::Game& game);

}  // namespace tarnel
