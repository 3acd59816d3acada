#pragma once
// The mission scripts of the levels: the set-up at every start of a level room, the
// finish record when the finish panel comes up, and the skip record at the skip
// button's touch. Each runs in the instance that calls it and acts on the current room:
// in a level M<w>L<n> of its own world it does its work, in any other room nothing.
// The four worlds share one implementation; the numbered names are the entry points
// each world's callers use.
#include "engine/instance.h"

namespace tarnel {

// Set-up, run by the level controller at every room start of a level, fresh entry or
// restart, after it has zeroed `complete`, the star flags and `items`:
//   - loads the level's stored stars into `mission1`..`mission3`;
//   - on a deaths level whose `candie` is 0 (the first start of a visit) sets `deaths`
//     to the budget and `candie` to 1, so one budget covers every death and restart;
//   - sets `jumps` or `time` to the level's budget, at every start;
//   - sets `comb`.
// `candie` is the controller's deaths-budget guard.
void scrptInitM(int world, engine::Instance& controller, double& candie);
void scrptInitM1(engine::Instance& controller, double& candie);
void scrptInitM2(engine::Instance& controller, double& candie);
void scrptInitM3(engine::Instance& controller, double& candie);
void scrptInitM4(engine::Instance& controller, double& candie);

// Finish record, run once by the finish panel at its creation: gives the panel the
// world's picture and its 19-frame timer 0, grants the world achievement at level 30,
// judges the three missions against the counters as they stand, raises the star flags
// of those met and stores them with "complete". A star is never taken back.
void scrptFinishM(int world, engine::Instance& panel);
void scrptFinishM1(engine::Instance& panel);
void scrptFinishM2(engine::Instance& panel);
void scrptFinishM3(engine::Instance& panel);
void scrptFinishM4(engine::Instance& panel);

// Skip record, run by the skip button at its touch: grants the world achievement at
// level 30 and stores the level as completed, without stars.
void scrptSkipLevelM(int world, engine::Instance& button);
void scrptSkipLevelM1(engine::Instance& button);
void scrptSkipLevelM2(engine::Instance& button);
void scrptSkipLevelM3(engine::Instance& button);
void scrptSkipLevelM4(engine::Instance& button);

}  // namespace tarnel
