#pragma once
// The magician at the end of worlds 2 to 4. Hidden at first, he appears when the hero
// passes his trigger; a second trigger makes him blow a bubble that chases the hero.
// When it catches the hero the level stands still for 60 frames with the hero in a
// bubble while the magician flees laughing; then the level runs on without him. His own
// timer, which no freeze stops, ends the catch. Two more triggers play his laughs.
#include "mechanics/devices.h"

namespace tarnel {

class objMagico : public engine::Instance {
  TARNEL_OBJECT(objMagico, engine::Instance)
  void onCreate() override;
  void onAlarm(int n) override;
  // The catch: he flees, and his timer ends the freeze 60 frames later.
  void flee();
};

// The levels in which the magician waits out of play until his appear trigger.
bool magicianHides(const std::string& room);

// Brings the magician into play.
class objMagicoAppears : public TouchTrigger {
  TARNEL_OBJECT(objMagicoAppears, TouchTrigger)
 protected:
  bool inTable() const override { return true; }
  void fire() override;
};

// Makes the magician blow his bubble. Touched while he is not in play it waits, so the
// bubble always has a magician to end its catch.
class objMagicoTrigger : public TouchTrigger {
  TARNEL_OBJECT(objMagicoTrigger, TouchTrigger)
 protected:
  bool inTable() const override;
  bool stayOutsideTable() const override { return true; }
  void fire() override;
};

// The bubble that chases the hero at 10 pixels a frame, aiming afresh every frame; it
// obeys no freeze. With no hero in play it waits where it is.
class objBolhaP : public engine::Instance {
  TARNEL_OBJECT(objBolhaP, engine::Instance)
  void onStep() override;
  void heroContact(engine::Instance& hero);
};

// The bubble round the caught hero, gone when the magician leaves.
class objBolha : public engine::Instance {
  TARNEL_OBJECT(objBolha, engine::Instance)
};

// The magician's two laughs, each once per attempt, in any room.
class objRisoTrigger1 : public TouchTrigger {
  TARNEL_OBJECT(objRisoTrigger1, TouchTrigger)
 protected:
  bool inTable() const override { return true; }
  void fire() override;
};
class objRisoTrigger2 : public TouchTrigger {
  TARNEL_OBJECT(objRisoTrigger2, TouchTrigger)
 protected:
  bool inTable() const override { return true; }
  void fire() override;
};

}  // namespace tarnel
