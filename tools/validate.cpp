#include "tools/validate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "core/globals.h"
#include "core/hero_markers.h"
#include "core/solids.h"
#include "engine/instance.h"
#include "engine/kind.h"
#include "mechanics/devices.h"
#include "mechanics/markers.h"
#include "mechanics/water/water.h"
#include "mechanics/world1/power.h"
#include "mechanics/world2/doors.h"
#include "mechanics/world2/field.h"
#include "mechanics/world2/lasers.h"
#include "mechanics/world2/saws.h"
#include "mechanics/world3/blocks.h"
#include "mechanics/world3/spikes.h"
#include "mechanics/world4/balloons.h"
#include "mechanics/world4/cannons.h"
#include "mechanics/world4/fire.h"
#include "mechanics/world4/monkey.h"
#include "mechanics/world4/rings.h"
#include "mechanics/world4/tables.h"

namespace tools {

namespace {

using engine::Box;
using engine::Kind;
using engine::kindOf;
using engine::PlacedInstance;

constexpr double kCell = 32;

bool isSolidName(const std::string& n) {
  return n == "obj_block" || n == "objWallJump" || n == "objWallDown";
}

std::string placedAt(const PlacedInstance& p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " at (%.0f, %.0f)", p.x, p.y);
  return buf;
}

// What the level places, with the boxes its instances will have when the room starts.
class Placement {
 public:
  Placement(const engine::RoomData& room, const engine::SpriteBank& sprites) : room_(room) {
    for (const PlacedInstance& p : room.instances) boxes_.push_back(boxOf(p, sprites));
  }
  const engine::RoomData& room() const { return room_; }
  size_t size() const { return boxes_.size(); }
  const PlacedInstance& at(size_t i) const { return room_.instances[i]; }
  const Box& box(size_t i) const { return boxes_[i]; }
  bool is(size_t i, const Kind& k) const { return at(i).kind->is(k); }
  template <class K>
  std::vector<size_t> all() const {
    std::vector<size_t> r;
    for (size_t i = 0; i < size(); ++i)
      if (is(i, kindOf<K>())) r.push_back(i);
    return r;
  }

  // The box of a placed instance: its image's mask (the kind's own image unless the map
  // gives another), scaled as placed; a point for an instance with no image.
  static Box boxOf(const PlacedInstance& p, const engine::SpriteBank& sprites) {
    const engine::Sprite* m = p.sprite;
    if (!m && !p.kind->defaultSprite().empty()) m = sprites.find(p.kind->defaultSprite());
    return maskBox(m, p.x, p.y, p.xscale, p.yscale);
  }
  static Box maskBox(const engine::Sprite* m, double x, double y, double xscale = 1,
                     double yscale = 1) {
    if (!m) return {x, y, x, y};
    const double sx = std::fabs(xscale), sy = std::fabs(yscale);
    return {x + (m->maskLeft - m->xorigin) * sx, y + (m->maskTop - m->yorigin) * sy,
            x + (m->maskRight - m->xorigin) * sx, y + (m->maskBottom - m->yorigin) * sy};
  }

