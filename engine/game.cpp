/*
 * Runs the simulation one logic frame at a time. start enters the first room; each call of frame
 * then reads the input, passes over the room's instances in a fixed series of phases, submits the
 * picture and last makes a pending room change. Handlers may create or destroy instances at nearly
 * any point, so the passes that call them mostly walk a copy of the list and skip what is
 * destroyed or out of play. snapshot and restore copy this whole state out and back, sharing the
 * tiles between snapshots where they have not changed.
 */
#include "engine/game.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Per thread: a tool may run one game on each of several threads.
thread_local Game* gCurrent = nullptr;

// Makes `game` the current game for the length of a call.
class CurrentGame {
 public:
  // The earlier pointer is put back by the destructor, so nested calls unwind correctly and an
  // exception from a handler does not leave this game current.
  explicit CurrentGame(Game* game) : saved_(gCurrent) { gCurrent = game; }
  ~CurrentGame() { gCurrent = saved_; }

 private:
  Game* saved_;
};
}  // namespace

Game& Game::current() {
  if (!gCurrent) throw LoadError("no game is running");
  return *gCurrent;
}

Game* Game::currentOrNull() {
  return gCurrent;
}
void Game::setCurrent(Game* game) {
  gCurrent = game;
}

Game::Game(Backend backend, SpriteBank& sprites, RoomLibrary& rooms)
    : backend_(backend), sprites_(sprites), rooms_(rooms), draw_(*this) {}

Game::~Game() {
  if (gCurrent == this) gCurrent = nullptr;
}

// When several room changes are asked for in one frame, the first one asked for is the
// one made: it is the change whose transition the player already sees.
void Game::gotoRoom(const std::string& name) {
  if (!pending_) pending_ = name;
}
void Game::restartRoom() {
  if (room_) gotoRoom(room_->name());
}
void Game::nextRoom() {
  if (!room_) return;
  if (auto next = roomAfter(room_->name())) gotoRoom(*next);
}

// Gives nothing for the last room or a name outside the order, so nextRoom does nothing there.
std::optional<std::string> Game::roomAfter(const std::string& name) const {
  const auto& order = rooms_.order();
  auto it = std::find(order.begin(), order.end(), name);
  if (it == order.end() || it + 1 == order.end()) return std::nullopt;
  return *(it + 1);
}

void Game::start(const std::string& firstRoom) {
  CurrentGame scope(this);
  enterRoom(firstRoom, true);
}

void Game::endRoom() {
  if (!room_) return;
  // A copy, since a room-end handler may add instances to the list being walked.
  for (Instance* i : std::vector<Instance*>(room_->instances()))
    if (i->inPlay() && !i->destroyed()) i->onRoomEnd();
}

// Builds the named room and makes it current: persistent instances move over, the placed ones are
// created, then the start handlers run. They run only once everything is in place, so a start
// handler can find every instance of the room.
void Game::enterRoom(const std::string& name, bool first) {
  const RoomData& data = rooms_.get(name);
  std::vector<std::unique_ptr<Instance>> persistent;
  if (room_) {
    room_->collectGarbage();
    persistent = room_->releasePersistent();
  }
  // The old room goes only after the new one exists: a persistent instance may still
  // hold pointers into it during its room-end handler.
  auto fresh = std::make_unique<Room>(*this, name, data.width, data.height);
  // Each entry takes a new serial, even into the same room, so a restart is not mistaken for the
  // room before it by fixedPart or by the renderer.
  fresh->serial = ++roomSerial_;
  std::unique_ptr<Room> old = std::move(room_);
  room_ = std::move(fresh);
  old.reset();

  Room& r = *room_;
  auto it = views_.find(name);
  r.view() = it != views_.end() ? it->second : defaultView;
  for (const PlacedBackground& b : data.backgrounds)
    r.backgrounds().push_back({b.image, b.x, b.y, b.visible, b.tileX, b.tileY, b.alpha});
  r.paths() = data.paths;

  // Persistent instances come first, so creation handlers of the room can reach them.
  for (auto& p : persistent) r.adopt(std::move(p));
  for (const PlacedInstance& p : data.instances) {
    r.create(*p.kind, p.x, p.y, &p);
  }
  // started_ is saved in snapshots, so game start runs once per playthrough, not once per room.
  if (first && !started_) {
    started_ = true;
    for (Instance* i : std::vector<Instance*>(r.instances()))
      if (i->inPlay() && !i->destroyed()) i->onGameStart();
  }
  for (Instance* i : std::vector<Instance*>(r.instances()))
    if (i->inPlay() && !i->destroyed()) i->onRoomStart();
  r.collectGarbage();
}

