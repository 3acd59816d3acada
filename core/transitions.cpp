#include "core/transitions.h"

#include "core/flow.h"
#include "core/flow_links.h"
#include "core/freeze.h"
#include "core/globals.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

int TransitionOverlay::comeUp() {
  room().each<TransitionOverlay>([this](engine::Instance& other) {
    if (&other != this) other.destroy();
  });
  x = viewCentreX();
  y = viewCentreY();
  persistent = true;
  imageSpeed = 1;
  depth = layer::kTransition;
  const int world = worldOfRoom(room().name());
  if (world > 0) setSprite(worldPicture(world, "Transition"));
  return world;
}

void TransitionOverlay::onStep() {
  x = viewCentreX();
  y = viewCentreY();
}

void TransitionOverlay::onDraw() {
  // Drawn where the view is now, so the strip stays centred when the camera moved
  // after the step.
  if (sprite()) game().draw().sprite(sprite(), frame(), viewCentreX(), viewCentreY());
}

void objDeathTransition::onCreate() {
  // Buttons put this overlay up in the level selects, the world-1 intro and the levels.
  if (comeUp() > 0) alarm[1] = kTransitionThaw;
}

void objDeathTransition::onAlarm(int n) {
  if (n == 1) thaw();
}

void objDeathTransition::thaw() {
  // A card room entered fresh stays frozen under its card: the card's tap starts it.
  const bool cardUp = isCardRoom(room().name()) && musicReplay() == 0;
  if (!cardUp && !cardThawed_) {
    G().pause = 0;
    attachCamera(room());
  }
  destroy();
}

void objRealDeathTran::onCreate() {
  comeUp();
  if (roomPlace(room().name()).isLevel() && worldOfRoom(room().name()) > 0) {
    alarm[0] = kTransitionRoomChange;
    alarm[1] = kTransitionThaw;
  }
}

void objRealDeathTran::onAlarm(int n) {
  if (n == 0) game().restartRoom();
  if (n == 1) thaw();
}

void objRealDeathTran::thaw() {
  G().pause = 0;
  attachCamera(room());
  destroy();
}

TARNEL_SETUP(objDeathTransition) {
  k.depth(layer::kTransition).persistent();
}
TARNEL_SETUP(objRealDeathTran) {
  k.depth(layer::kTransition).persistent();
}

}  // namespace tarnel