 private:
  const engine::RoomData& room_;
  std::vector<Box> boxes_;
};

// ---- under the hero's start --------------------------------------------------------------

// Everything that arms, switches or sets something going when the hero touches it. Such a
// contact during the level-start freeze is lost at the thaw: a trigger is used up, a
// cannon or archer armed then fires while frozen and never again.
bool armsOnTouch(const Kind& k) {
  return k.is(kindOf<tarnel::TimedSwitch>()) || k.is(kindOf<tarnel::OneShotSwitch>()) ||
         k.is(kindOf<tarnel::TouchTrigger>()) || k.is(kindOf<tarnel::objM2SwitchMag2>());
}

void checkStartBox(const Placement& pl, size_t hero,
                   const std::function<void(std::string)>& problem) {
  for (size_t i = 0; i < pl.size(); ++i) {
    if (i == hero || !armsOnTouch(*pl.at(i).kind)) continue;
    if (pl.box(i).overlaps(pl.box(hero)))
      problem(pl.at(i).kind->name() + placedAt(pl.at(i)) +
              " overlaps the hero's start box: no trigger or switch may, since its touch during "
              "the level-start freeze is lost at the thaw");
  }
}

// ---- slide walls -------------------------------------------------------------------------

// How far the hero gets from where it stands or clings, as the reach figures give them,
// rounded up: a check that only rejects a slide wall that no jump, fall or dash can meet.
struct Reach {
  double groundRise = 72;   // a held ground jump
  double wallRise = 81;     // a wall jump
  double airRise = 0;       // the air jump on top of either, where the hero has one
  double across = 200;      // a jump's whole arc, with the hero's half-width on each side
  double dashAcross = 450;  // a dash off a slide wall, then an air jump, with a margin
};

Reach reachFor(int world, int level) {
  Reach r;
  if (world == 4 || (world == 3 && level >= 15)) r.airRise = 72;
  return r;
}

// Things that carry the hero where no jump does: the magnet field and swim zones (it floats),
// water, balloons, rings and trampolines. A slide wall near one is taken as reachable.
bool carriesHero(const Kind& k) {
  return k.is(kindOf<tarnel::objMagnetico>()) || k.is(kindOf<tarnel::objGravityIn>()) ||
         k.is(kindOf<tarnel::objWaterMask>()) || k.is(kindOf<tarnel::WaterBody>()) ||
         k.is(kindOf<tarnel::objCorda>()) || k.is(kindOf<tarnel::objCordaDouble>()) ||
         k.is(kindOf<tarnel::Ring>()) || k.is(kindOf<tarnel::objTrampolimA>()) ||
         k.is(kindOf<tarnel::objTrampolimB>()) || k.is(kindOf<tarnel::objTrampolin>());
}
constexpr double kCarryRange = 400;

using Cell = std::pair<long, long>;  // column, row

// One side of a run of slide-wall cells in a column: the cells where the hero can touch it.
struct Face {
  long column, topRow, bottomRow;  // the run
  int side;                        // -1 its left side, +1 its right side
  std::vector<long> openRows;      // rows whose neighbour on that side is free
  double x() const { return (side < 0 ? column : column + 1) * kCell; }
};

// A place the hero can leave from: standing on a floor, clinging to a wall.
struct Launch {
  double left, right;  // the span it can leave from
  double feet;         // the highest its feet are there
  double rise;         // how much higher a jump takes them
  double across;       // how far across, level or up
};

// The hero, leaving `from`, can touch the face's cell `row`.
bool reaches(const Launch& from, const Face& face, long row, const Reach& r) {
  const double x = face.x();
  // The face is met from its open side.
  const double gap = face.side < 0 ? x - from.right : from.left - x;
  if (gap < -kCell) return false;
  const double top = row * kCell, bottom = top + kCell;
  // The hero's box (40 high) must come down to the cell: its head above the cell's bottom.
  if (bottom + 40 <= from.feet - from.rise) return false;
  // Lower down, a fall carries it further: 5 across for each frame, 8 down a frame at most.
  const double drop = std::max(0.0, top - from.feet);
  return gap <= from.across + drop * 5.0 / 8.0 + 5 * 16;
}

void checkSlideWalls(const Placement& pl, const LevelRules& rules,
                     const std::function<void(std::string)>& problem) {
  // The grid's walls and blocks (solid), and everything the hero can stand on (floor):
  // those, blocks placed at any size, doors and the field's blocks.
  std::set<Cell> solid, floor, slide, cling;
  for (size_t i = 0; i < pl.size(); ++i) {
    const PlacedInstance& p = pl.at(i);
    const std::string& n = p.kind->name();
    const bool tile = isSolidName(n) && std::fabs(p.xscale) == 1 && std::fabs(p.yscale) == 1;
    if (!tile && !p.kind->is(kindOf<tarnel::obj_block>()) && !isSolidName(n)) continue;
    const Box& b = pl.box(i);
    for (long c = std::lround(std::floor(b.left / kCell)); c * kCell < b.right; ++c)
      for (long row = std::lround(std::floor(b.top / kCell)); row * kCell < b.bottom; ++row)
        floor.insert({c, row});
    if (!tile) continue;
    const Cell c{std::lround(std::floor(b.left / kCell)), std::lround(std::floor(b.top / kCell))};
    solid.insert(c);
    if (n == "objWallDown") slide.insert(c);
    if (n == "objWallJump") cling.insert(c);
  }
  if (slide.empty()) return;
  const Reach r = reachFor(rules.world, rules.level);
  std::vector<Box> carriers;
  for (size_t i = 0; i < pl.size(); ++i)
    if (carriesHero(*pl.at(i).kind)) carriers.push_back(pl.box(i));
  auto freeCell = [&](long c, long row) { return !solid.count({c, row}); };

  // The runs of slide wall, each with its two faces.
  std::vector<Face> faces;
  for (const Cell& c : slide) {
    if (slide.count({c.first, c.second - 1})) continue;  // not the top of its run
    long bottom = c.second;
    while (slide.count({c.first, bottom + 1})) ++bottom;
    for (int side : {-1, 1}) {
      Face f{c.first, c.second, bottom, side, {}};
      for (long row = c.second; row <= bottom; ++row)
        if (freeCell(c.first + side, row)) f.openRows.push_back(row);
      faces.push_back(f);
    }
  }

  std::vector<Launch> launches;
  const long rows = std::lround(pl.room().height / kCell);
  const long cols = std::lround(pl.room().width / kCell);
  for (long c = 0; c < cols; ++c)
    for (long row = 1; row < rows; ++row) {
      const double left = c * kCell, right = left + kCell;
      // Standing: a floor cell under two free ones (the hero is 40 high).
      if (floor.count({c, row}) && freeCell(c, row - 1) && freeCell(c, row - 2))
        launches.push_back({left, right, row * kCell, r.groundRise + r.airRise, r.across});
      // Clinging to a wall-jump wall, from either open side.
      if (cling.count({c, row}))
        for (int side : {-1, 1})
          if (freeCell(c + side, row)) {
            const double x = side < 0 ? left : right;
            launches.push_back({x, x, row * kCell, r.wallRise + r.airRise, r.across});
          }
    }

  std::vector<bool> reached(faces.size(), false);
  auto faceReached = [&](const Face& f) {
    for (long row : f.openRows) {
      const Box cell{f.x() - kCell, row * kCell, f.x() + kCell, (row + 1) * kCell};
      for (const Box& b : carriers)
        if (engine::boxGap(b, cell) < kCarryRange) return true;
      for (const Launch& l : launches)
        if (reaches(l, f, row, r)) return true;
    }
    return false;
  };
  // A slide wall met dashes the hero on: each face reached becomes a place to leave from.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < faces.size(); ++i) {
      if (reached[i] || faces[i].openRows.empty() || !faceReached(faces[i])) continue;
      reached[i] = grew = true;
      for (long row : faces[i].openRows)
        launches.push_back({faces[i].x(), faces[i].x(), row * kCell, r.airRise, r.dashAcross});
    }
  }
  for (size_t i = 0; i < faces.size(); i += 2) {
    if (reached[i] || reached[i + 1]) continue;
    const Face& f = faces[i];
    char where[96];
    std::snprintf(where, sizeof where, " at (%ld, %ld), rows %ld to %ld,", f.column * 32,
                  f.topRow * 32, f.topRow + 1, f.bottomRow + 1);
    problem(std::string("objWallDown") + where +
            " cannot be reached: every slide wall must be met from the ground or a jump");
  }
}