// The order of the phases is part of the game's behaviour: motion comes between step and end step,
// and the camera moves after both, so drawing uses this frame's positions. Room changes wait in
// pending_ because r and the instance pointers must stay valid until the last phase is over.
void Game::frame() {
  CurrentGame scope(this);
  if (!room_) throw LoadError("frame() before start()");
  ++frameNumber_;
  Room& r = *room_;

  // Done before any handler runs, so an owner finds its surface gone in this very frame and can
  // rebuild it.
  for (int lost : graphics().takeLostSurfaces()) draw_.loseSurface(lost);

  const InputFrame in = backend_.input->poll();
  input_ = in.touch;
  back_ = in.back;
  suspended_ = in.suspended;
  // Once set, a quit request stays set in later frames.
  quit_ = quit_ || in.quit;
  // Where the touch is in the room, through the view over the whole display.
  const double dw = std::max(1, platform().displayWidth());
  const double dh = std::max(1, platform().displayHeight());
  touch_.held = in.touch.held;
  touch_.pressed = in.touch.pressed;
  touch_.released = in.touch.released;
  // With the view at x = 100 and 896 wide on a display 1792 pixels wide, a touch at pixel 600 lies
  // at 100 + 600 × 896 / 1792 = 400. The view is the one the last frame ended with, which is what
  // the player was looking at.
  touch_.x = r.view().x + in.touch.displayX * r.view().w / dw;
  touch_.y = r.view().y + in.touch.displayY * r.view().h / dh;
  touch_.displayY = in.touch.displayY;

  for (Instance* i : r.thinkers()) {
    i->xprevious = i->x;
    i->yprevious = i->y;
  }
  runAlarms();
  runTouches(in);
  runSteps(false);
  runMotion();
  runOutside();
  runContacts();
  runSteps(true);
  runAnimation();
  updateView();
  runDraw();

  r.collectGarbage();
  if (pending_) {
    // Copied and cleared before the handlers run, so a change asked for during room end or room
    // start is kept for the end of the next frame.
    const std::string next = *pending_;
    pending_.reset();
    endRoom();
    enterRoom(next, false);
  }
}

namespace {
// Finds the name by comparing addresses, so an instance's path must point into this room's own
// map; an equal path stored elsewhere is refused.
std::string pathName(const Instance& i, const std::map<std::string, Path>& paths) {
  if (!i.path) return {};
  for (const auto& [name, path] : paths)
    if (&path == i.path) return name;
  throw LoadError("object '" + i.kind().name() + "' follows a path that is not its room's");
}
}  // namespace

// The tiles of a room (and its paths) rarely change: a snapshot shares them with the one
// before while the room has not touched them, so that saving costs only what moves.
std::shared_ptr<const Snapshot::Fixed> Game::fixedPart() {
  // The shared part is reused only if it belongs to this room serial and no tile has changed
  // since. Otherwise the live tiles are cloned, and the change count is reset so the next snapshot
  // can share them.
  Room& r = *room_;
  if (fixed_ && fixedRoom_ == r.serial && r.tileChanges() == 0) return fixed_;
  auto f = std::make_shared<Snapshot::Fixed>();
  f->paths = r.paths();
  for (const Instance* i : r.instances())
    if (!i->destroyed() && i->tile) f->tiles.push_back(i->clone());
  fixed_ = f;
  fixedRoom_ = r.serial;
  r.resetTileChanges();
  return fixed_;
}

