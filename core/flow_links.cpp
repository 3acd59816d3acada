/*
 * Connects the level flow with the music object, the controller and the world records. The getters
 * read the first such instance in the current room, and the setters write to every one. The record
 * functions choose by the world of the object's room and do nothing when it has none.
 */
#include "core/flow_links.h"

#include "core/bar_buttons.h"
#include "core/controller.h"
#include "core/finish_panel.h"
#include "core/flow.h"
#include "core/music.h"
#include "engine/game.h"
#include "missions/records.h"

namespace tarnel {

namespace {
engine::Room& currentRoom() {
  return engine::Game::current().room();
}
}  // namespace

double musicReplay() {
  // Without a music object the answer is 0, the same as after a fresh entry.
  const objMusic* m = currentRoom().first<objMusic>();
  return m ? m->replay : 0;
}

void setMusicReplay(double value) {
  currentRoom().each<objMusic>([value](objMusic& m) { m.replay = value; });
}

double controllerCandie() {
  const objController* c = currentRoom().first<objController>();
  return c ? c->candie : 0;
}

// With no controller in the room the value is dropped.
void setControllerCandie(double value) {
  currentRoom().each<objController>([value](objController& c) { c.candie = value; });
}

void runFinishRecord(objFinishBack& panel) {
  switch (worldOfRoom(panel.room().name())) {
    case 1:
      scrptFinishM1(panel);
      break;
    case 2:
      scrptFinishM2(panel);
      break;
    case 3:
      scrptFinishM3(panel);
      break;
    case 4:
      scrptFinishM4(panel);
      break;
    default:
      break;
  }
}

void runSkipRecord(objSkipButton& button) {
  switch (worldOfRoom(button.room().name())) {
    case 1:
      scrptSkipLevelM1(button);
      break;
    case 2:
      scrptSkipLevelM2(button);
      break;
    case 3:
      scrptSkipLevelM3(button);
      break;
    case 4:
      scrptSkipLevelM4(button);
      break;
    default:
      // Leaves the button's mark untouched, since no record ran.
      return;
  }
  // The record has stored the level as completed; the button keeps the mark itself
  // (never the global `complete`, which would take the bar away during the transition).
  button.complete = 1;
}

}  // namespace tarnel
