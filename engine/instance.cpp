/*
 * Carries out the behaviour shared by placed objects: reporting changes, working out frames and
 * collision boxes, querying the room, and swapping an object for one of another kind. Writes to
 * position and scale pass through Tracked to positionChanged, which tells the room, and a new
 * sprite or mask takes the same route. Collision queries build a box from mask and scale and hand
 * it to the room. Whatever reaches the game or queries the room needs attach() to have been called
 * first.
 */
#include "engine/instance.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/room.h"

namespace engine {

// Runs after the new value is stored, so the owner already sees it. A plain copy of a Tracked has
// no owner and changes silently.
void Tracked::changed() {
  if (owner_) owner_->positionChanged();
}

// On each axis the larger positive separation counts, or 0 when the spans meet. Boxes 3 apart
// across and 4 apart down give a gap of 5.
double boxGap(const Box& a, const Box& b) {
  const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
  const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
  return std::hypot(dx, dy);
}

Kind& Instance::staticKind() {
  static Kind k("Instance", nullptr, nullptr);
  return k;
}

Instance::Instance() {
  // The array has no initialiser of its own, so without this the timers would start with
  // indeterminate values.
  alarm.fill(-1);
}

Instance::~Instance() = default;

// Binds each Tracked to the copy, not to the source, and sets it without notifying a room. Members
// left out of this list, such as room_ and the index bookkeeping, take their defaults, so a new
// state field must be added here to survive clone().
Instance::Instance(const Instance& o)
    : x{this, o.x},
      y{this, o.y},
      xprevious(o.xprevious),
      yprevious(o.yprevious),
      xstart(o.xstart),
      ystart(o.ystart),
      hspeed(o.hspeed),
      vspeed(o.vspeed),
      gravity(o.gravity),
      imageIndex(o.imageIndex),
      imageSpeed(o.imageSpeed),
      imageXscale{this, o.imageXscale},
      imageYscale{this, o.imageYscale},
      imageAngle(o.imageAngle),
      imageBlend(o.imageBlend),
      imageAlpha(o.imageAlpha),
      depth(o.depth),
      visible(o.visible),
      persistent(o.persistent),
      alarm(o.alarm),
      path(o.path),
      pathPosition(o.pathPosition),
      pathSpeed(o.pathSpeed),
      pathEnd(o.pathEnd),
      props(o.props),
      wasOutside(o.wasOutside),
      id_(o.id_),
      inPlay_(o.inPlay_),
      destroyed_(o.destroyed_),
      sprite_(o.sprite_),
      mask_(o.mask_),
      pathXOffset_(o.pathXOffset_),
      pathYOffset_(o.pathYOffset_) {}

Game& Instance::game() const {
  return room_->game();
}

void Instance::positionChanged() {
  // An instance already marked dirty is not reported again.
  if (room_ && !indexDirty) room_->noteMoved(this);
}

void Instance::setSprite(const Sprite* s) {
  if (s == sprite_) return;
  sprite_ = s;
  // With a mask of its own the collision box does not depend on the sprite, so the room need not
  // hear of the change.
  if (!mask_) positionChanged();
}

void Instance::setSprite(const std::string& name) {
  setSprite(name.empty() ? nullptr : &game().sprites().get(name));
}

void Instance::setMask(const Sprite* s) {
  mask_ = s;
  positionChanged();
}

int Instance::frame() const {
  const int n = frameCount();
  int f = static_cast<int>(std::floor(imageIndex));
  // The remainder keeps the sign of f, hence the correction below: with 4 frames, imageIndex -0.5
  // floors to -1 and shows frame 3, while 5.7 shows frame 1.
  f %= n;
  if (f < 0) f += n;
  return f;
}

double Instance::prop(const std::string& name, double fallback) const {
  auto it = props.find(name);
  if (it == props.end()) return fallback;
  char* end = nullptr;
  const double v = std::strtod(it->second.c_str(), &end);
  // Text after a leading number is ignored, so "12px" reads as 12. Text with no number, infinity
  // and NaN give the fallback.
  return (end != it->second.c_str() && std::isfinite(v)) ? v : fallback;
}

std::string Instance::propString(const std::string& name, const std::string& fallback) const {
  auto it = props.find(name);
  return it == props.end() ? fallback : it->second;
}

Box Instance::bboxAt(double atX, double atY) const {
  const Sprite* m = mask();
  // This point can still pass Box::overlaps when it lies strictly inside another box, so
  // instancePlace checks hasMask() first.
  if (!m) return {atX, atY, atX, atY};
  // Mirroring and rotation change the drawing only, never the mask.
  const double sx = std::fabs(imageXscale.value()), sy = std::fabs(imageYscale.value());
  // With a mask from 2 to 14, origin 8 and scale 2 or -2, an instance at 100 spans 88 to 112.
  return {atX + (m->maskLeft - m->xorigin) * sx, atY + (m->maskTop - m->yorigin) * sy,
          atX + (m->maskRight - m->xorigin) * sx, atY + (m->maskBottom - m->yorigin) * sy};
}

Box Instance::bbox() const {
  return bboxAt(x, y);
}

bool Instance::placeMeeting(double atX, double atY, const Kind& kind) const {
  return instancePlace(atX, atY, kind) != nullptr;
}

Instance* Instance::instancePlace(double atX, double atY, const Kind& kind) const {
  if (!hasMask()) return nullptr;
  return room_->collide(*this, bboxAt(atX, atY), kind);
}

double Instance::distanceTo(const Instance& other) const {
  if (!other.inPlay() || other.destroyed()) return kUnlimited;
  return boxGap(bbox(), other.bbox());
}

// Only sets the flag and tells the room, so a handler may destroy its own instance and still
// finish. Unlike positionChanged, it reports even when indexDirty is set.
void Instance::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (room_) room_->noteMoved(this);
}

