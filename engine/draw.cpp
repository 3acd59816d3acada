/*
 * Turns the drawing calls of instances into commands appended to the current Frame; no pixels are
 * made here. beginFrame picks the frame, setOwner names the instance whose calls follow, and push
 * then adds a command stamped with that owner and the current colour and alpha, which the calling
 * method completes. Off-screen surfaces are kept as a table of sizes and existence flags, and
 * targeting or drawing one that is gone records nothing.
 */
#include "engine/draw.h"

#include "engine/game.h"
#include "engine/sprite.h"

namespace engine {

void Draw::beginFrame(Frame* frame) {
  frame_ = frame;
  colour = kWhite;
  alpha = 1;
}

void Draw::setOwner(uint64_t instanceId) {
  owner_ = instanceId;
  ordinal_ = 0;
}

// The reference points into the frame's vector, so it holds only until the next push, which may
// move the commands. Fill one command completely before starting another.
DrawCommand& Draw::push(DrawCommand::Type type) {
  static DrawCommand discard;
  if (!frame_) {
    discard = DrawCommand{};
    return discard;
  }
  DrawCommand& c = frame_->commands.emplace_back();
  c.type = type;
  // Owner 5's third call gets 5 × 256 + 2 = 1282. The order wraps after 256 calls, so a 257th call
  // repeats the tag of the first rather than spilling into the id.
  c.tag = (owner_ << 8) | static_cast<uint64_t>(ordinal_++ & 0xFF);
  c.colour = colour;
  c.alpha = alpha;
  return c;
}

void Draw::sprite(const Sprite* s, int frame, double x, double y, double xscale, double yscale,
                  double angle, Colour col, double a) {
  if (!s) return;
  DrawCommand& c = push(DrawCommand::SpriteFrame);
  c.sprite = s;
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.colour = col;
  // The passed opacity is scaled by the current one: 0.5 under a current alpha of 0.5 gives 0.25.
  // The colour is taken as passed, so the current colour has no effect here.
  c.alpha = a * alpha;
}

void Draw::spriteStretched(const Sprite* s, int frame, double x, double y, double w, double h,
                           Colour col, double a) {
  if (!s) return;
  DrawCommand& c = push(DrawCommand::SpriteStretched);
  c.sprite = s;
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.colour = col;
  c.alpha = a * alpha;
}

void Draw::background(const Sprite* image, double x, double y, double a) {
  if (!image) return;
  spriteStretched(image, 0, x, y, image->width, image->height, kWhite, a);
}

void Draw::backgroundStretched(const Sprite* image, double x, double y, double w, double h,
                               double a) {
  spriteStretched(image, 0, x, y, w, h, kWhite, a);
}

void Draw::tiled(const Sprite* image, double x, double y, bool tileX, bool tileY, double a) {
  if (!image) return;
  DrawCommand& c = push(DrawCommand::Tiled);
  c.sprite = image;
  c.x = x;
  c.y = y;
  c.w = image->width;
  c.h = image->height;
  c.tileX = tileX;
  c.tileY = tileY;
  c.alpha = a * alpha;
  c.colour = kWhite;
}

void Draw::rect(double x1, double y1, double x2, double y2, bool outline) {
  DrawCommand& c = push(DrawCommand::Rect);
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.outline = outline;
}

void Draw::circle(double x, double y, double r, bool outline) {
  DrawCommand& c = push(DrawCommand::Circle);
  c.x = x;
  c.y = y;
  c.w = r;
  c.outline = outline;
}

void Draw::text(double x, double y, const std::string& text, double size, HAlign h, VAlign v) {
  DrawCommand& c = push(DrawCommand::Text);
  c.x = x;
  c.y = y;
  c.text = text;
  c.size = size;
  c.halign = h;
  c.valign = v;
}

void Draw::strip(std::vector<StripVertex> vertices, Blend blend) {
  DrawCommand& c = push(DrawCommand::Strip);
  c.vertices = std::move(vertices);
  c.blend = blend;
}

void Draw::texturedStrip(const Sprite* s, int frame, std::vector<StripVertex> vertices) {
  if (!s) return;
  DrawCommand& c = push(DrawCommand::TexturedStrip);
  c.sprite = s;
  c.frame = frame;
  c.vertices = std::move(vertices);
}

int Draw::surfaceCreate(double w, double h) {
  const int id = nextSurface_++;
  surfaces_[id] = {w, h, true};
  DrawCommand& c = push(DrawCommand::SetTarget);
  // Creation is announced as a target switch and straight back, so the renderer
  // makes the texture before it is first drawn into.
  c.surface = id;
  c.w = w;
  c.h = h;
  push(DrawCommand::ResetTarget);
  return id;
}

bool Draw::surfaceExists(int id) const {
  auto it = surfaces_.find(id);
  return it != surfaces_.end() && it->second.exists;
}

void Draw::surfaceFree(int id) {
  surfaces_.erase(id);
}

void Draw::surfaceSetTarget(int id) {
  if (!surfaceExists(id)) return;
  DrawCommand& c = push(DrawCommand::SetTarget);
  c.surface = id;
  c.w = surfaces_[id].w;
  c.h = surfaces_[id].h;
}

void Draw::surfaceResetTarget() {
  push(DrawCommand::ResetTarget);
}

// Unlike in surfaceDraw, the opacity is recorded as given, without the current alpha.
void Draw::surfaceClear(Colour col, double a) {
  DrawCommand& c = push(DrawCommand::ClearTarget);
  c.colour = col;
  c.alpha = a;
}

void Draw::surfaceDraw(int id, double x, double y, double a) {
  if (!surfaceExists(id)) return;
  DrawCommand& c = push(DrawCommand::DrawSurface);
  c.surface = id;
  c.x = x;
  c.y = y;
  c.w = surfaces_[id].w;
  c.h = surfaces_[id].h;
  c.alpha = a * alpha;
}

// The entry keeps its size but counts as gone: surfaceExists answers false for this id, and the
// owner gets a new one from surfaceCreate.
void Draw::loseSurface(int id) {
  if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.exists = false;
}

}  // namespace engine
