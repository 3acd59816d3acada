#pragma once
// Markers the devices meet: invisible rectangles the level places, with no behaviour.
#include "engine/instance.h"

namespace tarnel {

// World 2: doors, moving saws, the moving laser and the field blocks stop, turn or rest here.
class objPortaLimit : public engine::Instance {
  TARNEL_OBJECT(objPortaLimit, engine::Instance)
};
// World 4: the moving rings and the monkey turn back here.
class objM4Limit : public engine::Instance {
  TARNEL_OBJECT(objM4Limit, engine::Instance)
};
// World 3: rolling stones break here.
class objM3StoneBreaker : public engine::Instance {
  TARNEL_OBJECT(objM3StoneBreaker, engine::Instance)
};
// World 4: cannon balls break here.
class objM4BallBreaker : public engine::Instance {
  TARNEL_OBJECT(objM4BallBreaker, engine::Instance)
};

}  // namespace tarnel
