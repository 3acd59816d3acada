#pragma once
// The finish panel: the world's level-complete picture over the frozen level. At its
// creation it has the world's finish record judge and store the missions; 19 frames
// later it shows the three mission icons, a full or empty star over each, and three
// buttons: next, restart and exit.
#include <string>
#include <vector>

#include "engine/instance.h"

namespace tarnel {

class objFinishBack : public engine::Instance {
  TARNEL_OBJECT(objFinishBack, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
};

// The mission icons: one strip, one frame per kind of mission.
class FinishIcon : public engine::Instance {
  TARNEL_OBJECT(FinishIcon, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
  virtual int missionFrame() const = 0;
};
#define TARNEL_FINISH_ICON(Name, Frame)                 \
  class Name : public FinishIcon {                      \
    TARNEL_OBJECT(Name, FinishIcon)                     \
    int missionFrame() const override { return Frame; } \
  };
TARNEL_FINISH_ICON(objFinishClock0, 0)  // time
TARNEL_FINISH_ICON(objFinishClock1, 1)  // gems
TARNEL_FINISH_ICON(objFinishClock2, 2)  // no gems
TARNEL_FINISH_ICON(objFinishClock3, 3)  // jumps
TARNEL_FINISH_ICON(objFinishClock4, 4)  // deaths
#undef TARNEL_FINISH_ICON

// The stars over the icons: full when the mission's star is earned (now or before),
// empty otherwise. All six fade in with the icons.
class FinishStar : public engine::Instance {
  TARNEL_OBJECT(FinishStar, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
};
#define TARNEL_FINISH_STAR(Name)    \
  class Name : public FinishStar {  \
    TARNEL_OBJECT(Name, FinishStar) \
  };
TARNEL_FINISH_STAR(objStar1)
TARNEL_FINISH_STAR(objStar2)
TARNEL_FINISH_STAR(objStar3)
TARNEL_FINISH_STAR(objNoStar1)
TARNEL_FINISH_STAR(objNoStar2)
TARNEL_FINISH_STAR(objNoStar3)
#undef TARNEL_FINISH_STAR

// Next: on to the following level, or after level 30 to the world select.
class objFinishButton : public engine::Instance {
  TARNEL_OBJECT(objFinishButton, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
  void onTouch() override;
  double pressed = 0;
};

// The mission icons of a layout, left to right; empty for a layout outside 1 to 4.
std::vector<std::string> finishIcons(double comb);

// Leaving a level for the next one (next and skip, 36 frames after the touch): the totals
// save, the run counters and the fresh-entry state cleared, then the next level or,
// after level 30, the world select (next also starts the menu track there).
void moveOn(engine::Instance& button, bool byNext);

}  // namespace tarnel
