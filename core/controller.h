#pragma once
// objController: the level controller. It lives across every room from the main menu
// on, exactly once. At every room start it resets the run counters and, in a level,
// has the world's mission set-up prepare the level; it counts the time budget down one
// tick every 30 running frames; and over a level it draws the bar: a dark strip across
// the top of the view with the three mission icons, each mission's live value, and the
// pictures of the restart, skip and pause buttons.
#include <string>

#include "core/freeze.h"
#include "engine/instance.h"

namespace tarnel {

class objController : public engine::Instance {
  TARNEL_OBJECT(objController, engine::Instance)
  void onCreate() override;
  void onRoomStart() override;
  void onRoomEnd() override;
  void onStep() override;
  void onAlarm(int n) override;
  void onDraw() override;

  // 0: the next level start sets the deaths budget; 1: this visit's budget is set.
  double candie = 0;
  // The time tick's freeze: latch (`savingalarm`) and the frames it had left (`alarmtemp`).
  PauseFreeze savingalarm;
  // The bar's off-screen surface, or -1.
  int surfaceplay = -1;

  bool barExists() const;

 private:
  enum class Build { None, Plain, Dark };
  void releaseBar();
  void buildBar(bool dark);
  Build pending_ = Build::None;
};

// Brings the controller into being at the first room start of the main menu, once for
// the whole run, and runs its room start there.
void ensureController(engine::Room& room);

}  // namespace tarnel
