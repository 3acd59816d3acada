#pragma once
// Drawing. Objects draw in room coordinates during the draw phase; the calls are kept
// as a display list that the renderer turns into pixels (and may interpolate between
// two logic frames). Nothing drawn ever changes the simulation.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/util.h"

namespace engine {

struct Sprite;

enum class Blend {
  Normal,
  Add,
  // destination × (1 − source colour); the source adds nothing. Water uses it.
  Subtract,
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct StripVertex {
  double x = 0, y = 0;
  double u = 0, v = 0;  // texture coordinates for textured strips, in [0, 1] of the frame
};

struct DrawCommand {
  enum Type {
    SpriteFrame,      // sprite frame at a position, scaled, rotated about its origin
    SpriteStretched,  // sprite frame stretched over a rectangle (origin ignored)
    Tiled,            // a background image repeated to cover the view
    Rect,
    Circle,
    Text,
    Strip,
    TexturedStrip,
    SetTarget,  // following commands draw into surface `surface`
    ResetTarget,
    ClearTarget,
    DrawSurface,
  } type = SpriteFrame;
  uint64_t tag = 0;  // instance id × 256 + the call's order within its draw, for interpolation
  const Sprite* sprite = nullptr;
  int frame = 0;
  double x = 0, y = 0, w = 0, h = 0;         // position; size for stretched, rect, surface
  double xscale = 1, yscale = 1, angle = 0;  // angle in degrees, counter-clockwise
  double x2 = 0, y2 = 0;                     // rect corner; circle radius in w
  Colour colour = kWhite;
  double alpha = 1;
  bool outline = false;
  bool tileX = false, tileY = false;
  Blend blend = Blend::Normal;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double size = 24;  // text height in room units
  std::string text;
  int surface = -1;
  std::vector<StripVertex> vertices;
};

struct ViewRect {
  double x = 0, y = 0, w = 896, h = 504;
};

// One logic frame's picture.
struct Frame {
  uint64_t number = 0;
  uint64_t roomSerial = 0;  // which room it shows: frames of another room do not blend in
  ViewRect view;
  Colour clearColour = kBlack;
  std::vector<DrawCommand> commands;
};

// The calls objects make from their draw handlers.
class Draw {
 public:
  explicit Draw(class Game& game) : game_(game) {}

  // Drawing state that later calls take when they do not name a colour or opacity.
  Colour colour = kWhite;
  double alpha = 1;

  void sprite(const Sprite* sprite, int frame, double x, double y, double xscale = 1,
              double yscale = 1, double angle = 0, Colour colour = kWhite, double alpha = 1);
  void spriteStretched(const Sprite* sprite, int frame, double x, double y, double w, double h,
                       Colour colour = kWhite, double alpha = 1);
  // A background image at natural size, its top-left at (x, y).
  void background(const Sprite* image, double x, double y, double alpha = 1);
  void backgroundStretched(const Sprite* image, double x, double y, double w, double h,
                           double alpha = 1);
  void tiled(const Sprite* image, double x, double y, bool tileX, bool tileY, double alpha = 1);
  void rect(double x1, double y1, double x2, double y2, bool outline = false);
  void circle(double x, double y, double r, bool outline = false);
  void text(double x, double y, const std::string& text, double size = 24, HAlign h = HAlign::Left,
            VAlign v = VAlign::Top);
  void strip(std::vector<StripVertex> vertices, Blend blend = Blend::Normal);
  void texturedStrip(const Sprite* sprite, int frame, std::vector<StripVertex> vertices);

  // Off-screen surfaces. The platform may discard them at any time (a phone's context
  // loss); exists() tells, and the owner rebuilds.
  int surfaceCreate(double w, double h);
  bool surfaceExists(int id) const;
  void surfaceFree(int id);
  void surfaceSetTarget(int id);
  void surfaceResetTarget();
  void surfaceClear(Colour colour = kBlack, double alpha = 0);
  void surfaceDraw(int id, double x, double y, double alpha = 1);
  void loseSurface(int id);  // the platform discarded it

  // Which surfaces exist, as the game's objects see them: part of a snapshot of the
  // simulation, since an object rebuilds a surface it finds gone.
  struct SurfaceInfo {
    double w, h;
    bool exists;
  };
  struct Surfaces {
    std::map<int, SurfaceInfo> table;
    int next = 1;
  };
  Surfaces surfaces() const { return {surfaces_, nextSurface_}; }
  void setSurfaces(const Surfaces& s) {
    surfaces_ = s.table;
    nextSurface_ = s.next;
  }

  // Used by the engine around each instance's draw handler.
  void beginFrame(Frame* frame);
  void setOwner(uint64_t instanceId);
  Frame* frame() { return frame_; }

 private:
  DrawCommand& push(DrawCommand::Type type);
  Game& game_;
  Frame* frame_ = nullptr;
  uint64_t owner_ = 0;
  int ordinal_ = 0;
  std::map<int, SurfaceInfo> surfaces_;
  int nextSurface_ = 1;
};

}  // namespace engine
