#pragma once
// The progress file tarnel.ini: the player's only record of stars, finished levels,
// achievements and the three lifetime counters.
//
//   [M<w>L<n>]            one section per level, named as its room ("M2L7")
//   m<w>l<n>a/b/c = 1     the level's three stars ("m2l7a")
//   complete = 1          finished or skipped at least once
//   [Achievements]
//   achievement0 .. achievement24 = 1   granted slots
//   deaths, jumps, replays              the lifetime counters
//
// Every call below opens the file, reads or writes, and closes it before it returns, so
// the file is never held open between events and a write is seen by the next open.
// Stars, "complete" and the achievement keys are only ever written as 1. Saving
// replaces the file whole; a file that exists but cannot be read is never overwritten.
#include <array>
#include <string>

#include "core/globals.h"

namespace tarnel::progress {

inline constexpr int kSlots = 25;
inline constexpr const char* kAchievements = "Achievements";

// game().dataDir + "/tarnel.ini".
std::string filePath();
// "M2L7", "m2l7a" / "m2l7b" / "m2l7c" (star 0, 1, 2), "achievement5".
std::string levelSection(int world, int level);
std::string starKey(int world, int level, int star);
std::string achievementKey(int slot);

// A star or flag as the game may use it: 1 when the stored value is 1, 0 for anything
// else (absent, 0, or a value changed outside the game such as 2.5 or -1), so a value
// that picks an image frame is always in range.
double flagValue(double stored);

// The level's three stars; an absent key keeps the given value.
std::array<double, 3> readLevelStars(int world, int level, std::array<double, 3> current = {});
// The stars earned in a world, 0 to 90.
double worldStars(int world);
// The 25 achievement flags (absent: 0).
std::array<double, kSlots> readAchievements();

// The finish record's write: the key of each star earned, then "complete".
bool writeFinish(int world, int level, const std::array<bool, 3>& earned);
// The skip record's write: "complete" only.
bool writeComplete(int world, int level);
// A grant's write: achievement<slot> = 1.
bool writeAchievement(int slot);

// The totals save, done before every room change that leaves or restarts a level:
// "deaths", "jumps", "replays" from deathstotal, jumpstotal, replaystotal, in that order.
bool saveTotals(const Globals& g);
// Reloads the three counters; an absent key keeps the value in memory.
void loadTotals(Globals& g);

}  // namespace tarnel::progress
