/*
 * Builds the in-between picture from a copy of the current frame, pulling positions back towards
 * the previous one. interpolateFrames() moves the view first, then pairs commands by tag and order
 * and hands matching pairs to blend(). What has no partner or has jumped too far keeps its current
 * values, and neither input frame is modified.
 */
#include "engine/sdl/interpolate.h"

#include <cmath>
#include <unordered_map>

namespace engine::sdl {

namespace {

double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

bool near(double a, double b) {
  return std::fabs(b - a) <= kMaxInterpolatedJump;
}

// Whether a command lies between SetTarget and ResetTarget, so it draws into a surface.
std::vector<bool> insideSurface(const Frame& f) {
  std::vector<bool> inside(f.commands.size(), false);
  bool in = false;
  for (size_t i = 0; i < f.commands.size(); ++i) {
    const auto type = f.commands[i].type;
    // SetTarget itself counts as inside and ResetTarget as outside, because the flag changes
    // before it is recorded.
    if (type == DrawCommand::SetTarget) in = true;
    if (type == DrawCommand::ResetTarget) in = false;
    inside[i] = in;
  }
  return inside;
}

// The distance checks all come before the first write, so a command moves as a whole or not at
// all; a single vertex that jumped leaves the whole strip as it is in the current frame.
void blend(const DrawCommand& a, DrawCommand& b, double t) {
  if (!near(a.x, b.x) || !near(a.y, b.y)) return;
  const bool corners = b.type == DrawCommand::Rect;
  if (corners && (!near(a.x2, b.x2) || !near(a.y2, b.y2))) return;
  const bool strips = b.type == DrawCommand::Strip || b.type == DrawCommand::TexturedStrip;
  if (strips) {
    if (a.vertices.size() != b.vertices.size()) return;
    for (size_t i = 0; i < a.vertices.size(); ++i)
      if (!near(a.vertices[i].x, b.vertices[i].x) || !near(a.vertices[i].y, b.vertices[i].y))
        return;
    for (size_t i = 0; i < a.vertices.size(); ++i) {
      b.vertices[i].x = lerp(a.vertices[i].x, b.vertices[i].x, t);
      b.vertices[i].y = lerp(a.vertices[i].y, b.vertices[i].y, t);
    }
  }
  b.x = lerp(a.x, b.x, t);
  b.y = lerp(a.y, b.y, t);
  if (corners) {
    b.x2 = lerp(a.x2, b.x2, t);
    b.y2 = lerp(a.y2, b.y2, t);
  }
  b.angle = lerpAngle(a.angle, b.angle, t);
}

}  // namespace

// fmod and the two corrections bring the difference to -180..180. From 350 to 10 it is -340, which
// becomes 20, so t = 0.5 gives 360: results are not wrapped.
double lerpAngle(double a, double b, double t) {
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  // a + d can differ from b by whole turns, so the end value is returned as given.
  if (t >= 1) return b;
  return a + d * t;
}

Frame interpolateFrames(const Frame& previous, const Frame& current, double t, bool continuous) {
  Frame out = current;
  if (!continuous || t >= 1) return out;
  if (t < 0) t = 0;

  const ViewRect& pv = previous.view;
  ViewRect& v = out.view;
  if (near(pv.x, v.x) && near(pv.y, v.y)) {
    v.x = lerp(pv.x, v.x, t);
    v.y = lerp(pv.y, v.y, t);
  }

  // The n-th command of each tag in the previous frame.
  const std::vector<bool> prevInside = insideSurface(previous);
  std::unordered_map<uint64_t, std::vector<size_t>> byTag;
  byTag.reserve(previous.commands.size());
  for (size_t i = 0; i < previous.commands.size(); ++i)
    if (!prevInside[i]) byTag[previous.commands[i].tag].push_back(i);

  const std::vector<bool> curInside = insideSurface(current);
  std::unordered_map<uint64_t, size_t> seen;
  for (size_t i = 0; i < out.commands.size(); ++i) {
    if (curInside[i]) continue;
    DrawCommand& c = out.commands[i];
    // Counted before the pairing tests, so a command that fails them does not shift the later
    // ones. With two commands of a tag before and three now, the third has n = 2 and finds no
    // partner.
    const size_t n = seen[c.tag]++;
    auto it = byTag.find(c.tag);
    if (it == byTag.end() || n >= it->second.size()) continue;
    const DrawCommand& p = previous.commands[it->second[n]];
    if (p.type != c.type || p.sprite != c.sprite) continue;
    blend(p, c, t);
  }
  return out;
}

}  // namespace engine::sdl