// The replacement has no room until replace(), so copying state into it notifies nobody. Its
// sprite is looked up through this instance's game for the same reason. A kind that cannot be made
// throws before anything changes.
Instance* Instance::changeInto(const Kind& kind) {
  std::unique_ptr<Instance> fresh = kind.make();
  if (!fresh) throw LoadError("cannot change into '" + kind.name() + "': it cannot be placed");
  fresh->copyStateFrom(*this);
  // The new kind brings its own image, when it has one.
  if (!kind.defaultSprite().empty()) fresh->sprite_ = &game().sprites().get(kind.defaultSprite());
  return room_->replace(this, std::move(fresh));
}

// Leaves out id_ and destroyed_, which the copy constructor does carry over. Each Tracked keeps
// its own owner, since only values are assigned.
void Instance::copyStateFrom(const Instance& o) {
  x = o.x.value();
  y = o.y.value();
  xprevious = o.xprevious;
  yprevious = o.yprevious;
  xstart = o.xstart;
  ystart = o.ystart;
  hspeed = o.hspeed;
  vspeed = o.vspeed;
  gravity = o.gravity;
  imageIndex = o.imageIndex;
  imageSpeed = o.imageSpeed;
  imageXscale = o.imageXscale.value();
  imageYscale = o.imageYscale.value();
  imageAngle = o.imageAngle;
  imageBlend = o.imageBlend;
  imageAlpha = o.imageAlpha;
  depth = o.depth;
  visible = o.visible;
  persistent = o.persistent;
  alarm = o.alarm;
  path = o.path;
  pathPosition = o.pathPosition;
  pathSpeed = o.pathSpeed;
  pathEnd = o.pathEnd;
  pathXOffset_ = o.pathXOffset_;
  pathYOffset_ = o.pathYOffset_;
  props = o.props;
  sprite_ = o.sprite_;
  mask_ = o.mask_;
  inPlay_ = o.inPlay_;
  wasOutside = o.wasOutside;
}

void Instance::pathStart(const Path* p, double speed, PathEnd end, bool relative) {
  path = p;
  pathSpeed = speed;
  pathEnd = end;
  // A negative speed starts at the far end and runs backwards.
  pathPosition = speed < 0 ? 1 : 0;
  if (!p) return;
  const Point at = p->at(pathPosition);
  if (relative) {
    // The offset keeps the instance where it stands: at x 50, with a path starting at 20, it is
    // 30.
    pathXOffset_ = x - at.x;
    pathYOffset_ = y - at.y;
  } else {
    pathXOffset_ = 0;
    pathYOffset_ = 0;
    x = at.x;
    y = at.y;
  }
}

void Instance::drawSelf() {
  if (!sprite_) return;
  game().draw().sprite(sprite_, frame(), x, y, imageXscale, imageYscale, imageAngle, imageBlend,
                       imageAlpha);
}

bool shapesOverlap(bool ae, const Box& aBox, bool be, const Box& bBox) {
  if (!aBox.overlaps(bBox)) return false;
  // From here at least one shape is an ellipse. If both are, the first keeps its curve and the
  // second counts as its box.
  if (!ae && !be) return true;
  // Scale space so that the ellipse is a unit circle, then find the box's nearest point.
  const Box& e = ae ? aBox : bBox;
  const Box& r = ae ? bBox : aBox;
  const double cx = (e.left + e.right) / 2, cy = (e.top + e.bottom) / 2;
  const double rx = (e.right - e.left) / 2, ry = (e.bottom - e.top) / 2;
  // A flat ellipse overlaps nothing, and the divisions below need non-zero radii.
  if (rx <= 0 || ry <= 0) return false;
  const double nx = std::clamp(cx, r.left, r.right), ny = std::clamp(cy, r.top, r.bottom);
  const double dx = (nx - cx) / rx, dy = (ny - cy) / ry;
  // For an ellipse filling 0 to 10 on both axes and a box from 9 to 20, the nearest point is (9,
  // 9), giving 0.64 + 0.64 = 1.28: no overlap, though the bounding boxes do.
  return dx * dx + dy * dy < 1.0;
}

}  // namespace engine
