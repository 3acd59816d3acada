#pragma once
// objAchievementC: the persistent achievement controller placed in Init. It keeps the 25
// achievement flags (loaded from the progress file once, at game start) and keeps the
// three lifetime counters in step with the file (reloaded at every room start). The
// grant tests, the main-menu timer and the banner belong with the achievements.
#include <array>

#include "engine/instance.h"

namespace tarnel {

class objAchievementC : public engine::Instance {
  TARNEL_OBJECT(objAchievementC, engine::Instance)
  void onCreate() override;
  void onGameStart() override;
  void onRoomStart() override;

  static constexpr int kSlots = 25;
  std::array<double, kSlots> achievement{};  // achievement0 .. achievement24: 1 = granted
  double counter = 120;                      // main-menu ticks left

  // The lifetime counters from the progress file, each keeping its value when the file
  // has none.
  void reloadCounters();
};

}  // namespace tarnel
