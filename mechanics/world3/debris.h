#pragma once
// What is left of a broken stone or a crushed archer: it plays its animation for 12
// running frames and is gone. The pause freeze holds its timer and its animation.
#include "core/freeze.h"
#include "engine/instance.h"

namespace tarnel {

inline constexpr int kDebrisLife = 12;

class Debris : public engine::Instance {
  TARNEL_OBJECT(Debris, engine::Instance)
 public:
  PauseFreeze savingalarm;
  int alarmtemp() const { return savingalarm.savedTimer(0); }
  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
};

// The archer crushed by the falling block.
class objArcherDead : public Debris {
  TARNEL_OBJECT(objArcherDead, Debris)
};
// The big stone of the first kind, broken.
class objPedraDeathG : public Debris {
  TARNEL_OBJECT(objPedraDeathG, Debris)
};
// The stones of the second and third kinds, broken (the same life, another look).
class objPedraDeathP : public Debris {
  TARNEL_OBJECT(objPedraDeathP, Debris)
};

}  // namespace tarnel
