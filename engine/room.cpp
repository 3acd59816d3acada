/*
 * Keeps a room's instances alive and findable. owned_ holds them, while id-sorted lists, one per
 * role and one per kind id, hold plain pointers that insert and removeFromLists keep in step. A
 * uniform grid narrows overlap queries to nearby cells; a moved instance is only queued by
 * noteMoved, and syncIndex refreshes its cells before the next query reads them. Destroyed
 * instances stay listed until collectGarbage frees them, so lookups filter them out and pointers
 * held during a frame stay valid until then.
 */
#include "engine/room.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"

namespace engine {

Room::Room(Game& game, std::string name, double width, double height)
    : game_(game), name_(std::move(name)), width_(width), height_(height) {
  // Rounded up so a partial last cell still counts: a width of 900 gives 900 / 128 = 7.03, hence 8
  // cells. The minimum of 1 keeps the clamp in cellRange valid for a room of no size.
  cellsX_ = std::max(1, static_cast<int>(std::ceil(width_ / kCell)));
  cellsY_ = std::max(1, static_cast<int>(std::ceil(height_ / kCell)));
  cells_.resize(static_cast<size_t>(cellsX_) * cellsY_);
  byKind_.resize(static_cast<size_t>(Kind::count()));
}

Room::~Room() = default;

// ---- lists --------------------------------------------------------------------------

namespace {
bool byId(const Instance* a, const Instance* b) {
  return a->id() < b->id();
}
// Lists stay in creation order; ids grow with creation, so most inserts land at the end.
void insertSorted(std::vector<Instance*>& v, Instance* i) {
  // The slower branch serves instances that keep an older id, from adopt or replace: 5 added to 3,
  // 7, 9 lands before 7.
  if (v.empty() || v.back()->id() < i->id())
    v.push_back(i);
  else
    v.insert(std::upper_bound(v.begin(), v.end(), i, byId), i);
}
// Finds the slot by id, then compares the pointer, so an instance that is not listed is left
// alone. removeFromLists relies on this to try lists the instance may never have been in.
void eraseSorted(std::vector<Instance*>& v, Instance* i) {
  auto it = std::lower_bound(v.begin(), v.end(), i, byId);
  if (it != v.end() && *it == i) v.erase(it);
}
}  // namespace

// The id must be final before this call, since the sorted lists and byId_ are keyed on it. Pass
// listInOrder as false only when the caller rebuilds order_ itself.
void Room::insert(Instance* i, bool listInOrder) {
  if (listInOrder) insertSorted(order_, i);
  byId_[i->id()] = i;
  const Kind& k = i->kind();
  i->tile = isTile(k);
  if (i->tile) {
    ++tileChanges_;
    insertSorted(tileOrder_, i);
  }
  if (!k.inert()) insertSorted(thinkers_, i);
  if (k.touchable()) insertSorted(touchables_, i);
  if (!k.contacts().empty()) insertSorted(contactHolders_, i);
  // Kinds may have been registered since the room was built, so the table grows before it is
  // indexed.
  if (byKind_.size() < static_cast<size_t>(Kind::count())) byKind_.resize(Kind::count());
  // Listing the instance under each id of its kind's closure lets a query for any of those kinds
  // read a single list.
  for (int id : k.closure()) insertSorted(byKind_[id], i);
  if (i->hasMask()) indexAdd(i);
}

void Room::replaceOthers(std::vector<std::unique_ptr<Instance>> others) {
  // Tiles that moved must be re-indexed now: moved_ is cleared below, and a tile left with
  // indexDirty set would never be queued again by noteMoved.
  syncIndex();
  graveyard_.clear();
  for (auto& p : owned_) {
    Instance* i = p.get();
    if (i->tile) continue;
    for (int id : i->kind().closure()) eraseSorted(byKind_[id], i);
    byId_.erase(i->id());
    indexRemove(i);
    p.reset();
  }
  std::erase(owned_, nullptr);
  // isTile excludes anything that belongs in these three lists, so no tile is lost by emptying
  // them whole.
  thinkers_.clear();
  touchables_.clear();
  contactHolders_.clear();
  moved_.clear();
  needsCollect_ = false;
  // The creation order again: the tiles merged with the others, both in id order.
  std::vector<Instance*> fresh;
  // The merge below needs `others` to arrive sorted by id and to hold no tiles, which would
  // otherwise enter order_ from both inputs.
  fresh.reserve(others.size());
  for (auto& p : others) {
    Instance* i = p.get();
    i->room_ = this;
    i->indexDirty = false;
    i->gridCells[2] = -1;
    owned_.push_back(std::move(p));
    insert(i, false);
    fresh.push_back(i);
  }
  order_.clear();
  std::merge(tileOrder_.begin(), tileOrder_.end(), fresh.begin(), fresh.end(),
             std::back_inserter(order_), byId);
}

// Must run while the instance still has its id and kind, as both are used to find its entries.
// Ownership is left to the caller.
void Room::removeFromLists(Instance* i) {
  auto drop = [i](std::vector<Instance*>& v) {
    auto it = std::find(v.begin(), v.end(), i);
    if (it != v.end()) v.erase(it);
  };
  if (i->tile) {
    ++tileChanges_;
    eraseSorted(tileOrder_, i);
  }
  eraseSorted(order_, i);
  eraseSorted(thinkers_, i);
  eraseSorted(touchables_, i);
  eraseSorted(contactHolders_, i);
  for (int id : i->kind().closure()) eraseSorted(byKind_[id], i);
  byId_.erase(i->id());
  indexRemove(i);
  // moved_ is in order of movement, not of id, so it needs the linear search.
  drop(moved_);
  i->indexDirty = false;
}

Instance* Room::create(const Kind& kind, double x, double y) {
  return create(kind, x, y, nullptr);
}

Instance* Room::create(const Kind& kind, double x, double y, const PlacedInstance* placed) {
  std::unique_ptr<Instance> owned = kind.make();
  if (!owned) throw LoadError("object '" + kind.name() + "' cannot be created");
  Instance* i = owned.get();
  i->attach(this, game_.nextInstanceId());
  i->x = x;
  i->y = y;
  i->xprevious = i->xstart = x;
  i->yprevious = i->ystart = y;
  i->depth = kind.defaultDepth();
  i->visible = kind.defaultVisible();
  i->persistent = kind.defaultPersistent();
  if (!kind.defaultSprite().empty()) i->sprite_ = &game_.sprites().get(kind.defaultSprite());
  // Placement values override the kind's defaults, and come before insert so that the grid sees
  // the final scale and image.
  if (placed) {
    i->props = placed->props;
    if (placed->sprite) i->sprite_ = placed->sprite;
    i->imageXscale = placed->xscale;
    i->imageYscale = placed->yscale;
    i->imageAngle = placed->angle;
    i->imageIndex = placed->imageIndex;
  }
  owned_.push_back(std::move(owned));
  // Listed before onCreate runs, so the creation handler can already find the instance through the
  // room.
  insert(i);
  i->onCreate();
  return i;
}

void Room::adopt(std::unique_ptr<Instance> instance) {
  Instance* i = instance.get();
  i->room_ = this;
  // The grid state left from the previous room means nothing here; -1 in gridCells[2] marks an
  // instance as listed in no cell.
  i->indexDirty = false;
  i->gridCells[2] = -1;
  owned_.push_back(std::move(instance));
  insert(i);
}

std::vector<std::unique_ptr<Instance>> Room::releasePersistent() {
  std::vector<std::unique_ptr<Instance>> out;
  for (auto& p : owned_) {
    if (p && p->persistent && !p->destroyed()) {
      // Unlisting comes before the move, while p still points to the instance. The emptied slots
      // are erased after the loop so that iteration stays valid.
      removeFromLists(p.get());
      out.push_back(std::move(p));
    }
  }
  std::erase(owned_, nullptr);
  // owned_ is not reliably in id order, because adopt appends instances that may be older than
  // those already here.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
  return out;
}

Instance* Room::replace(Instance* old, std::unique_ptr<Instance> fresh) {
  Instance* n = fresh.get();
  const uint64_t id = old->id();
  // The old instance leaves the lists before the new one takes over its id, so two entries never
  // share an id.
  removeFromLists(old);
  n->room_ = this;
  n->id_ = id;
  n->indexDirty = false;
  n->gridCells[2] = -1;
  old->markDestroyed();
  for (auto& p : owned_) {
    if (p.get() == old) {
      // Kept alive in the graveyard because callers may still hold a pointer to it, or be running
      // one of its methods; collectGarbage frees it.
      graveyard_.push_back(std::move(p));
      p = std::move(fresh);
      break;
    }
  }
  // Back in its old place in the creation order.
  insert(n);
  needsCollect_ = true;
  return n;
}

void Room::noteMoved(Instance* i) {
  if (i->destroyed()) needsCollect_ = true;
  if (i->tile) ++tileChanges_;
  // The flag keeps an instance in moved_ at most once, however often it changes between two syncs.
  if (!i->indexDirty) {
    i->indexDirty = true;
    moved_.push_back(i);
  }
}

void Room::collectGarbage() {
  // Syncing first empties moved_, so it cannot keep pointers to instances freed below. Call this
  // only when no snapshot or raw pointer to a destroyed instance is still in use.
  syncIndex();
  graveyard_.clear();
  if (!needsCollect_) return;
  needsCollect_ = false;
  for (auto& p : owned_) {
    if (p && p->destroyed()) {
      removeFromLists(p.get());
      p.reset();
    }
  }
  std::erase(owned_, nullptr);
}

void Room::destroyAll(const Kind& kind) {
  // Works on a copy, so lists may change while instances are destroyed. Inactive instances are
  // passed over and survive.
  for (Instance* i : snapshot(kind))
    if (i->inPlay()) i->destroy();
}

void Room::deactivate(const Kind& kind) {
  for (Instance* i : snapshot(kind)) {
    if (i->inPlay()) {
      i->setInPlay(false);
      // Queued so that the next sync takes it out of the grid; activate queues it again to put it
      // back. Its place in the other lists is kept.
      noteMoved(i);
    }
  }
}

void Room::activate(const Kind& kind) {
  for (Instance* i : snapshot(kind)) {
    if (!i->inPlay() && !i->destroyed()) {
      i->setInPlay(true);
      noteMoved(i);
    }
  }
}

// Returns a copy, inactive and destroyed instances included, so callers must test each one. A kind
// id beyond the table has had no instance here yet.
std::vector<Instance*> Room::snapshot(const Kind& kind) const {
  if (kind.id() >= static_cast<int>(byKind_.size())) return {};
  return byKind_[kind.id()];
}

Instance* Room::first(const Kind& kind) const {
  if (kind.id() >= static_cast<int>(byKind_.size())) return nullptr;
  for (Instance* i : byKind_[kind.id()])
    if (i->inPlay() && !i->destroyed()) return i;
  return nullptr;
}

int Room::count(const Kind& kind) const {
  if (kind.id() >= static_cast<int>(byKind_.size())) return 0;
  int n = 0;
  for (Instance* i : byKind_[kind.id()])
    if (i->inPlay() && !i->destroyed()) ++n;
  return n;
}

// Unlike first and count, this also returns inactive instances.
Instance* Room::find(uint64_t id) const {
  auto it = byId_.find(id);
  if (it == byId_.end() || it->second->destroyed()) return nullptr;
  return it->second;
}

const Path* Room::path(const std::string& name) const {
  auto it = paths_.find(name);
  return it == paths_.end() ? nullptr : &it->second;
}

// ---- the spatial grid ------------------------------------------------------------------
// Every instance with a mask is listed in the cells its box covers. Positions change
// through Tracked values, which put the instance on the moved list; queries first bring
// the moved instances up to date, so they always see where things are now.

void Room::cellRange(const Box& b, int& x0, int& y0, int& x1, int& y1) const {
  // Clamping files anything outside the room under the border cells: x = -50 goes to column 0, so
  // such instances can still be found.
  auto cx = [this](double v) {
    return std::clamp(static_cast<int>(std::floor(v / kCell)), 0, cellsX_ - 1);
  };
  auto cy = [this](double v) {
    return std::clamp(static_cast<int>(std::floor(v / kCell)), 0, cellsY_ - 1);
  };
  x0 = cx(b.left);
  x1 = cx(b.right);
  y0 = cy(b.top);
  y1 = cy(b.bottom);
}

void Room::indexAdd(Instance* i) const {
  int x0, y0, x1, y1;
  // The box and shape are cached here and refreshed by syncIndex; the collision queries test
  // against these copies.
  i->indexedBox = i->bbox();
  i->indexedEllipse = i->maskShape() == MaskShape::Ellipse;
  cellRange(i->indexedBox, x0, y0, x1, y1);
  for (int cy = y0; cy <= y1; ++cy)
    for (int cx = x0; cx <= x1; ++cx) cells_[static_cast<size_t>(cy) * cellsX_ + cx].push_back(i);
  i->gridCells[0] = x0;
  i->gridCells[1] = y0;
  i->gridCells[2] = x1;
  i->gridCells[3] = y1;
}

void Room::indexRemove(Instance* i) const {
  // Uses the cells recorded at indexing time, since the current box may already be elsewhere.
  if (i->gridCells[2] < 0) return;
  for (int cy = i->gridCells[1]; cy <= i->gridCells[3]; ++cy) {
    for (int cx = i->gridCells[0]; cx <= i->gridCells[2]; ++cx) {
      auto& cell = cells_[static_cast<size_t>(cy) * cellsX_ + cx];
      auto it = std::find(cell.begin(), cell.end(), i);
      // Overwriting with the last entry avoids shifting the rest; order within a cell carries no
      // meaning.
      if (it != cell.end()) {
        *it = cell.back();
        cell.pop_back();
      }
    }
  }
  i->gridCells[2] = -1;
}

void Room::syncIndex() const {
  for (Instance* i : moved_) {
    i->indexDirty = false;
    if (i->destroyed() || !i->inPlay() || !i->hasMask()) {
      indexRemove(i);
      continue;
    }
    // Still inside the cells it is listed in: nothing to do (being listed in a cell it
    // has left is harmless, every query tests the real overlap).
    if (i->gridCells[2] >= 0) {
      const Box b = i->bbox();
      i->indexedBox = b;
      i->indexedEllipse = i->maskShape() == MaskShape::Ellipse;
      const int* c = i->gridCells;
      // A border cell also takes what lies beyond it, so that side needs no check. Elsewhere,
      // columns 2 to 3 cover x from 256 up to but not including 512: a box from 300 to 500 stays,
      // one reaching 512 is re-indexed.
      const bool leftEdge = c[0] == 0, topEdge = c[1] == 0;
      const bool rightEdge = c[2] == cellsX_ - 1, bottomEdge = c[3] == cellsY_ - 1;
      if ((leftEdge || b.left >= c[0] * kCell) && (topEdge || b.top >= c[1] * kCell) &&
          (rightEdge || b.right < (c[2] + 1) * kCell) &&
          (bottomEdge || b.bottom < (c[3] + 1) * kCell))
        continue;
    }
    indexRemove(i);
    indexAdd(i);
  }
  moved_.clear();
}

void Room::queryBox(const Box& box, std::vector<Instance*>& out) const {
  syncIndex();
  int x0, y0, x1, y1;
  cellRange(box, x0, y0, x1, y1);
  // A fresh number per query marks what was already reported, so a box spanning four cells is
  // returned once without resetting any flags.
  const uint64_t stamp = ++stamp_;
  for (int cy = y0; cy <= y1; ++cy) {
    for (int cx = x0; cx <= x1; ++cx) {
      for (Instance* i : cells_[static_cast<size_t>(cy) * cellsX_ + cx]) {
        if (i->queryStamp == stamp) continue;
        i->queryStamp = stamp;
        // Appends without clearing `out`, and sharing a cell is enough to qualify: callers test
        // overlap, kind and state themselves.
        out.push_back(i);
      }
    }
  }
}

Instance* Room::collide(const Instance& self, const Box& box, const Kind& kind) const {
  if (box.empty()) return nullptr;
  thread_local std::vector<Instance*> candidates;
  candidates.clear();
  queryBox(box, candidates);
  Instance* best = nullptr;
  const bool selfEllipse = self.maskShape() == MaskShape::Ellipse;
  for (Instance* i : candidates) {
    // Candidates come in cell order, so the lowest id is tracked by hand; higher ids are dropped
    // before the costlier tests.
    if (i == &self || (best && i->id() > best->id()) || !box.overlaps(i->indexedBox)) continue;
    if (!i->inPlay() || i->destroyed() || !i->kind().is(kind)) continue;
    if (shapesOverlap(selfEllipse, box, i->indexedEllipse, i->indexedBox)) best = i;
  }
  return best;
}

void Room::collideAll(const Instance& self, const Box& box, const Kind& kind,
                      std::vector<Instance*>& out) const {
  out.clear();
  if (box.empty()) return;
  queryBox(box, out);
  const bool selfEllipse = self.maskShape() == MaskShape::Ellipse;
  std::erase_if(out, [&](Instance* i) {
    return i == &self || !i->inPlay() || i->destroyed() || !i->kind().is(kind) ||
           !shapesOverlap(selfEllipse, box, i->indexedEllipse, i->indexedBox);
  });
  // Sorting restores creation order, which the walk over the cells does not give.
  std::sort(out.begin(), out.end(), [](Instance* a, Instance* b) { return a->id() < b->id(); });
}

Instance* Room::atPoint(double x, double y, const Kind& kind) const {
  thread_local std::vector<Instance*> candidates;
  candidates.clear();
  queryBox({x, y, x + 1e-9, y + 1e-9}, candidates);
  Instance* best = nullptr;
  for (Instance* i : candidates) {
    if (!i->inPlay() || i->destroyed() || !i->kind().is(kind)) continue;
    if (best && i->id() > best->id()) continue;
    const Box b = i->indexedBox;
    if (!b.contains(x, y)) continue;
    if (i->indexedEllipse) {
      const double rx = (b.right - b.left) / 2, ry = (b.bottom - b.top) / 2;
      // Offsets from the centre are scaled by the radii, so inside means a squared sum below 1. In
      // a 40 by 20 box at the origin, (30, 15) gives 0.25 + 0.25 and hits; (38, 18) gives 0.81 +
      // 0.64 and misses.
      const double dx = (x - (b.left + rx)) / rx, dy = (y - (b.top + ry)) / ry;
      if (dx * dx + dy * dy >= 1) continue;
    }
    best = i;
  }
  return best;
}

Instance* Room::circleFirst(double x, double y, double r, const Kind& kind) const {
  thread_local std::vector<Instance*> candidates;
  candidates.clear();
  queryBox({x - r, y - r, x + r, y + r}, candidates);
  Instance* best = nullptr;
  for (Instance* i : candidates) {
    if (!i->inPlay() || i->destroyed() || !i->kind().is(kind)) continue;
    if (best && i->id() > best->id()) continue;
    const Box b = i->indexedBox;
    // Clamping the centre to the box gives the box's nearest point. With centre (0, 0), r = 5 and
    // a box starting at (3, 4), 9 + 16 equals 25, which counts as a hit. Elliptical masks are
    // treated as their boxes here.
    const double nx = std::clamp(x, b.left, b.right), ny = std::clamp(y, b.top, b.bottom);
    if ((nx - x) * (nx - x) + (ny - y) * (ny - y) <= r * r) best = i;
  }
  return best;
}

double Room::distanceToKind(const Instance& from, const Kind& kind) const {
  // This is the oldest active instance, not the nearest one.
  Instance* other = first(kind);
  if (!other) return kUnlimited;
  return from.distanceTo(*other);
}

}  // namespace engine
