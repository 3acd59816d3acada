#pragma once
// A bubble rising from the swimming hero of world 3: it wobbles sideways as it rises,
// fades out, and goes at a block or a limit marker. Bubbles do not stop when the level
// freezes.
#include "engine/instance.h"

namespace tarnel {

class obj_buble : public engine::Instance {
  TARNEL_OBJECT(obj_buble, engine::Instance)
  double radius = 2;  // circle radius
  double mouv = 2;    // wobble amplitude
  double add = 0;     // wobble phase, degrees
  double alp = 1;     // opacity
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
};

}  // namespace tarnel
