#pragma once
// The water of world 3's pools: a body whose top is a chain of surface nodes joined by
// springs. A body moving through the surface fast enough makes it ripple; the water darkens
// whatever lies beneath it and a bright band marks its surface line. Where the hero swims
// is not the body's business: the swim zones (objWaterMask) say that. A drain takes the
// waterfalls and the foam away and sets the water and its swim zones sinking.
//
// Nothing here stops for the pause freeze: the surface keeps rippling and drained water
// keeps sinking while the level stands still.
#include <string>
#include <vector>

#include "engine/instance.h"
#include "mechanics/devices.h"

namespace tarnel {

// A body of the water family (objPhysics) that keeps its vertical speed in a variable of
// its own, as the stones and the sinking blocks do, tells the water through this.
class StirsWater {
 public:
  virtual double bodyVspd() const = 0;

 protected:
  ~StirsWater() = default;
};

// The vertical speed with which a member of objPhysics moves through the water: the hero's
// vspd, a StirsWater body's own speed, or else the engine's vertical speed.
double bodyVspd(const engine::Instance& body);

// A pool's size in a level.
struct WaterSize {
  double width;   // waterwidth: the length of the surface
  double height;  // waterheight: the depth of the body below its rest level
};

// The shared rules of both kinds of water body. x is the left end of the surface, y its
// rest level (which a drain moves).
class WaterBody : public engine::Instance {
  TARNEL_OBJECT(WaterBody, engine::Instance)
 public:
  static constexpr double nodewidth = 8;
  static constexpr double spring = 2;
  static constexpr double fricdiv = 2;

  double waterwidth = 0, waterheight = 0;
  int nodes = 0;
  std::vector<double> yy;    // each node's height
  std::vector<double> vspd;  // each node's vertical speed
  std::vector<double> frc;   // the friction taken from each node in its last update

  void onCreate() override;
  void onStep() override;  // the surface update
  void onDraw() override;  // the darkened water, then the surface band

  double nodeX(int i) const { return x + nodewidth * i; }
  // The vertices of the surface band, as drawn (exposed for the look's own tests).
  std::vector<engine::StripVertex> surfaceBand() const;
  std::vector<engine::StripVertex> waterArea() const;

 protected:
  // The pool's size in this room, or none (a body outside its table has no surface).
  virtual const WaterSize* size() const = 0;
};

// The pools of levels 20 to 26 and 28 to 30. Never removed, even once drained away.
class objWater : public WaterBody {
  TARNEL_OBJECT(objWater, WaterBody)
 protected:
  const WaterSize* size() const override;
};

// The tall tank of level 27: one fixed size; once drained out of the room it is removed.
class objWaterM2L27 : public WaterBody {
  TARNEL_OBJECT(objWaterM2L27, WaterBody)
  void onOutsideRoom() override { destroy(); }

 protected:
  const WaterSize* size() const override;
};

// A waterfall pouring into a pool; it only animates, until a drain takes it away.
class objWaterFall : public engine::Instance {
  TARNEL_OBJECT(objWaterFall, engine::Instance)
  void onCreate() override { imageSpeed = 0.5; }
};

// Foam where a waterfall meets the pool.
class objFoam : public engine::Instance {
  TARNEL_OBJECT(objFoam, engine::Instance)
};

// The pool sizes of objWater, by level.
const RoomTable<WaterSize>& waterSizes();
// The one size of objWaterM2L27.
const WaterSize& tankSize();

// Empties the pool: removes every waterfall and foam, then sets every swim zone and every
// water body of kind `water` sinking at `speed` pixels a frame, for good.
void drain(engine::Room& room, double speed, const engine::Kind& water);

}  // namespace tarnel
