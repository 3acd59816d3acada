#include "missions/level_table.h"

#include <array>

namespace tarnel {

namespace {

// One row per level, in room order: {comb, deaths budget D (0: the no-gem mission),
// jumps budget J or time budget T}. Which of J and T the last number is follows from
// comb: layouts 1 and 2 count jumps, 3 and 4 count ticks.
constexpr std::array<LevelRow, kWorlds* kLevelsPerWorld> kTable = {{
    // World 1
    {1, 0, 5},   // M1L1
    {2, 3, 5},   // M1L2
    {4, 3, 25},  // M1L3
    {2, 3, 5},   // M1L4
    {4, 3, 15},  // M1L5
    {4, 3, 15},  // M1L6
    {1, 0, 5},   // M1L7
    {2, 3, 10},  // M1L8
    {4, 3, 20},  // M1L9
    {1, 0, 10},  // M1L10
    {2, 3, 10},  // M1L11
    {4, 3, 25},  // M1L12
    {1, 0, 5},   // M1L13
    {3, 0, 15},  // M1L14
    {4, 3, 20},  // M1L15
    {4, 3, 25},  // M1L16
    {2, 3, 10},  // M1L17
    {2, 3, 20},  // M1L18
    {4, 3, 30},  // M1L19
    {1, 0, 35},  // M1L20
    {2, 3, 15},  // M1L21
    {4, 3, 50},  // M1L22
    {4, 3, 30},  // M1L23
    {2, 3, 60},  // M1L24
    {4, 3, 25},  // M1L25
    {4, 3, 40},  // M1L26
    {2, 3, 45},  // M1L27
    {2, 3, 55},  // M1L28
    {3, 0, 55},  // M1L29
    {2, 3, 45},  // M1L30
    // World 2
    {2, 3, 0},    // M2L1
    {4, 3, 25},   // M2L2
    {4, 3, 20},   // M2L3
    {1, 0, 15},   // M2L4
    {2, 3, 25},   // M2L5
    {1, 0, 25},   // M2L6
    {4, 3, 35},   // M2L7
    {2, 3, 32},   // M2L8
    {4, 3, 50},   // M2L9
    {4, 3, 35},   // M2L10
    {2, 3, 45},   // M2L11
    {4, 3, 50},   // M2L12
    {2, 3, 45},   // M2L13
    {2, 3, 47},   // M2L14
    {3, 0, 65},   // M2L15
    {4, 2, 48},   // M2L16
    {2, 2, 60},   // M2L17
    {4, 2, 54},   // M2L18
    {4, 2, 78},   // M2L19
    {2, 2, 90},   // M2L20
    {1, 0, 80},   // M2L21
    {1, 0, 25},   // M2L22
    {3, 0, 68},   // M2L23
    {2, 2, 50},   // M2L24
    {4, 2, 75},   // M2L25
    {3, 0, 85},   // M2L26
    {4, 2, 145},  // M2L27
    {2, 2, 62},   // M2L28
    {4, 2, 152},  // M2L29
    {2, 2, 35},   // M2L30
    // World 3
    {2, 2, 4},    // M3L1
    {2, 2, 10},   // M3L2
    {4, 2, 40},   // M3L3
    {2, 2, 25},   // M3L4
    {4, 2, 32},   // M3L5
    {4, 2, 51},   // M3L6
    {2, 2, 69},   // M3L7
    {4, 2, 55},   // M3L8
    {2, 2, 68},   // M3L9
    {4, 2, 110},  // M3L10
    {2, 2, 58},   // M3L11
    {4, 2, 71},   // M3L12
    {4, 2, 61},   // M3L13
    {2, 2, 73},   // M3L14
    {1, 0, 46},   // M3L15
    {4, 2, 65},   // M3L16
    {4, 2, 62},   // M3L17
    {2, 2, 80},   // M3L18
    {4, 2, 57},   // M3L19
    {2, 2, 42},   // M3L20
    {1, 0, 33},   // M3L21
    {4, 2, 58},   // M3L22
    {4, 2, 93},   // M3L23
    {2, 2, 62},   // M3L24
    {4, 2, 70},   // M3L25
    {2, 2, 42},   // M3L26
    {4, 2, 125},  // M3L27
    {2, 2, 82},   // M3L28
    {2, 2, 75},   // M3L29
    {4, 2, 151},  // M3L30
    // World 4
    {1, 0, 15},   // M4L1
    {3, 0, 10},   // M4L2
    {2, 2, 40},   // M4L3
    {1, 0, 40},   // M4L4
    {3, 0, 50},   // M4L5
    {4, 2, 50},   // M4L6
    {2, 2, 35},   // M4L7
    {2, 2, 23},   // M4L8
    {2, 2, 42},   // M4L9
    {3, 0, 40},   // M4L10
    {1, 0, 50},   // M4L11
    {4, 2, 100},  // M4L12
    {2, 2, 66},   // M4L13
    {1, 0, 64},   // M4L14
    {4, 2, 100},  // M4L15
    {3, 0, 90},   // M4L16
    {4, 1, 110},  // M4L17
    {1, 0, 135},  // M4L18
    {4, 1, 100},  // M4L19
    {2, 1, 100},  // M4L20
    {2, 1, 112},  // M4L21
    {3, 0, 50},   // M4L22
    {4, 1, 105},  // M4L23
    {1, 0, 121},  // M4L24
    {2, 1, 111},  // M4L25
    {3, 0, 148},  // M4L26
    {2, 1, 180},  // M4L27
    {4, 1, 146},  // M4L28
    {2, 1, 130},  // M4L29
    {2, 1, 37},   // M4L30
}};

}  // namespace

bool validComb(double comb) {
  return comb == 1 || comb == 2 || comb == 3 || comb == 4;
}

bool missionOfLayout(double comb, int column, MissionKind& kind) {
  if (!validComb(comb) || column < 0 || column > 2) return false;
  LevelRow row;
  row.comb = static_cast<int>(comb);
  kind = row.mission(column);
  return true;
}

const LevelRow* levelRow(int world, int level) {
  if (world < 1 || world > kWorlds || level < 1 || level > kLevelsPerWorld) return nullptr;
  return &kTable[(world - 1) * kLevelsPerWorld + (level - 1)];
}

}  // namespace tarnel
