#pragma once
// The level table: for every level of worlds 1 to 4, which missions it has and how much
// of each budget the player gets. The table is fixed; a level's room name picks its row.
#include <string>

#include "core/globals.h"

namespace tarnel {

// The kinds a mission can have. Mission a is deaths or no gems, mission b jumps or time,
// mission c is the gems mission on every level.
enum class MissionKind { Deaths, NoGems, Jumps, Time, Gems };

// The mission layout code `comb`: 1 no gems + jumps, 2 deaths + jumps, 3 no gems + time,
// 4 deaths + time; the gems mission completes every layout. Any other code has no
// missions at all.
bool validComb(double comb);
// The kind of mission `column` (0 = a, 1 = b, 2 = c) in layout `comb`; false for an
// unknown layout.
bool missionOfLayout(double comb, int column, MissionKind& kind);

struct LevelRow {
  int comb = 0;
  double deaths = 0;  // the deaths budget D; 0 on a no-gem level, which has none
  double budget = 0;  // the jumps budget J, or the time budget T in ticks of 30 frames
  MissionKind missionA() const {
    return comb == 2 || comb == 4 ? MissionKind::Deaths : MissionKind::NoGems;
  }
  MissionKind missionB() const { return comb <= 2 ? MissionKind::Jumps : MissionKind::Time; }
  MissionKind mission(int column) const {
    return column == 0 ? missionA() : column == 1 ? missionB() : MissionKind::Gems;
  }
};

// The row of level n of world w, or null outside worlds 1..4 and levels 1..30.
const LevelRow* levelRow(int world, int level);

}  // namespace tarnel
