#pragma once
// Instances: one placed or created object, with the state an engine gives every object
// and the event handlers its kind overrides.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/kind.h"
#include "engine/path.h"
#include "engine/sprite.h"
#include "engine/util.h"

namespace engine {

class Game;
class Room;
class Instance;

// A position or scale value that tells its room when it changes, so that collision
// queries always see where things are. Reads and writes like a double.
class Tracked {
 public:
  Tracked(Instance* owner, double v) : v_(v), owner_(owner) {}
  Tracked(const Tracked& o) : v_(o.v_), owner_(nullptr) {}
  Tracked(Instance* owner, const Tracked& o) : v_(o.v_), owner_(owner) {}
  operator double() const { return v_; }
  double value() const { return v_; }
  Tracked& operator=(double v) {
    if (v != v_) {
      v_ = v;
      changed();
    }
    return *this;
  }
  Tracked& operator=(const Tracked& o) { return *this = o.v_; }
  Tracked& operator+=(double d) { return *this = v_ + d; }
  Tracked& operator-=(double d) { return *this = v_ - d; }
  Tracked& operator*=(double d) { return *this = v_ * d; }
  Tracked& operator/=(double d) { return *this = v_ / d; }

 private:
  void changed();
  double v_;
  Instance* owner_;
};

// An axis-aligned box in room coordinates, right and bottom exclusive.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// The gap between two boxes: 0 when they overlap or touch.
double boxGap(const Box& a, const Box& b);

class Instance {
 public:
  static Kind& staticKind();
  virtual const Kind& kind() const { return staticKind(); }

  Instance();
  virtual ~Instance();
  Instance& operator=(const Instance&) = delete;

  // A copy of this instance with every field of its kind, outside any room (snapshots
  // of the simulation). Each kind's copy comes from TARNEL_OBJECT.
  virtual std::unique_ptr<Instance> clone() const { return nullptr; }

  // ---- events --------------------------------------------------------------------
  virtual void onCreate() {}
  virtual void onGameStart() {}
  virtual void onRoomStart() {}
  virtual void onRoomEnd() {}
  virtual void onStep() {}
  virtual void onEndStep() {}
  virtual void onAlarm(int index) {}
  virtual void onTouch() {}
  virtual void onBackKey() {}
  // The instance has just left the room wholly (its box no longer meets the room).
  virtual void onOutsideRoom() {}
  // Default: draws the current image.
  virtual void onDraw() { drawSelf(); }
  // Where a touch hits this instance (touchable kinds only). Default: its collision box.
  virtual Box touchArea() const { return bbox(); }

  // ---- built-in state ------------------------------------------------------------
  Tracked x{this, 0}, y{this, 0};
  double xprevious = 0, yprevious = 0;
  double xstart = 0, ystart = 0;
  double hspeed = 0, vspeed = 0, gravity = 0;  // engine motion, applied after the step
  double imageIndex = 0;  // fractional frame; the shown frame is its whole part
  double imageSpeed = 1;  // frames advanced per logic frame (may be 0 or negative)
  Tracked imageXscale{this, 1}, imageYscale{this, 1};
  double imageAngle = 0;  // degrees, counter-clockwise
  Colour imageBlend = kWhite;
  double imageAlpha = 1;
  double depth = 0;  // larger is further back
  bool visible = true;
  bool persistent = false;
  std::array<int, 12> alarm;  // frames until each timer fires; -1 stopped

  // Engine path following.
  const Path* path = nullptr;
  double pathPosition = 0;  // 0..1 along the path
  double pathSpeed = 0;     // pixels of path length per frame
  PathEnd pathEnd = PathEnd::Stop;
  void pathStart(const Path* p, double speed, PathEnd end, bool relative);

  // Properties given in the room map ("creation code").
  std::map<std::string, std::string> props;
  double prop(const std::string& name, double fallback) const;
  std::string propString(const std::string& name, const std::string& fallback = "") const;

  // ---- identity and acts ---------------------------------------------------------
  uint64_t id() const { return id_; }
  bool inPlay() const { return inPlay_; }
  bool destroyed() const { return destroyed_; }
  Room& room() const { return *room_; }
  Game& game() const;

  const Sprite* sprite() const { return sprite_; }
  void setSprite(const Sprite* s);
  void setSprite(const std::string& name);
  const Sprite* mask() const { return mask_ ? mask_ : sprite_; }
  void setMask(const Sprite* s);
  int frameCount() const { return sprite_ ? sprite_->frames : 1; }
  int frame() const;  // the shown frame: the whole part of imageIndex within the frames

  // Removes the instance at the end of the phase; it runs no further handlers.
  void destroy();
  // Turns this instance into another kind in place, keeping its state, without running
  // the new kind's creation. Returns the new instance; this one is gone after the call.
  template <class K>
  K* changeInto() {
    return static_cast<K*>(changeInto(kindOf<K>()));
  }
  Instance* changeInto(const Kind& kind);

  // Collision box in room coordinates (empty without a mask).
  Box bbox() const;
  Box bboxAt(double atX, double atY) const;
  bool hasMask() const { return mask() != nullptr; }
  MaskShape maskShape() const { return mask() ? mask()->shape : MaskShape::Box; }
  // True when this instance's mask, moved to (atX, atY), overlaps an active instance of `kind`.
  bool placeMeeting(double atX, double atY, const Kind& kind) const;
  template <class K>
  bool placeMeeting(double atX, double atY) const {
    return placeMeeting(atX, atY, kindOf<K>());
  }
  Instance* instancePlace(double atX, double atY, const Kind& kind) const;
  // The gap between this instance's box and another's (0 when they overlap).
  double distanceTo(const Instance& other) const;

  void drawSelf();

  // Engine internals.
  void attach(Room* room, uint64_t id) {
    room_ = room;
    id_ = id;
  }
  void setInPlay(bool a) { inPlay_ = a; }
  void markDestroyed() { destroyed_ = true; }
  void copyStateFrom(const Instance& other);
  bool wasOutside = false;
  bool indexDirty = false;
  bool tile = false;                  // of a tile kind (Room::isTile), as listed
  int gridCells[4] = {0, 0, -1, -1};  // x0, y0, x1, y1 of the cells the box is listed in
  uint64_t queryStamp = 0;
  // The box and shape as last indexed; current for every listed instance once the room
  // has synced its index (every query does).
  Box indexedBox;
  bool indexedEllipse = false;
  void positionChanged();

 private:
  Room* room_ = nullptr;
  uint64_t id_ = 0;
  bool inPlay_ = true;
  bool destroyed_ = false;
  const Sprite* sprite_ = nullptr;
  const Sprite* mask_ = nullptr;
  double pathXOffset_ = 0, pathYOffset_ = 0;
  friend class Room;
  friend class Game;

 protected:
  // Copies every built-in value and the identity, but not the room: a copy belongs to no
  // room until one adopts it. Only clone() copies instances.
  Instance(const Instance& other);
};

template <class T>
std::unique_ptr<Instance> cloneOf(const T& from) {
  if constexpr (std::is_abstract_v<T>)
    return nullptr;
  else
    return std::unique_ptr<Instance>(new T(from));
}

// Shapes overlap: boxes exactly, ellipses against boxes exactly, two ellipses through
// the box of the second.
bool shapesOverlap(bool aEllipse, const Box& aBox, bool bEllipse, const Box& bBox);

}  // namespace engine
