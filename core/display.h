#pragma once
// The display measure and the room views. The view is `width` × 504 room units drawn
// over the whole display; `width` follows the display's shape, so a 4:3 tablet sees 672
// units across and a 2:1 phone 1008.
#include <string>

namespace engine {
class Game;
}

namespace tarnel {

struct DisplaySize {
  double device_w = 0, device_h = 0;  // the display in pixels, landscape; 0 when unknown
  double width = 896, height = 504;   // the view in room units
  bool valid = false;
};

// The view size for a display of w × h pixels. The game is played in landscape, so the
// longer side is the width. A size that is zero or negative (a window not yet shown)
// gives the design frame, 896 × 504, and is not valid.
DisplaySize viewSizeFor(int w, int h);

// Measures the platform's display into the globals; false when it reported no usable size
// (the globals then hold the design frame until a later measure succeeds).
bool measureDisplay(engine::Game& game);

}  // namespace tarnel
