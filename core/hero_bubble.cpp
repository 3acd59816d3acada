#include "core/hero_bubble.h"

#include <algorithm>
#include <cmath>

#include "core/hero_markers.h"
#include "core/solids.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

void obj_buble::onCreate() {
  engine::Random& r = game().random();
  radius = 2;
  // Mostly a small wobble: 2 with chance 3/5, 3 or 4 with chance 1/5 each.
  mouv = std::max(2, r.range(4));
  // Two bubbles in three rise slowly.
  vspeed = r.range(2) < 2 ? -1 : -2;
  add = 0;
  alp = 1;
}

void obj_buble::onStep() {
  alp -= 0.005;
  if (!engine::atLeast(alp, 0) || room().atPoint(x, y, engine::kindOf<objM3Limit>()) ||
      room().atPoint(x, y, engine::kindOf<obj_block>()))
    destroy();
}

void obj_buble::onDraw() {
  add += 2;
  engine::Draw& d = game().draw();
  d.colour = engine::kWhite;
  d.alpha = alp;
  d.circle(x + mouv * std::sin(engine::degToRad(add)), y, radius, true);
  d.colour = engine::kBlack;
  d.alpha = 1;
}

TARNEL_SETUP(obj_buble) {}

}  // namespace tarnel