// ---- cannons -------------------------------------------------------------------------------

struct CannonShot {
  const Kind* cannon;
  const Kind* ball;
  const tarnel::Velocity* velocity;
};

void checkCannons(const Placement& pl, const engine::SpriteBank& sprites,
                  const std::function<void(std::string)>& problem) {
  const std::string& room = pl.room().name;
  auto fire = [&](const tarnel::CannonFire* f) { return f ? &f->ball : nullptr; };
  const CannonShot shots[] = {
      {&kindOf<tarnel::objM4Cannon1>(), &kindOf<tarnel::objM4CBall1>(),
       fire(tarnel::cannon1Table().find(room))},
      {&kindOf<tarnel::objM4Cannon2>(), &kindOf<tarnel::objM4CBall2>(),
       fire(tarnel::cannon2Table().find(room))},
      {&kindOf<tarnel::objM4CGood>(), &kindOf<tarnel::objM4CBGood>(),
       tarnel::goodBallATable().find(room)},
      {&kindOf<tarnel::objM4CGood2>(), &kindOf<tarnel::objM4CBGood2>(),
       tarnel::goodBallBTable().find(room)},
  };
  const std::vector<size_t> breakers = pl.all<tarnel::objM4BallBreaker>();
  const Box inside{0, 0, pl.room().width, pl.room().height};
  for (const CannonShot& shot : shots) {
    const tarnel::Velocity* v = shot.velocity;
    if (!v || (v->h == 0 && v->v == 0)) continue;  // a cannon that never fires here
    const engine::Sprite* ball = sprites.find(shot.ball->defaultSprite());
    for (size_t i = 0; i < pl.size(); ++i) {
      if (pl.at(i).kind != shot.cannon) continue;
      // The ball is made on the cannon and moves by its speed every frame; it bursts in the
      // first frame its box meets a breaker's.
      bool bursts = false;
      Box b = Placement::maskBox(ball, pl.at(i).x, pl.at(i).y);
      for (int frame = 0; !bursts && b.overlaps(inside) && frame < 100000; ++frame) {
        for (size_t k : breakers)
          bursts = bursts || (b.overlaps(pl.box(k)) && pl.box(k).overlaps(inside));
        b = {b.left + v->h, b.top + v->v, b.right + v->h, b.bottom + v->v};
      }
      if (!bursts)
        problem(shot.cannon->name() + placedAt(pl.at(i)) +
                " fires a ball that meets no objM4BallBreaker inside the room: every cannon's "
                "line of fire must end at one");
    }
  }
}

