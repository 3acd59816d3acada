/*
 * Cuts one frame out of an SVG strip by editing its text, without a full XML parse. svgFrame finds
 * the root tag, drops its size and view box, and writes new ones that cover one frame's column.
 * frameShapes then trims the body to that frame's shapes where the strip carries markers;
 * otherwise the whole body is kept and the narrowed view box alone hides the other frames.
 */
#include "engine/sdl/svg.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace engine::sdl {

namespace {

// A strip whose frames each start with a marker comment, <!--f K-->, keeps the shapes
// of frame K between its marker and the next (or the end of the root): those, with
// whatever precedes the first marker, are all that frame needs. Empty when the strip
// has no markers.
std::string frameShapes(const std::string& svg, size_t rootEnd, int frame) {
  const size_t first = svg.find("<!--f ", rootEnd);
  if (first == std::string::npos) return {};
  // The closing --> is part of the search, so frame 1 does not match the marker of frame 12.
  const std::string marker = "<!--f " + std::to_string(frame) + "-->";
  const size_t at = svg.find(marker, first);
  const size_t close = svg.rfind("</svg>");
  if (close == std::string::npos || close < first) return {};
  std::string out = svg.substr(rootEnd + 1, first - rootEnd - 1);
  // A frame without a marker shows just what precedes the first one. If that is empty a space is
  // returned, because the caller takes an empty string to mean a strip without markers and would
  // keep the whole body.
  if (at == std::string::npos || at > close) return out.empty() ? std::string(" ") : out;
  const size_t from = at + marker.size();
  size_t to = svg.find("<!--f ", from);
  if (to == std::string::npos || to > close) to = close;
  return out + svg.substr(from, to - from);
}

}  // namespace

std::string svgFrame(const std::string& svg, int frames, int frame, int outW, int outH,
                     std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return std::string();
  };
  size_t start = svg.find("<svg");
  // Skips elements whose names merely begin with svg: the name must be followed by white space or
  // >.
  while (start != std::string::npos && start + 4 < svg.size() && svg[start + 4] != ' ' &&
         svg[start + 4] != '\t' && svg[start + 4] != '\n' && svg[start + 4] != '\r' &&
         svg[start + 4] != '>')
    start = svg.find("<svg", start + 4);
  if (start == std::string::npos) return fail("no <svg> element");
  const size_t end = svg.find('>', start);
  if (end == std::string::npos) return fail("unterminated <svg> element");
  const std::string tag = svg.substr(start + 4, end - start - 4);

  static const std::regex attr(R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*("[^"]*"|'[^']*'))re");
  std::string kept;
  double width = 0, height = 0;
  double vb[4] = {0, 0, 0, 0};
  bool haveBox = false;
  for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attr); it != std::sregex_iterator();
       ++it) {
    const std::string name = (*it)[1];
    std::string value = (*it)[2];
    value = value.substr(1, value.size() - 2);
    if (name == "width") {
      width = std::strtod(value.c_str(), nullptr);
    } else if (name == "height") {
      height = std::strtod(value.c_str(), nullptr);
    } else if (name == "viewBox") {
      for (char& c : value)
        if (c == ',') c = ' ';
      haveBox =
          std::sscanf(value.c_str(), "%lf %lf %lf %lf", &vb[0], &vb[1], &vb[2], &vb[3]) == 4 &&
          vb[2] > 0 && vb[3] > 0;
    } else {
      kept += " " + it->str();
    }
  }
  if (!haveBox) {
    if (width <= 0 || height <= 0) return fail("<svg> has neither a view box nor a size");
    vb[0] = vb[1] = 0;
    vb[2] = width;
    vb[3] = height;
  }
  if (frames < 1) frames = 1;
  const double fw = vb[2] / frames;
  char box[256];
  // With a view box of 0 0 400 100 and 4 frames, fw is 100, and frame 2 gets the box 200 0 100
  // 100.
  std::snprintf(box, sizeof box, " width=\"%d\" height=\"%d\" viewBox=\"%.6g %.6g %.6g %.6g\"",
                outW, outH, vb[0] + fw * frame, vb[1], fw, vb[3]);
  // The attribute pattern does not pick up the slash of a self-closing root, so it is put back by
  // hand.
  const bool empty = !tag.empty() && tag.back() == '/';
  std::string head = svg.substr(0, start) + "<svg" + kept + box + (empty ? "/" : "");
  if (const std::string body = frameShapes(svg, end, frame); !body.empty())
    return head + ">" + body + "</svg>\n";
  // The head has no closing bracket yet; the text from end on begins with it.
  return head + svg.substr(end);
}

}  // namespace engine::sdl
