#pragma once
// The achievements screen MenuAchievements: one column of the 25 slots, each in its
// earned or not-earned picture, as the progress file stood when the room was entered.
// The column is taller than the screen; the menu scroller moves the view over it.
#include <array>

#include "engine/instance.h"
#include "missions/progress.h"

namespace tarnel {

class objAchievementsL : public engine::Instance {
  TARNEL_OBJECT(objAchievementsL, engine::Instance)
  void onCreate() override;
  void onRoomStart() override;
  void onDraw() override;

  // Where slot i's picture stands, in room coordinates: one row every 64 below y 150.
  static double rowY(int slot);

  std::array<double, progress::kSlots> achievement{};  // its own copy: 1 = earned
};

}  // namespace tarnel
