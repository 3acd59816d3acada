#pragma once
// A room: its size, view, background layers and the instances in it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/instance.h"
#include "engine/path.h"
#include "engine/tmx.h"

namespace engine {

class Game;

struct View {
  bool visible = true;
  double x = 0, y = 0;           // top-left in the room
  double w = 896, h = 504;       // size in room units
  const Kind* follow = nullptr;  // the kind whose first instance the view follows, or none
  double hborder = 0, vborder = 0;
  double hspeed = kUnlimited, vspeed = kUnlimited;  // maximum travel per frame
};

struct BackgroundLayer {
  const Sprite* image = nullptr;
  double x = 0, y = 0;  // offset of the image's top-left in the room
  bool visible = true;
  bool tileX = true, tileY = false;
  double alpha = 1;
};

class Room {
 public:
  Room(Game& game, std::string name, double width, double height);
  ~Room();

  const std::string& name() const { return name_; }
  double width() const { return width_; }
  double height() const { return height_; }
  View& view() { return view_; }
  const View& view() const { return view_; }
  std::vector<BackgroundLayer>& backgrounds() { return backgrounds_; }
  Game& game() const { return game_; }

  // ---- creating and removing -----------------------------------------------------
  // Creates an instance; its creation handler runs at once, inside the caller.
  Instance* create(const Kind& kind, double x, double y);
  // Creates an instance as a room map places it: its properties, image and scale are
  // set before its creation handler runs.
  Instance* create(const Kind& kind, double x, double y, const struct PlacedInstance* placed);
  template <class K>
  K* create(double x, double y) {
    return static_cast<K*>(create(kindOf<K>(), x, y));
  }
  void destroyAll(const Kind& kind);
  template <class K>
  void destroyAll() {
    destroyAll(kindOf<K>());
  }
  // Takes every instance of a kind out of play (not drawn, not touched, no handler or
  // timer runs, state kept), or brings them back. There is no "bring everything back".
  void deactivate(const Kind& kind);
  void activate(const Kind& kind);
  template <class K>
  void deactivate() {
    deactivate(kindOf<K>());
  }
  template <class K>
  void activate() {
    activate(kindOf<K>());
  }

  // ---- acts by kind --------------------------------------------------------------
  // Calls f for every active instance of K. f may take K& (instances whose class is K
  // or derives from it) or Instance& (every member, families included).
  template <class K, class F>
  void each(F&& f) {
    for (Instance* i : snapshot(kindOf<K>())) {
      if (!i->inPlay() || i->destroyed()) continue;
      if constexpr (std::is_invocable_v<F, Instance&>) {
        f(*i);
      } else if (auto* k = dynamic_cast<K*>(i)) {
        f(*k);
      }
    }
  }
  Instance* first(const Kind& kind) const;
  template <class K>
  K* first() const {
    return dynamic_cast<K*>(first(kindOf<K>()));
  }
  int count(const Kind& kind) const;
  template <class K>
  int count() const {
    return count(kindOf<K>());
  }
  bool exists(const Kind& kind) const { return first(kind) != nullptr; }
  Instance* find(uint64_t id) const;
  // Every instance, in creation order (inactive ones included).
  const std::vector<Instance*>& instances() const { return order_; }

  // ---- collision queries ---------------------------------------------------------
  // The first active instance of `kind`, in instance order, whose mask overlaps `shape`'s
  // mask placed with box `box`; `self` is never returned.
  Instance* collide(const Instance& self, const Box& box, const Kind& kind) const;
  void collideAll(const Instance& self, const Box& box, const Kind& kind,
                  std::vector<Instance*>& out) const;
  Instance* atPoint(double x, double y, const Kind& kind) const;
  // The first instance of `kind` whose bounding box meets a circle.
  Instance* circleFirst(double x, double y, double r, const Kind& kind) const;
  // The gap between the boxes of the first instance of `kind` and `from`; unlimited
  // when there is none.
  double distanceToKind(const Instance& from, const Kind& kind) const;

  // Paths drawn in the room's map, by name.
  std::map<std::string, Path>& paths() { return paths_; }
  const Path* path(const std::string& name) const;

  // ---- engine internals ----------------------------------------------------------
  // Tiles are inert kinds that nothing touches and that react to no contact: the floor,
  // walls and markers. Snapshots share them while none has been created, removed, moved
  // or given another image (objects never change a tile's other fields).
  static bool isTile(const Kind& k) { return k.inert() && !k.touchable() && k.contacts().empty(); }
  uint64_t tileChanges() const { return tileChanges_; }
  void resetTileChanges() { tileChanges_ = 0; }
  // Removes every instance but the tiles and takes `others` instead (a restore in place).
  void replaceOthers(std::vector<std::unique_ptr<Instance>> others);
  uint64_t serial = 0;  // set by the game: which room this is, across rooms and restores
  void adopt(std::unique_ptr<Instance> instance);  // a persistent instance moving in
  std::vector<std::unique_ptr<Instance>> releasePersistent();
  void noteMoved(Instance* i);
  void collectGarbage();
  Instance* replace(Instance* old, std::unique_ptr<Instance> fresh);
  std::vector<Instance*> snapshot(const Kind& kind) const;
  const std::vector<Instance*>& thinkers() const { return thinkers_; }
  const std::vector<Instance*>& touchables() const { return touchables_; }
  const std::vector<Instance*>& contactHolders() const { return contactHolders_; }
  void syncIndex() const;
  void queryBox(const Box& box, std::vector<Instance*>& out) const;

 private:
  void insert(Instance* i, bool listInOrder = true);
  void removeFromLists(Instance* i);
  void indexAdd(Instance* i) const;
  void indexRemove(Instance* i) const;
  void cellRange(const Box& b, int& x0, int& y0, int& x1, int& y1) const;

  Game& game_;
  std::string name_;
  double width_, height_;
  View view_;
  std::vector<BackgroundLayer> backgrounds_;
  std::map<std::string, Path> paths_;

  std::vector<std::unique_ptr<Instance>> owned_;
  std::vector<std::unique_ptr<Instance>> graveyard_;
  std::vector<Instance*> order_;      // creation order
  std::vector<Instance*> tileOrder_;  // the tiles alone, creation order
  std::vector<Instance*> thinkers_;   // not inert
  std::vector<Instance*> touchables_;
  std::vector<Instance*> contactHolders_;       // kinds with contact handlers
  std::vector<std::vector<Instance*>> byKind_;  // per kind id, creation order
  std::unordered_map<uint64_t, Instance*> byId_;
  bool needsCollect_ = false;
  uint64_t tileChanges_ = 0;

  // The spatial grid.
  static constexpr double kCell = 128;
  int cellsX_ = 1, cellsY_ = 1;
  mutable std::vector<std::vector<Instance*>> cells_;
  mutable std::vector<Instance*> moved_;
  mutable uint64_t stamp_ = 0;
};

}  // namespace engine
