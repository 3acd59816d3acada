/*
 * Runs the test level button: alarm 0 reads "level" only as it fires, and pressed drops later
 * touches, which would restart that countdown.
 */
#include "tests/game/flow_support.h"

#include "core/transitions.h"
#include "engine/room.h"

namespace flow_test {

void flowLevelButton::onTouch() {
  if (pressed != 0) return;
  pressed = 1;
  game().audio().playSound("sndClick", 1);
  room().create<tarnel::objDeathTransition>(x, y);
  alarm[0] = tarnel::kTransitionRoomChange;
}

void flowLevelButton::onAlarm(int n) {
  if (n == 0) game().gotoRoom(propString("level"));
}

TARNEL_SETUP(flowLevelButton) {
  k.sprite("tstBlock").touchable();
}

}  // namespace flow_test
