#pragma once
// Tutorial cards: sixteen levels open with a card over the frozen level explaining the
// move or the device met there. The level stays frozen until the card is tapped. The
// card comes up at every fresh entry into its level (the room rules put it up) and never
// on a restart, because the tap marks it dismissed in objMusic's `replay`.
#include "engine/instance.h"

namespace tarnel {

// What every card does; each card object only says which it is.
class TutorialCard : public engine::Instance {
  TARNEL_OBJECT(TutorialCard, engine::Instance)
  void onCreate() override;
  void onTouch() override;
  engine::Box touchArea() const override { return bbox(); }
};

#define TARNEL_TUTORIAL_CARD(Name)    \
  class Name : public TutorialCard {  \
    TARNEL_OBJECT(Name, TutorialCard) \
  };

TARNEL_TUTORIAL_CARD(objSimpleJump)
TARNEL_TUTORIAL_CARD(objWallClimb)
TARNEL_TUTORIAL_CARD(objSwitchTut)
TARNEL_TUTORIAL_CARD(objDoorsTut)
TARNEL_TUTORIAL_CARD(objWallDownTut)
TARNEL_TUTORIAL_CARD(objLaserTut)
TARNEL_TUTORIAL_CARD(objGravityTut)
TARNEL_TUTORIAL_CARD(objDoubleJumpTut)
TARNEL_TUTORIAL_CARD(objWaterTut)
TARNEL_TUTORIAL_CARD(objArgolaTut)
TARNEL_TUTORIAL_CARD(objTrampolimTut)
TARNEL_TUTORIAL_CARD(objCanhaoTut)
TARNEL_TUTORIAL_CARD(objCaWallTut)
TARNEL_TUTORIAL_CARD(objMacacoTut)
TARNEL_TUTORIAL_CARD(objBaloesTut)
TARNEL_TUTORIAL_CARD(objFogoTut)

#undef TARNEL_TUTORIAL_CARD

// Frames from a world-4 card's tap until the hero's touches act again.
inline constexpr int kCardLockoutEnd = 5;

}  // namespace tarnel
