/*
 * Gives the card objects their shared behaviour: a card finds its table row by its kind's name,
 * shows that row's frame, and on a tap unfreezes the level and removes itself.
 */
#include "core/cards.h"

#include "core/flow.h"
#include "core/flow_links.h"
#include "core/freeze.h"
#include "core/globals.h"
#include "core/transitions.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

void TutorialCard::onCreate() {
  const TutorialCardRow* row = tutorialCardNamed(kind().name());
  // A kind with no row falls back to frame 0. The frames are different cards, so the animation
  // speed is set to 0 to hold the chosen one.
  imageIndex = row ? row->frame : 0;
  imageSpeed = 0;
  depth = layer::kCard;
}

void TutorialCard::onTouch() {
  setMusicReplay(1);
  G().pause = 0;
  attachCamera(room());
  room().each<objDeathTransition>([](objDeathTransition& t) { t.cardTookTheThaw(); });
  // The touch that dismissed a world-4 card is still held: it must not act for 5 frames.
  const TutorialCardRow* row = tutorialCardNamed(kind().name());
  if (row && row->extra == CardExtra::JumpLockout) unlockJumpsAfter(room(), kCardLockoutEnd);
  destroy();
}

// The setups are identical because only the kind's name tells cards apart; a new card also needs
// its class in the header and its own table row.
#define TARNEL_CARD_SETUP(Name)                                    \
  TARNEL_SETUP(Name) {                                             \
    k.sprite("sprtTutorialCards").touchable().depth(layer::kCard); \
  }

TARNEL_CARD_SETUP(objSimpleJump)
TARNEL_CARD_SETUP(objWallClimb)
TARNEL_CARD_SETUP(objSwitchTut)
TARNEL_CARD_SETUP(objDoorsTut)
TARNEL_CARD_SETUP(objWallDownTut)
TARNEL_CARD_SETUP(objLaserTut)
TARNEL_CARD_SETUP(objGravityTut)
TARNEL_CARD_SETUP(objDoubleJumpTut)
TARNEL_CARD_SETUP(objWaterTut)
TARNEL_CARD_SETUP(objArgolaTut)
TARNEL_CARD_SETUP(objTrampolimTut)
TARNEL_CARD_SETUP(objCanhaoTut)
TARNEL_CARD_SETUP(objCaWallTut)
TARNEL_CARD_SETUP(objMacacoTut)
TARNEL_CARD_SETUP(objBaloesTut)
TARNEL_CARD_SETUP(objFogoTut)

}  // namespace tarnel