Snapshot Game::snapshot() {
  if (!room_) throw LoadError("snapshot() before start()");
  // gameState is public and could have been set directly; without the copier that state<T>()
  // installs, its type is unknown here.
  if (gameState && !copyState_)
    throw LoadError("the game's state was not made by Game::state<T>(): it cannot be saved");
  Snapshot s;
  Room& r = *room_;
  r.syncIndex();
  s.room_ = r.name();
  s.width_ = r.width();
  s.height_ = r.height();
  s.view_ = r.view();
  s.backgrounds_ = r.backgrounds();
  s.fixed_ = fixedPart();
  for (const Instance* i : r.instances()) {
    if (i->destroyed() || i->tile) continue;
    std::unique_ptr<Instance> copy = i->clone();
    if (!copy) throw LoadError("object '" + i->kind().name() + "' cannot be copied");
    // The pointer leads into the live room's map and would dangle once that room is gone. The name
    // saved beside the copy lets restore find the path again.
    copy->path = nullptr;
    s.others_.push_back({std::move(copy), pathName(*i, r.paths())});
  }
  s.pending_ = pending_;
  s.started_ = started_;
  s.frameNumber_ = frameNumber_;
  s.lastId_ = lastId_;
  s.touch_ = touch_;
  s.input_ = input_;
  s.back_ = back_;
  s.suspended_ = suspended_;
  s.quit_ = quit_;
  s.random_ = random_;
  s.decoRandom_ = decoRandom_;
  s.surfaces_ = draw_.surfaces();
  if (gameState) s.gameState_ = copyState_(gameState.get());
  s.copyState_ = copyState_;
  return s;
}

// Everything is cloned out of the snapshot, which stays unchanged and can be restored again.
void Game::restore(const Snapshot& s) {
  if (s.empty()) throw LoadError("restore() of an empty snapshot");
  CurrentGame scope(this);
  auto copyOf = [](const Snapshot::Saved& saved, Room& r) {
    std::unique_ptr<Instance> copy = saved.instance->clone();
    if (!saved.path.empty()) copy->path = r.path(saved.path);
    return copy;
  };
  // Comparing the shared pointers is enough: the same fixed part, the same serial and no tile
  // changes mean the room's tiles already match the snapshot.
  if (room_ && fixed_ == s.fixed_ && fixedRoom_ == room_->serial && room_->tileChanges() == 0) {
    // The same room with the same tiles: only what moves is put back.
    Room& r = *room_;
    std::vector<std::unique_ptr<Instance>> others;
    others.reserve(s.others_.size());
    for (const Snapshot::Saved& saved : s.others_) others.push_back(copyOf(saved, r));
    r.replaceOthers(std::move(others));
    r.view() = s.view_;
    r.backgrounds() = s.backgrounds_;
  } else {
    auto fresh = std::make_unique<Room>(*this, s.room_, s.width_, s.height_);
    Room& r = *fresh;
    r.serial = ++roomSerial_;
    r.view() = s.view_;
    r.backgrounds() = s.backgrounds_;
    r.paths() = s.fixed_->paths;
    // Both lists are in creation order: merged, they make the room's order again.
    const auto& tiles = s.fixed_->tiles;
    // Tiles with ids 1 and 4 and others with 2, 3 and 5 are adopted as 1, 2, 3, 4, 5.
    size_t t = 0;
    for (const Snapshot::Saved& saved : s.others_) {
      while (t < tiles.size() && tiles[t]->id() < saved.instance->id())
        r.adopt(tiles[t++]->clone());
      r.adopt(copyOf(saved, r));
    }
    while (t < tiles.size()) r.adopt(tiles[t++]->clone());
    // The room now equals the snapshot's fixed part, so the count must start at zero for the next
    // snapshot or restore to take the short way.
    r.resetTileChanges();
    room_ = std::move(fresh);
    fixed_ = s.fixed_;
    fixedRoom_ = r.serial;
  }
  pending_ = s.pending_;
  started_ = s.started_;
  frameNumber_ = s.frameNumber_;
  lastId_ = s.lastId_;
  touch_ = s.touch_;
  input_ = s.input_;
  back_ = s.back_;
  suspended_ = s.suspended_;
  quit_ = s.quit_;
  random_ = s.random_;
  decoRandom_ = s.decoRandom_;
  draw_.setSurfaces(s.surfaces_);
  // Must be set before the state is copied below: in another game on the same assets it may still
  // be null.
  copyState_ = s.copyState_;
  if (s.gameState_) {
    gameState = copyState_(s.gameState_.get());
  } else {
    gameState.reset();
  }
  backend_.input->resumeTouch(input_);
}

