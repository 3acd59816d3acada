#pragma once
// Object kinds that exist only in the engine tests.
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/instance.h"
#include "engine/room.h"

namespace tst {

// Every handler a test wants to see, in order, as "kind:event".
std::vector<std::string>& log();

class tstSolid : public engine::Instance {
  TARNEL_OBJECT(tstSolid, engine::Instance)
};
class tstFamily : public engine::Instance {
  TARNEL_OBJECT(tstFamily, engine::Instance)
};
class tstParent : public engine::Instance {
  TARNEL_OBJECT(tstParent, engine::Instance)
  void onStep() override { ++steps; }
  int steps = 0;
};
class tstChild : public tstParent {
  TARNEL_OBJECT(tstChild, tstParent)
};
// Belongs to tstFamily without deriving from it.
class tstMember : public engine::Instance {
  TARNEL_OBJECT(tstMember, engine::Instance)
};

// Logs every event it receives.
class tstLogger : public engine::Instance {
  TARNEL_OBJECT(tstLogger, engine::Instance)
  void onCreate() override { log().push_back(tag() + "create"); }
  void onGameStart() override { log().push_back(tag() + "gamestart"); }
  void onRoomStart() override { log().push_back(tag() + "roomstart"); }
  void onRoomEnd() override { log().push_back(tag() + "roomend"); }
  void onStep() override {
    log().push_back(tag() + "step");
    if (prop("dieInStep", 0) > 0) destroy();
  }
  void onEndStep() override { log().push_back(tag() + "endstep"); }
  void onAlarm(int n) override { log().push_back(tag() + "alarm" + std::to_string(n)); }
  void onTouch() override { log().push_back(tag() + "touch"); }
  void onBackKey() override { log().push_back(tag() + "back"); }
  void onDraw() override { log().push_back(tag() + "draw"); }
  void onOutsideRoom() override { log().push_back(tag() + "outside"); }
  void contact(engine::Instance&) { log().push_back(tag() + "contact"); }
  std::string tag() const { return propString("tag", "L") + ":"; }
};

// Arms timer 0 at creation with the "alarm" property; counts firings; re-arms with "rearm".
class tstTimer : public engine::Instance {
  TARNEL_OBJECT(tstTimer, engine::Instance)
  void onCreate() override { alarm[0] = static_cast<int>(prop("alarm", -1)); }
  void onAlarm(int n) override {
    if (n == 1) {
      firedOne.push_back(game().frameNumber());
      return;
    }
    fired.push_back(game().frameNumber());
    if (prop("rearm", 0) > 0) alarm[0] = static_cast<int>(prop("rearm", 0));
    if (prop("arm1", 0) > 0) alarm[1] = static_cast<int>(prop("arm1", 0));
  }
  std::vector<uint64_t> firedOne;
  std::vector<uint64_t> fired;
};

// A ball that collects tstCoin contacts and can remove itself on the first.
class tstBall : public engine::Instance {
  TARNEL_OBJECT(tstBall, engine::Instance)
  void hit(engine::Instance& other) {
    ++hits;
    if (prop("diesOnHit", 0) > 0) destroy();
  }
  void onStep() override { ++steps; }
  int hits = 0, steps = 0;
};
class tstCoin : public engine::Instance {
  TARNEL_OBJECT(tstCoin, engine::Instance)
  void taken(engine::Instance& other) {
    ++takes;
    if (prop("diesOnHit", 0) > 0) destroy();
  }
  int takes = 0;
};
class tstCoinB : public engine::Instance {
  TARNEL_OBJECT(tstCoinB, engine::Instance)
  void onStep() override { ++steps; }
  int steps = 0;
};

// Goes to the room named by its "goto" property in its first step.
class tstMover : public engine::Instance {
  TARNEL_OBJECT(tstMover, engine::Instance)
  void onStep() override {
    if (!propString("goto").empty()) game().gotoRoom(propString("goto"));
    if (prop("restart", 0) > 0) game().restartRoom();
  }
};

// Persistent, with a running timer.
class tstKeeper : public engine::Instance {
  TARNEL_OBJECT(tstKeeper, engine::Instance)
  void onCreate() override {
    persistent = true;
    alarm[0] = 10;
  }
  void onRoomStart() override { ++roomStarts; }
  void onAlarm(int) override { firedAt = game().frameNumber(); }
  int roomStarts = 0;
  uint64_t firedAt = 0;
};

// A touchable button.
class tstButton : public engine::Instance {
  TARNEL_OBJECT(tstButton, engine::Instance)
  void onTouch() override { ++touches; }
  int touches = 0;
};

}  // namespace tst