// ---- movers and their markers ------------------------------------------------------------

// Which way a mover can go on its axis in this room: none, one way or both.
struct Travel {
  tarnel::Axis axis = tarnel::Axis::Horizontal;
  bool back = false, forth = false;  // towards smaller, larger coordinates
};

Travel bothWays(tarnel::Axis axis) {
  return {axis, true, true};
}
Travel down() {
  return {tarnel::Axis::Vertical, false, true};
}

// The travel of a mover in this room by its kind and the room's tables, and the marker
// that holds it. Null when the kind is not a limit-bound mover.
const Kind* moverTravel(const Kind& k, const std::string& room, const Placement& pl, Travel& t) {
  using namespace tarnel;
  const Kind* portaLimit = &kindOf<objPortaLimit>();
  const Kind* m3Limit = &kindOf<objM3Limit>();
  const int colour = k.is(kindOf<objM2Porta1>())   ? 1
                     : k.is(kindOf<objM2Porta2>()) ? 2
                     : k.is(kindOf<objM2Porta3>()) ? 3
                                                   : 0;
  if (colour) {
    if (const DoorRow* row = doorRows(colour).find(room)) t = bothWays(row->axis);
    return portaLimit;
  }
  const int group = k.is(kindOf<objM2SerraMexida1>())   ? 1
                    : k.is(kindOf<objM2SerraMexida2>()) ? 2
                                                        : 0;
  if (group) {
    if (const Axis* axis = sawAxes(group).find(room)) t = bothWays(*axis);
    return portaLimit;
  }
  if (k.is(kindOf<objM2LaserMove>())) {
    if (const LaserSweep* sweep = laserSweeps().find(room)) {
      if (sweep->atMarker == AtLimit::Bounce) {
        t = bothWays(Axis::Vertical);
      } else {
        t.axis = Axis::Vertical;
        const LaserRelease* release = laserReleases().find(room);
        for (double v : {sweep->startVspd, release ? release->vspd : 0.0}) {
          t.back = t.back || v < 0;
          t.forth = t.forth || v > 0;
        }
      }
    }
    return portaLimit;
  }
  // The field's blocks drop once the field can go off; one level lifts them.
  const bool fieldGoesOff = gatesStartLocked().has(room) || !pl.all<objM2SwitchMag>().empty() ||
                            !pl.all<objM2SwitchMag2>().empty();
  if (k.is(kindOf<objM2Bloco1>())) {
    t.axis = Axis::Vertical;
    t.forth = fieldGoesOff;
    if (const double* lift = fieldBlockLift().find(room))
      t.back = *lift < 0, t.forth = t.forth || *lift > 0;
    return portaLimit;
  }
  if (k.is(kindOf<objM2Bloco3>())) {
    if (fieldGoesOff) t = down();
    return portaLimit;
  }
  for (int set = 1; set <= 3; ++set) {
    const Kind& primary = set == 1   ? kindOf<objM3Picos1>()
                          : set == 2 ? kindOf<objM3Picos2>()
                                     : kindOf<objM3Picos3>();
    const Kind& partner = set == 1   ? kindOf<objM3Picos1a>()
                          : set == 2 ? kindOf<objM3Picos2a>()
                                     : kindOf<objM3Picos3a>();
    if (&k != &primary && &k != &partner) continue;
    if (const SpikeRow* row = spikeRows(set).find(room)) {
      if (&k == &primary || row->partners) t = bothWays(row->axis);
      // A set that opens for good never closes again.
      if (row->time < 0) t.forth = &k == &primary, t.back = &k != &primary;
    }
    return m3Limit;
  }
  // World 4's rings and monkeys turn at the turn markers once their trigger sets them going.
  if (k.is(kindOf<Ring>())) {
    if (const RingSpeeds* rings = ringTable().find(room))
      if ((k.is(kindOf<objArgolaMex>()) ? rings->ring1 : rings->ring2) != 0)
        t = bothWays(Axis::Horizontal);
    return &kindOf<objM4Limit>();
  }
  if (k.is(kindOf<objMonkey>())) {
    if (monkeyWalkTable().has(room)) t = bothWays(Axis::Horizontal);
    return &kindOf<objM4Limit>();
  }
  if (k.is(kindOf<SinkingBlock>())) {
    if (const DrainRow* row = drainRows().find(room))
      if (k.is(kindOf<objM3Bloco1>()) ? row->bloco1 : row->bloco2) t = down();
    return m3Limit;
  }
  return nullptr;
}

