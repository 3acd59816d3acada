#pragma once
// Sprite strips are SVG files holding every frame side by side. A frame is rasterised
// on its own, by narrowing the root element's view box to it, so that a long animation
// of full-screen frames never has to exist as one enormous bitmap.
#include <string>

namespace engine::sdl {

// The SVG text with its root element showing only frame `frame` of `frames`, sized
// outW × outH pixels. Empty, with `error` set, when the text has no usable root element.
std::string svgFrame(const std::string& svg, int frames, int frame, int outW, int outH,
                     std::string* error = nullptr);

}  // namespace engine::sdl
