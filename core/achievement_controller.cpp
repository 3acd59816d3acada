/*
 * Creation zeroes the flags and the shared counters, then game start and room start replace them
 * with what the progress file holds.
 */
#include "core/achievement_controller.h"

#include <string>

#include "core/files.h"
#include "core/globals.h"
#include "engine/ini.h"

namespace tarnel {

void objAchievementC::onCreate() {
  achievement.fill(0);
  counter = 120;
  Globals& g = G();
  g.deathstotal = 0;
  g.jumpstotal = 0;
  g.replaystotal = 0;
}

void objAchievementC::onGameStart() {
  engine::IniFile progress(dataFile(kProgressFile));
  // A key absent from the file reads as 0, so a new player starts with no slot granted.
  for (int i = 0; i < kSlots; ++i)
    achievement[i] = progress.readReal("Achievements", "achievement" + std::to_string(i), 0);
}

void objAchievementC::reloadCounters() {
  engine::IniFile progress(dataFile(kProgressFile));
  Globals& g = G();
  // A stored value replaces the one in memory: with 7 here and 5 in the file, the count becomes 5.
  g.deathstotal = progress.readReal("Achievements", "deaths", g.deathstotal);
  g.jumpstotal = progress.readReal("Achievements", "jumps", g.jumpstotal);
  g.replaystotal = progress.readReal("Achievements", "replays", g.replaystotal);
}

void objAchievementC::onRoomStart() { reloadCounters(); }

TARNEL_SETUP(objAchievementC) { k.persistent().invisible(); }

}  // namespace tarnel