void checkMovers(const Placement& pl, const std::function<void(std::string)>& problem) {
  const std::string& room = pl.room().name;
  for (size_t i = 0; i < pl.size(); ++i) {
    Travel t;
    const Kind* marker = moverTravel(*pl.at(i).kind, room, pl, t);
    if (!marker || (!t.back && !t.forth)) continue;
    const Box& m = pl.box(i);
    const bool across = t.axis == tarnel::Axis::Horizontal;
    bool before = false, after = false;
    for (size_t k = 0; k < pl.size(); ++k) {
      if (!pl.is(k, *marker)) continue;
      const Box& l = pl.box(k);
      // In the mover's lane, and wholly to one side of it.
      const bool lane =
          across ? l.top < m.bottom && m.top < l.bottom : l.left < m.right && m.left < l.right;
      if (!lane) continue;
      if (across ? l.right <= m.left : l.bottom <= m.top) before = true;
      if (across ? l.left >= m.right : l.top >= m.bottom) after = true;
    }
    auto missing = [&](const char* side) {
      problem(pl.at(i).kind->name() + placedAt(pl.at(i)) + " has no " + marker->name() + " " +
              side + ": every mover needs limit markers on both sides of its travel");
    };
    if (t.back && !before) missing(across ? "to its left" : "above it");
    if (t.forth && !after) missing(across ? "to its right" : "below it");
  }
}

}  // namespace

std::vector<std::string> validateLevel(const engine::RoomData& room, const LevelRules& rules,
                                       const engine::SpriteBank& sprites) {
  std::vector<std::string> problems;
  auto problem = [&](const std::string& what) { problems.push_back(room.name + ": " + what); };

  std::map<std::string, int> counts;
  const engine::PlacedInstance* hero = nullptr;
  size_t heroIndex = 0;
  const std::string heroName = "objPlayerM" + std::to_string(rules.world);
  std::set<std::pair<long, long>> solidCells;
  for (size_t i = 0; i < room.instances.size(); ++i) {
    const auto& p = room.instances[i];
    const std::string& name = p.kind->name();
    ++counts[name];
    if (name == heroName) hero = &p, heroIndex = i;
    if (name.rfind("objPlayerM", 0) == 0 && name != heroName)
      problem("holds " + name + ", but its world's hero is " + heroName);
    if (isSolidName(name) && p.xscale == 1 && p.yscale == 1)
      solidCells.insert({std::lround(std::floor(p.x / 32)), std::lround(std::floor(p.y / 32))});
  }
  auto need = [&](const std::string& name, int n) {
    if (counts[name] != n)
      problem("needs " + std::to_string(n) + " " + name + ", has " + std::to_string(counts[name]));
  };
  need(heroName, 1);
  need("objGem", 3);
  need("objLightR", 1);
  need("objRestartButton", 1);
  need("objSkipButton", 1);
  need("objPauseControl", 1);

  // The start view is shown unclamped: the room must hold it on the widest display.
  if (room.width < rules.viewX + rules.widestView || room.height < rules.viewY + rules.viewHeight)
    problem("is " + std::to_string(std::lround(room.width)) + " x " +
            std::to_string(std::lround(room.height)) + ", too small for its start view at (" +
            std::to_string(std::lround(rules.viewX)) + ", " +
            std::to_string(std::lround(rules.viewY)) + ") on a display " +
            std::to_string(std::lround(rules.widestView)) + " wide");

  if (hero) {
    const bool inside = hero->x >= rules.viewX && hero->x < rules.viewX + rules.narrowestView &&
                        hero->y >= rules.viewY && hero->y < rules.viewY + rules.viewHeight;
    if (!inside) problem("the hero starts outside the start view of a 4:3 display");
  }

  // Leaving the room by a side kills: both side columns are walls all the way down.
  const long cols = std::lround(room.width / 32), rows = std::lround(room.height / 32);
  for (long side : {0L, cols - 1}) {
    for (long r = 0; r < rows; ++r) {
      if (!solidCells.count({side, r})) {
        problem(std::string("its ") + (side == 0 ? "left" : "right") + " side is open at row " +
                std::to_string(r + 1));
        break;
      }
    }
  }
  for (const std::string& d : rules.requiredDevices)
    if (counts[d] == 0) problem("its device tables name " + d + ", but the room has none");
  for (const std::string& d : rules.idleDevices)
    if (counts[d] > 0)
      problem("holds " + d + ", which no table of this room names: it would do nothing");

  const Placement placed(room, sprites);
  if (hero && counts[heroName] == 1) checkStartBox(placed, heroIndex, problem);
  checkSlideWalls(placed, rules, problem);
  checkCannons(placed, sprites, problem);
  checkMovers(placed, problem);
  return problems;
}

