#pragma once
// The solids and families every level is built from. Solids have no behaviour of their
// own: the hero cannot enter them by its own motion. Families group the objects that
// share a rule: every member of objBad kills the hero, and so on.
#include "engine/instance.h"

namespace tarnel {

// Plain floor, ceiling and wall.
class obj_block : public engine::Instance {
  TARNEL_OBJECT(obj_block, engine::Instance)
};

// A wall the hero can jump off.
class objWallJump : public engine::Instance {
  TARNEL_OBJECT(objWallJump, engine::Instance)
};

// A slide wall (worlds 2 to 4): the hero slides down it and dashes off.
class objWallDown : public engine::Instance {
  TARNEL_OBJECT(objWallDown, engine::Instance)
};

// Hazards that kill the hero of every world.
class objBad : public engine::Instance {
  TARNEL_OBJECT(objBad, engine::Instance)
};

// Hazards that kill the heroes of worlds 1 to 3.
class objHazard : public engine::Instance {
  TARNEL_OBJECT(objHazard, engine::Instance)
};

// Doors: a door overlapping the hero together with a solid crushes it (worlds 2, 3).
class objPortas : public engine::Instance {
  TARNEL_OBJECT(objPortas, engine::Instance)
};

// Bodies the water pushes.
class objPhysics : public engine::Instance {
  TARNEL_OBJECT(objPhysics, engine::Instance)
};

}  // namespace tarnel
