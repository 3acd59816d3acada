#pragma once
// The mission set-up of a level room: loads the level's stored stars, sets its jumps or
// time budget, its deaths budget on a fresh entry, and its mission layout `comb`. The
// level controller calls it at every room start of a level of world 1 to 4, in its own
// context, so that it reads and writes the controller's `candie`.
namespace tarnel {

class objController;

// The set-up of world `world` (scrptInitM1 .. scrptInitM4) for the current room.
void scrptInitM(int world, objController& controller);

}  // namespace tarnel
