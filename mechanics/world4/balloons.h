#pragma once
// World 4's balloons. A balloon on a string (objCorda, whose shape the hero tests in its
// own frame) does nothing until it touches the hero: then it stays with the hero while
// the hero hangs from it, floats off as a loose balloon once the hero lets go, and pops
// on anything deadly, dropping the hero with one air jump left.
#include "engine/instance.h"

namespace tarnel {

// What a balloon on a string does in every frame in which it touches the hero. (The
// balloon kind itself is the hero's, core/hero_markers.h; this is its contact with it.)
void balloonTouchesHero(engine::Instance& balloon, engine::Instance& hero);

// A balloon the hero let go of: it rises 7 pixels a frame for the rest of the visit and
// meets nothing.
class objCordaDouble : public engine::Instance {
  TARNEL_OBJECT(objCordaDouble, engine::Instance)
  void onCreate() override;
};

}  // namespace tarnel