void Game::runAlarms() {
  Room& r = *room_;
  const std::vector<Instance*> list(r.thinkers());
  for (Instance* i : list) {
    if (!i->inPlay() || i->destroyed()) continue;
    // Every timer counts this frame first; then the ones that ran out fire in order. A
    // timer one of those handlers sets starts counting in the next frame, whatever its
    // number.
    bool fired[12] = {};
    bool any = false;
    for (int n = 0; n < 12; ++n) {
      // A negative timer is off. One set to 3 fires on the third pass, while one set to 0 drops to
      // -1 and does not fire. Each is back at -1 before any handler runs, so a handler can set its
      // own timer again.
      if (i->alarm[n] < 0) continue;
      if (--i->alarm[n] == 0) fired[n] = any = true;
      if (i->alarm[n] <= 0) i->alarm[n] = -1;
    }
    for (int n = 0; any && n < 12; ++n) {
      if (!fired[n]) continue;
      // An earlier timer's handler may have destroyed the instance; its remaining timers are then
      // dropped.
      if (!i->inPlay() || i->destroyed()) break;
      i->onAlarm(n);
    }
  }
}

void Game::runTouches(const InputFrame& in) {
  Room& r = *room_;
  if (touch_.pressed) {
    // Only the topmost instance under the touch takes it (the nearest depth; among equal
    // depths the one drawn last), so a card or a panel never passes its tap on to a
    // button beneath it.
    Instance* top = nullptr;
    for (Instance* i : r.touchables()) {
      if (!i->inPlay() || i->destroyed()) continue;
      if (!i->touchArea().contains(touch_.x, touch_.y)) continue;
      // A tie in depth goes to the higher id, matching the order in which runDraw sorts equal
      // depths.
      if (!top || i->depth < top->depth || (i->depth == top->depth && i->id() > top->id())) top = i;
    }
    if (top) top->onTouch();
  }
  if (back_) {
    const std::vector<Instance*> list(r.thinkers());
    for (Instance* i : list)
      if (i->inPlay() && !i->destroyed()) i->onBackKey();
  }
}

void Game::runSteps(bool end) {
  Room& r = *room_;
  // An instance created during this pass is not in the copy, so it waits for a later pass.
  const std::vector<Instance*> list(r.thinkers());
  for (Instance* i : list) {
    if (!i->inPlay() || i->destroyed()) continue;
    if (end)
      i->onEndStep();
    else
      i->onStep();
  }
}

