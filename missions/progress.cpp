/*
 * Keeps the player's progress as numbers under sections and keys of one ini file. The name helpers
 * build each level, star and achievement key for readers and writers alike, so the two sides
 * cannot drift apart. Stars and achievements pass through flagValue when read, while the writers
 * hand back the result of closing the file.
 */
#include "missions/progress.h"

#include <cctype>

#include "core/files.h"
#include "engine/game.h"
#include "engine/ini.h"
#include "engine/util.h"
#include "missions/level_table.h"

namespace tarnel::progress {

std::string filePath() {
  return dataFile(kProgressFile);
}

std::string levelSection(int world, int level) {
  return levelRoom(world, level);
}

std::string starKey(int world, int level, int star) {
  std::string key = levelSection(world, level);
  // tolower is defined only for unsigned char values and EOF, hence the inner cast. World 2, level
  // 7, star 2 goes from "M2L7" to "m2l7", and 'a' + 2 then adds the "c".
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key + static_cast<char>('a' + star);
}

std::string achievementKey(int slot) {
  return "achievement" + std::to_string(slot);
}

// The result is exactly 1 or 0, even for a stored value that is only nearly 1.
double flagValue(double stored) {
  return engine::approx(stored, 1) ? 1 : 0;
}

std::array<double, 3> readLevelStars(int world, int level, std::array<double, 3> current) {
  DataFile file(kProgressFile);
  const std::string section = levelSection(world, level);
  // The given value is the default of the read, so it is filtered too: with the key absent, a 2.5
  // passed in comes back as 0.
  for (int s = 0; s < 3; ++s)
    current[s] = flagValue(file.readReal(section, starKey(world, level, s), current[s]));
  file.close();
  return current;
}

double worldStars(int world) {
  DataFile file(kProgressFile);
  double total = 0;
  for (int n = 1; n <= kLevelsPerWorld; ++n)
    for (int s = 0; s < 3; ++s)
      total += flagValue(file.readReal(levelSection(world, n), starKey(world, n, s), 0));
  file.close();
  return total;
}

std::array<double, kSlots> readAchievements() {
  DataFile file(kProgressFile);
  std::array<double, kSlots> flags{};
  for (int i = 0; i < kSlots; ++i)
    flags[i] = flagValue(file.readReal(kAchievements, achievementKey(i), 0));
  file.close();
  return flags;
}

bool writeFinish(int world, int level, const std::array<bool, 3>& earned) {
  DataFile file(kProgressFile);
  const std::string section = levelSection(world, level);
  // A missed star is skipped, not written as 0, so a poorer replay cannot erase one earned before.
  for (int s = 0; s < 3; ++s)
    if (earned[s]) file.writeReal(section, starKey(world, level, s), 1);
  file.writeReal(section, "complete", 1);
  return file.close();
}

bool writeComplete(int world, int level) {
  DataFile file(kProgressFile);
  file.writeReal(levelSection(world, level), "complete", 1);
  return file.close();
}

bool writeAchievement(int slot) {
  DataFile file(kProgressFile);
  file.writeReal(kAchievements, achievementKey(slot), 1);
  return file.close();
}

bool saveTotals(const Globals& g) {
  DataFile file(kProgressFile);
  file.writeReal(kAchievements, "deaths", g.deathstotal);
  file.writeReal(kAchievements, "jumps", g.jumpstotal);
  file.writeReal(kAchievements, "replays", g.replaystotal);
  return file.close();
}

void loadTotals(Globals& g) {
  DataFile file(kProgressFile);
  // These are counts, so they bypass flagValue, which would turn 12 deaths into 0.
  g.deathstotal = file.readReal(kAchievements, "deaths", g.deathstotal);
  g.jumpstotal = file.readReal(kAchievements, "jumps", g.jumpstotal);
  g.replaystotal = file.readReal(kAchievements, "replays", g.replaystotal);
  file.close();
}

}  // namespace tarnel::progress