namespace {

// World 4: each device works in the rooms of its table and does nothing elsewhere. Rings
// standing still, trampolines, balloons, breakers and turn markers are free to place.
template <class Place>
void addWorld4Rules(const std::string& room, const Place& place) {
  using namespace tarnel;
  const CannonStart* start1 = cannonTrigger1Table().find(room);
  const CannonStart* start2 = cannonTrigger2Table().find(room);
  place(start1 != nullptr, {"objM4CTrigger1"});
  place(start2 != nullptr, {"objM4CTrigger2"});
  // A cannon's fuse is shown by whichever trigger arms that cannon.
  place((start1 && start1->cannon1) || (start2 && start2->cannon1), {"objPavio"});
  place((start1 && start1->cannon2) || (start2 && start2->cannon2), {"objPavio2"});
  place(cannon1Table().has(room), {"objM4Cannon1"});
  place(cannon2Table().has(room), {"objM4Cannon2"});
  place(goodBallATable().has(room), {"objM4SwitchC", "objM4CGood"});
  place(goodBallBTable().has(room), {"objM4SwitchC2", "objM4CGood2"});
  place(monkeyWalkTable().has(room), {"objM4MonkeyT", "objMonkey", "objCordaBlock"});
  place(ringTable().has(room), {"objM4ArgTrigger"});
  if (const RingSpeeds* rings = ringTable().find(room)) {
    if (rings->ring1 != 0) place(true, {"objArgolaMex"});
    if (rings->ring2 != 0) place(true, {"objArgolaMex2"});
  }
  place(fireSwitchWorks(room), {"objM4FireInt", "objFireDoor"});
}

}  // namespace

void addDeviceRules(const std::string& room, LevelRules& rules) {
  // World 1's power: the switch rooms hold their switches, their barriers and the veil;
  // every other room holds none of them.
  const bool one = tarnel::switch1Times().has(room), two = tarnel::switch2Times().has(room);
  auto place = [&](bool here, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds) (here ? rules.requiredDevices : rules.idleDevices).push_back(k);
  };
  place(one, {"objM1Switch", "objM1Electric", "objM1LightsOut"});
  place(two, {"objM1Switch2", "objM1Electric2"});

  const int world = tarnel::roomPlace(room).world;
  if (world == 4) {
    addWorld4Rules(room, place);
    return;
  }
  // World 2: the moving saws of each group, the laser switches with their lasers, the
  // sweeping laser, and each door colour's switch and door. (Static saws, lasers without
  // a switch and the field are free to place.)
  if (world != 2) return;
  place(tarnel::sawAxes(1).has(room), {"objM2SerraMexida1"});
  place(tarnel::sawAxes(2).has(room), {"objM2SerraMexida2"});
  // Switch 1 either cuts its beams for a time or, where it lets the moving beam loose,
  // has no time at all.
  place(tarnel::laser1Times().has(room) || tarnel::laserReleases().has(room),
        {"objM2SwitchLaser1"});
  place(tarnel::laser2Times().has(room), {"objM2SwitchLaser2"});
  place(tarnel::laserSweeps().has(room), {"objM2LaserMove"});
  const char* doorSwitches[] = {"objM2Switch1", "objM2Switch2", "objM2Switch3"};
  for (int colour = 1; colour <= 3; ++colour)
    place(tarnel::doorRows(colour).has(room), {doorSwitches[colour - 1]});
}

}  // namespace tools