void Game::runMotion() {
  Room& r = *room_;
  for (Instance* i : r.thinkers()) {
    if (!i->inPlay() || i->destroyed()) continue;
    // Gravity is added before the move: vspeed 2 with gravity 0.5 moves the instance by 2.5 in
    // this frame.
    if (i->gravity != 0) i->vspeed += i->gravity;
    if (i->hspeed != 0) i->x += i->hspeed;
    if (i->vspeed != 0) i->y += i->vspeed;
    if (i->path && i->pathSpeed != 0) {
      const Path& p = *i->path;
      const double len = p.length();
      // pathSpeed is a distance per frame, while the position runs from 0 to 1: speed 5 on a path
      // 200 long advances 0.025. A path of no length advances by 1, which avoids dividing by zero.
      double pos = i->pathPosition + (len > 0 ? i->pathSpeed / len : 1.0);
      bool finished = false;
      if (pos > 1 || pos < 0) {
        switch (i->pathEnd) {
          case PathEnd::Stop:
            pos = std::clamp(pos, 0.0, 1.0);
            finished = true;
            break;
          case PathEnd::Restart:
          case PathEnd::Continue: {
            // The overshoot carries into the next lap: 1.03 becomes 0.03, and -0.03 going
            // backwards becomes 0.97.
            const double over = pos > 1 ? pos - 1 : pos;
            pos = pos > 1 ? over : 1 + over;
            if (i->pathEnd == PathEnd::Continue) {
              const Point a = p.at(0), b = p.at(1);
              const double s = i->pathSpeed > 0 ? 1 : -1;
              // Moves the path by the distance between its ends, so the next lap begins where this
              // one ended instead of jumping back.
              i->pathXOffset_ += s * (b.x - a.x);
              i->pathYOffset_ += s * (b.y - a.y);
            }
            break;
          }
          case PathEnd::Reverse:
            // Reflects the overshoot at the end: 1.03 becomes 0.97 and -0.03 becomes 0.03.
            pos = pos > 1 ? 2 - pos : -pos;
            i->pathSpeed = -i->pathSpeed;
            break;
        }
      }
      i->pathPosition = pos;
      const Point at = p.at(pos);
      // The path sets the position outright, overriding what hspeed and vspeed added above.
      i->x = at.x + i->pathXOffset_;
      i->y = at.y + i->pathYOffset_;
      if (finished) i->path = nullptr;
    }
  }
}

void Game::runOutside() {
  Room& r = *room_;
  const Box roomBox{0, 0, r.width(), r.height()};
  const std::vector<Instance*> list(r.thinkers());
  for (Instance* i : list) {
    if (!i->inPlay() || i->destroyed()) continue;
    Box b = i->bbox();
    bool outside;
    if (b.empty())
      outside = !roomBox.contains(i->x, i->y);
    else
      outside = !b.overlaps(roomBox);
    // wasOutside makes the handler run once per exit; it is armed again when the instance is back
    // inside. An instance with an empty box is judged by its position alone.
    if (outside && !i->wasOutside) {
      i->wasOutside = true;
      i->onOutsideRoom();
    } else if (!outside) {
      i->wasOutside = false;
    }
  }
}

void Game::runContacts() {
  Room& r = *room_;
  struct Pair {
    Instance* self;
    Instance* other;
    const ContactRule* rule;
  };
  // Every overlapping pair is found first, then delivered, so both sides of a contact
  // run even when the first one removes itself.
  std::vector<Pair> pairs;
  thread_local std::vector<Instance*> hits;
  for (Instance* self : r.contactHolders()) {
    if (!self->inPlay() || self->destroyed() || !self->hasMask()) continue;
    const Box box = self->bbox();
    for (const ContactRule& rule : self->kind().contacts()) {
      r.collideAll(*self, box, *rule.with, hits);
      for (Instance* other : hits) pairs.push_back({self, other, &rule});
    }
  }
  for (const Pair& p : pairs) {
    // Only self is checked here, so a handler may be given an other that was destroyed by an
    // earlier contact in this pass.
    if (p.self->destroyed() || !p.self->inPlay()) continue;
    p.rule->handler(*p.self, *p.other);
  }
}

