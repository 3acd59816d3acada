#pragma once
// Achievements: 25 slots, 20 of which the game grants. The persistent controller
// objAchievementC keeps the flags and the lifetime counters in step with the progress
// file, tests the grant conditions every frame and times the main-menu achievement; a
// grant announces itself with the banner objAchievementNot and reports itself to the
// game service through the slot's poster (posters.h).
//
//   slot  granted when                                  poster
//   0..3  level 30 of world 1..4 finished or skipped    objAch1..objAch4
//   5     3630 frames in MenuPrincipal without leaving  objAch6
//   6..9  deathstotal reaches 1, 50, 100, 500           objAch7..objAch10
//   10..13 world 1..4 at 90 stars, seen in MenuMundos   objAch11..objAch14
//   16..19 jumpstotal reaches 1, 500, 1000, 5000        objAch17..objAch20
//   20..22 replaystotal reaches 50, 100, 200            objAch21..objAch23
//   4, 14, 15, 23, 24 are never granted.
#include <array>

#include "engine/instance.h"
#include "engine/room.h"
#include "missions/progress.h"

namespace tarnel {

// The poster number of a slot (slot + 1), or 0 for a slot that is never granted.
int posterNumber(int slot);

class objAchievementC : public engine::Instance {
  TARNEL_OBJECT(objAchievementC, engine::Instance)

  // Frames the main menu counts in one tick, and the ticks before the grant (121 firings).
  static constexpr int kMenuTick = 30;
  static constexpr double kMenuTicks = 120;

  void onCreate() override;
  void onGameStart() override;
  void onRoomStart() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onRoomEnd() override;

  // The grant of a slot: when its flag is still 0, sets it, creates the slot's poster
  // and a banner, and stores the flag. A slot already granted does nothing.
  void grant(int slot);

  std::array<double, progress::kSlots> achievement{};  // 1 = granted
  double counter = kMenuTicks;                         // main-menu ticks left
};

// The grant of a slot, as the level-30 finish and skip records ask for it: done by the
// room's achievement controller. Without one (a room the controller never reached) the
// progress file's flag decides, so a grant is never lost.
void grantAchievement(engine::Room& room, int slot);

// The banner: hangs from the top centre of the view for 57 frames, whatever the view
// does and whether or not the level is frozen. It stays on screen across a room change.
class objAchievementNot : public engine::Instance {
  TARNEL_OBJECT(objAchievementNot, engine::Instance)
  static constexpr int kLife = 57;
  void onCreate() override;
  void onEndStep() override;
  void onAlarm(int index) override;
  // Drawn where the view stands now, after the camera has moved in this frame.
  void onDraw() override;
  void placeOnView();
};

}  // namespace tarnel
