#pragma once
// The three missions of a level: when each kind is met, and how the bar and the finish
// panel picture it. The bar and the finish record share these tests, so what the bar
// shows as done during play is what the finish awards.
#include "core/globals.h"
#include "missions/level_table.h"

namespace tarnel {

// Met while the run counters stand so:
//   deaths  `deaths` above 0 (fewer deaths than the budget in this visit)
//   no gems `items` equal to `noitems` (no gem taken in this attempt)
//   jumps   `jumps` 0 or more;  time `time` 0 or more
//   gems    `items` equal to 3
bool missionMet(MissionKind kind, const Globals& g);

// The bar's icon of a mission kind: sprtMortes, sprtNoDiamantes, sprtSaltos, sprtRelogio,
// sprtDiamantes.
const char* barIcon(MissionKind kind);
// The finish panel's icon object of a mission kind, objFinishClock0 (time) ..
// objFinishClock4 (deaths); its number is also the frame it shows.
const char* finishIcon(MissionKind kind);
int finishIconFrame(MissionKind kind);

}  // namespace tarnel
