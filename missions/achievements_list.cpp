#include "missions/achievements_list.h"

#include "engine/game.h"

namespace tarnel {

void objAchievementsL::onCreate() {
  achievement.fill(0);
}

void objAchievementsL::onRoomStart() {
  achievement = progress::readAchievements();
}

double objAchievementsL::rowY(int slot) {
  // Slot 21's row has always stood two units lower than the rhythm of the others.
  return slot == 21 ? 1496 : 150 + 64 * slot;
}

void objAchievementsL::onDraw() {
  const engine::Sprite* earned = game().sprite("sprtAUnlocked");
  const engine::Sprite* locked = game().sprite("sprtABlocked");
  const double middle = room().view().w / 2;
  for (int i = 0; i < progress::kSlots; ++i)
    game().draw().sprite(achievement[i] != 0 ? earned : locked, i, middle, rowY(i));
}

TARNEL_SETUP(objAchievementsL) {}

}  // namespace tarnel
