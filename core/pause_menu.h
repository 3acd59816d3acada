#pragma once
// The pause menu: the world's pause picture over the frozen level and, from its 19th
// frame, three buttons fading in: continue, restart and exit. The pause button, the back
// key or the system pausing the app open it. Restart and exit also serve the finish
// panel. Nothing here obeys the freeze.
#include "engine/instance.h"

namespace tarnel {

inline constexpr int kPanelButtonsAfter = 19;  // frames until the panels show their buttons
inline constexpr int kContinueLockout = 5;     // frames until a held touch acts again

class objPauseFundo : public engine::Instance {
  TARNEL_OBJECT(objPauseFundo, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
};

class objContinue : public engine::Instance {
  TARNEL_OBJECT(objContinue, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
  void onTouch() override;
};

class objRestart : public engine::Instance {
  TARNEL_OBJECT(objRestart, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
  void onTouch() override;
  double pressed = 0;
};

class objExit : public engine::Instance {
  TARNEL_OBJECT(objExit, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
  void onTouch() override;
  void onBackKey() override;
  void leave();
};

// The room change that replays the level (restart buttons, 34 frames after the touch).
void replayLevel(engine::Instance& button);

}  // namespace tarnel
