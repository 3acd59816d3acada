/*
 * Turns the display's pixel size into a landscape view of fixed height and stores the result in
 * the globals.
 */
#include "core/display.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "engine/game.h"

namespace tarnel {

DisplaySize viewSizeFor(int w, int h) {
  DisplaySize d;
  if (w <= 0 || h <= 0) return d;
  d.device_w = std::max(w, h);
  d.device_h = std::min(w, h);
  d.height = 504;
  // The fields are doubles, so the ratio keeps its fraction: a 1080 × 1920 display gives 1920 /
  // 1080 * 504 = 896.
  d.width = std::round(d.device_w / d.device_h * 504);
  d.valid = true;
  return d;
}

bool measureDisplay(engine::Game& game) {
  const DisplaySize d =
      viewSizeFor(game.platform().displayWidth(), game.platform().displayHeight());
  Globals& g = G();
  g.device_w = d.device_w;
  g.device_h = d.device_h;
  g.width = d.width;
  g.height = d.height;
  return d.valid;
}

}  // namespace tarnel
