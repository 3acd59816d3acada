/*
 * Applies a level's row of the level table when the level starts, is finished or is skipped. Each
 * script first checks that the current room belongs to its world and otherwise returns without
 * effect. Set-up loads the stored stars and fills the global counters from the row; finish later
 * judges those same counters, raises the star flags and stores the result, so it relies on set-up
 * having run for the level.
 */
#include "missions/records.h"

#include <array>

#include "core/globals.h"
#include "engine/room.h"
#include "missions/achievements.h"
#include "missions/level_table.h"
#include "missions/missions.h"
#include "missions/progress.h"

namespace tarnel {

namespace {

// The level the instance's room is, when it is one of `world`'s.
bool levelOfWorld(const engine::Instance& self, int world, int& level) {
  // `level` is written only on success, and success also proves that the row exists, which is why
  // the callers dereference levelRow without a null test.
  const RoomPlace place = roomPlace(self.room().name());
  if (place.world != world || !levelRow(place.world, place.level)) return false;
  level = place.level;
  return true;
}

// The world achievement of level 30: slot w - 1.
void grantWorldAchievement(engine::Instance& self, int world, int level) {
  if (level == kLevelsPerWorld) grantAchievement(self.room(), world - 1);
}

}  // namespace

void scrptInitM(int world, engine::Instance& controller, double& candie) {
  int level = 0;
  if (!levelOfWorld(controller, world, level)) return;
  const LevelRow& row = *levelRow(world, level);
  Globals& g = G();
  // The flags in memory are the fallback for keys the file lacks.
  const auto stars = progress::readLevelStars(world, level, {g.mission1, g.mission2, g.mission3});
  g.mission1 = stars[0];
  g.mission2 = stars[1];
  g.mission3 = stars[2];
  // With `candie` already 1, `deaths` keeps what earlier attempts left of it.
  if (row.missionA() == MissionKind::Deaths && candie == 0) {
    candie = 1;
    g.deaths = row.deaths;
  }
  // One budget column serves both kinds, and the counter of the other kind is left as it was.
  if (row.missionB() == MissionKind::Jumps)
    g.jumps = row.budget;
  else
    g.time = row.budget;
  g.comb = row.comb;
}

void scrptFinishM(int world, engine::Instance& panel) {
  int level = 0;
  if (!levelOfWorld(panel, world, level)) return;
  const LevelRow& row = *levelRow(world, level);
  panel.setSprite("sprtM" + std::to_string(world) + "Complete");
  panel.alarm[0] = 19;
  grantWorldAchievement(panel, world, level);
  Globals& g = G();
  // The order ties three things together: index 1 is the row's second mission, `mission2` and the
  // key ending in "b".
  double* flags[3] = {&g.mission1, &g.mission2, &g.mission3};
  std::array<bool, 3> met{};
  for (int m = 0; m < 3; ++m) {
    met[m] = missionMet(row.mission(m), g);
    // A flag is only raised here, so a star loaded at set-up survives a missed mission.
    if (met[m]) *flags[m] = 1;
  }
  progress::writeFinish(world, level, met);
}

void scrptSkipLevelM(int world, engine::Instance& button) {
  int level = 0;
  if (!levelOfWorld(button, world, level)) return;
  grantWorldAchievement(button, world, level);
  progress::writeComplete(world, level);
}

void scrptInitM1(engine::Instance& c, double& candie) {
  scrptInitM(1, c, candie);
}
void scrptInitM2(engine::Instance& c, double& candie) {
  scrptInitM(2, c, candie);
}
void scrptInitM3(engine::Instance& c, double& candie) {
  scrptInitM(3, c, candie);
}
void scrptInitM4(engine::Instance& c, double& candie) {
  scrptInitM(4, c, candie);
}
void scrptFinishM1(engine::Instance& panel) {
  scrptFinishM(1, panel);
}
void scrptFinishM2(engine::Instance& panel) {
  scrptFinishM(2, panel);
}
void scrptFinishM3(engine::Instance& panel) {
  scrptFinishM(3, panel);
}
void scrptFinishM4(engine::Instance& panel) {
  scrptFinishM(4, panel);
}
void scrptSkipLevelM1(engine::Instance& button) {
  scrptSkipLevelM(1, button);
}
void scrptSkipLevelM2(engine::Instance& button) {
  scrptSkipLevelM(2, button);
}
void scrptSkipLevelM3(engine::Instance& button) {
  scrptSkipLevelM(3, button);
}
void scrptSkipLevelM4(engine::Instance& button) {
  scrptSkipLevelM(4, button);
}

}  // namespace tarnel
