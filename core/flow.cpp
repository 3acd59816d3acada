/*
 * Serves the other level objects with lookups and small shared steps. The tutorial-card table is
 * the one source for both searches, by room and by card. The other functions work from a room's
 * name, a world number, the globals or the current room, and keep no state of their own.
 */
#include "core/flow.h"

#include "core/globals.h"
#include "core/transitions.h"
#include "engine/game.h"
#include "missions/progress.h"

namespace tarnel {

const std::vector<TutorialCardRow>& tutorialCards() {
  // Built once on first use and never changed, so the row pointers that the searches return stay
  // valid. The third value is the strip frame, not the row's position: M2L15 shows 5 and M2L16
  // shows 4.
  static const std::vector<TutorialCardRow> rows = {
      {"M1L1", "objSimpleJump", 0, CardExtra::None},
      {"M1L15", "objWallClimb", 1, CardExtra::None},
      {"M1L21", "objSwitchTut", 2, CardExtra::None},
      {"M2L7", "objDoorsTut", 3, CardExtra::None},
      {"M2L15", "objWallDownTut", 5, CardExtra::None},
      {"M2L16", "objLaserTut", 4, CardExtra::None},
      {"M2L21", "objGravityTut", 6, CardExtra::None},
      {"M3L15", "objDoubleJumpTut", 7, CardExtra::AirJumpUsed},
      {"M3L20", "objWaterTut", 8, CardExtra::AirJumpUsed},
      {"M4L1", "objArgolaTut", 9, CardExtra::JumpLockout},
      {"M4L5", "objTrampolimTut", 12, CardExtra::JumpLockout},
      {"M4L11", "objCanhaoTut", 13, CardExtra::JumpLockout},
      {"M4L12", "objCaWallTut", 14, CardExtra::JumpLockout},
      {"M4L15", "objMacacoTut", 11, CardExtra::JumpLockout},
      {"M4L19", "objBaloesTut", 10, CardExtra::JumpLockout},
      {"M4L25", "objFogoTut", 15, CardExtra::JumpLockout},
  };
  return rows;
}

const TutorialCardRow* tutorialCardIn(const std::string& room) {
  for (const TutorialCardRow& r : tutorialCards())
    if (room == r.room) return &r;
  return nullptr;
}

const TutorialCardRow* tutorialCardNamed(const std::string& card) {
  for (const TutorialCardRow& r : tutorialCards())
    if (card == r.card) return &r;
  return nullptr;
}

int worldOfRoom(const std::string& room) {
  const RoomPlace place = roomPlace(room);
  return place.inGame() ? place.world : 0;
}

std::string worldPicture(int world, const std::string& what) {
  // World 2 with "Pause" gives "sprtM2Pause".
  return "sprtM" + std::to_string(world) + what;
}

void totalsSave() {
  progress::saveTotals(G());
}

double viewCentreX() {
  const engine::View& v = engine::Game::current().room().view();
  // The view's own offset counts: x 100 and width 896 give 548.
  return v.x + v.w * 0.5;
}

double viewCentreY() {
  const engine::View& v = engine::Game::current().room().view();
  return v.y + v.h * 0.5;
}

// The overlay's existence is the flag, so nothing has to be set or cleared apart from it.
bool deathRestartPending() {
  return engine::Game::current().room().exists(engine::kindOf<objRealDeathTran>());
}

}  // namespace tarnel