void Game::runAnimation() {
  for (Instance* i : room_->thinkers()) {
    if (!i->inPlay() || i->destroyed() || i->imageSpeed == 0) continue;
    const int n = i->frameCount();
    double f = i->imageIndex + i->imageSpeed;
    // With 4 frames, 4.5 wraps to 0.5, and below, -0.5 wraps to 3.5; a speed larger than the frame
    // count wraps too.
    if (f >= n) f -= n * std::floor(f / n);
    if (f < 0) f += n * std::ceil(-f / n);
    i->imageIndex = f;
  }
}

void Game::updateView() {
  Room& r = *room_;
  View& v = r.view();
  if (!v.follow) return;
  Instance* target = r.first(*v.follow);
  if (!target) return;
  // The view moves only when the target comes closer to an edge than the border. With a view at 0,
  // 896 wide, a border of 300 and the target at 700, the goal is 700 - 896 + 300 = 104; at hspeed
  // 10 the view reaches 10 in this frame.
  double tx = v.x, ty = v.y;
  if (target->x - v.x < v.hborder) tx = target->x - v.hborder;
  if (v.x + v.w - target->x < v.hborder) tx = target->x - v.w + v.hborder;
  if (target->y - v.y < v.vborder) ty = target->y - v.vborder;
  if (v.y + v.h - target->y < v.vborder) ty = target->y - v.h + v.vborder;
  auto approach = [](double from, double to, double speed) {
    if (std::isinf(speed)) return to;
    if (to > from) return std::min(to, from + speed);
    return std::max(to, from - speed);
  };
  v.x = approach(v.x, tx, v.hspeed);
  v.y = approach(v.y, ty, v.vspeed);
  // In a room narrower than the view, the inner max keeps the upper bound at 0, so the view rests
  // at the left edge and clamp gets a valid range.
  v.x = std::clamp(v.x, 0.0, std::max(0.0, r.width() - v.w));
  v.y = std::clamp(v.y, 0.0, std::max(0.0, r.height() - v.h));
}

void Game::runDraw() {
  Room& r = *room_;
  frameOut_.number = frameNumber_;
  frameOut_.roomSerial = r.serial;
  frameOut_.view = {r.view().x, r.view().y, r.view().w, r.view().h};
  frameOut_.commands.clear();
  // An empty frame is still submitted, so the renderer sees every frame number.
  if (!drawEnabled) {
    graphics().submit(frameOut_);
    return;
  }
  draw_.beginFrame(&frameOut_);
  draw_.setOwner(0);
  for (const BackgroundLayer& b : r.backgrounds())
    if (b.visible && b.image) draw_.tiled(b.image, b.x, b.y, b.tileX, b.tileY, b.alpha);

  // What meets the view, plus everything that thinks (it may draw anywhere).
  std::vector<Instance*> list;
  const View& v = r.view();
  const double margin = 256;
  r.queryBox({v.x - margin, v.y - margin, v.x + v.w + margin, v.y + v.h + margin}, list);
  // Thinkers are added in full below; keeping only inert instances from the query stops them being
  // drawn twice.
  std::erase_if(list, [](Instance* i) { return !i->kind().inert(); });
  for (Instance* i : r.thinkers()) list.push_back(i);
  std::erase_if(list, [](Instance* i) { return !i->inPlay() || i->destroyed() || !i->visible; });
  // Greater depth is drawn first and so lies behind. Ids settle ties, which keeps the order the
  // same from frame to frame.
  std::sort(list.begin(), list.end(), [](Instance* a, Instance* b) {
    if (a->depth != b->depth) return a->depth > b->depth;
    return a->id() < b->id();
  });
  for (Instance* i : list) {
    draw_.setOwner(i->id());
    i->onDraw();
  }
  draw_.setOwner(0);
  // Handlers share these two values, and a change by one carries over to the next; they are put
  // back once all have drawn.
  draw_.colour = kWhite;
  draw_.alpha = 1;
  graphics().submit(frameOut_);
}

}  // namespace engine
