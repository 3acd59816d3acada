#pragma once
// Room transitions: the overlay that covers every room change entering, restarting or
// moving on from a level. It shows the world's transition strip centred on the view,
// lives on into the new room and thaws the level 57 frames after it came up. Buttons
// put up objDeathTransition and change room themselves 34 or 36 frames later; a death
// puts up objRealDeathTran, which restarts the room itself 34 frames later.
#include <string>

#include "engine/instance.h"

namespace tarnel {

// Frames from the overlay's creation.
inline constexpr int kTransitionRoomChange = 34;  // restarts, level buttons, deaths
inline constexpr int kTransitionMoveOn = 36;      // next and skip
inline constexpr int kTransitionThaw = 57;

// What both overlays share: they follow the view centre, show their strip one frame a
// frame, persist across room changes, and only one of them is ever up: a new overlay
// takes the place of any older one, so a stale one can never thaw a level that the
// pause menu has frozen since.
class TransitionOverlay : public engine::Instance {
  TARNEL_OBJECT(TransitionOverlay, engine::Instance)
  void onStep() override;
  void onDraw() override;

 protected:
  // Removes every other overlay, moves to the view centre and, in a room of world 1 to
  // 4, takes that world's strip. Returns the world (0 outside the worlds).
  int comeUp();
  virtual void thaw() = 0;
};

class objDeathTransition : public TransitionOverlay {
  TARNEL_OBJECT(objDeathTransition, TransitionOverlay)
  void onCreate() override;
  void onAlarm(int n) override;
  // A tutorial card's tap has thawed the level this overlay brought the player into:
  // its own end then only takes it away, so it cannot undo a freeze made since.
  void cardTookTheThaw() { cardThawed_ = true; }

 protected:
  void thaw() override;

 private:
  bool cardThawed_ = false;
};

class objRealDeathTran : public TransitionOverlay {
  TARNEL_OBJECT(objRealDeathTran, TransitionOverlay)
  void onCreate() override;
  void onAlarm(int n) override;

 protected:
  void thaw() override;
};

}  // namespace tarnel
