#include "tools/solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <unordered_map>

#include "engine/assets.h"
#include "tools/route_field.h"
#include "tools/sandbox.h"

namespace tools {

namespace {

using Clock = std::chrono::steady_clock;

// A step of a route: the touch held for `held` frames, then up for `up` frames. From a
// state with the touch up, {k, 1} is a press of k frames, {0, w} a wait, {k, 0} a press
// that goes on; from a state with the touch held, {k, 1} lets go k frames later.
struct Step {
  int held = 0, up = 0;
  int frames() const { return held + up; }
  bool keepsHold() const { return up == 0; }
};

// Press lengths: every frame while a single jump's height still depends on it, then ever
// longer holds for jumps again at each landing and chains of wall jumps up a shaft.
constexpr int kHolds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16, 17,
                          18, 20, 22, 25, 28, 32, 36, 40, 46, 52, 60, 68, 78, 90, 102, 115};
constexpr int kWaits[] = {1, 3, 8, 20};
// A hold longer than these goes on in steps of this length (a climb up a tall chimney),
// letting go after any of the lengths below.
constexpr int kHoldOn = 115;
constexpr int kLetGo[] = {0, 1, 2, 3, 4, 6, 8, 11, 15, 20, 27, 36, 48, 64, 85};

std::vector<Step> upSteps(const SolverLimits& limits) {
  std::vector<Step> steps;
  for (int w : kWaits)
    if (w <= std::max(1, limits.window)) steps.push_back({0, w});
  if (limits.window > kWaits[std::size(kWaits) - 1]) steps.push_back({0, limits.window});
  for (int h : kHolds) steps.push_back({h, 1});
  steps.push_back({kHoldOn, 0});
  return steps;
}

std::vector<Step> heldSteps() {
  std::vector<Step> steps;
  for (int h : kLetGo) steps.push_back({h, 1});
  steps.push_back({kHoldOn, 0});
  return steps;
}

struct Node {
  int parent = -1;
  int frame = 0;       // frames played since the level's first frame
  Step step;           // from the parent
  bool held = false;   // the touch is down in this state
  int jumps = 0;       // made since the start
  int gems = 0;        // bit i: the room's gem i is taken
  int passed = 0;      // waypoints passed
  double h = 0;        // distance still to go
  double base = 0;     // the search's ordering before the crowding term
  float x = 0, y = 0;  // where the hero is
  bool right = true;   // and which way it runs
  bool expanded = false;
};

// What a child's step led to, worked out on a worker thread.
struct Child {
  enum class Fate { Lost, Open, Finished } fate = Fate::Lost;
  Step step;
  int frame = 0;
  int jumps = 0;
  int gems = 0;
  int passed = 0;
  double x = 0, y = 0, dir = 1;
  double budgetLeft = 0;
  uint64_t key = 0;
};

uint64_t mixKey(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// The saved states of expanded nodes, most recently used kept; a state not kept is
// played again from its nearest kept ancestor.
class StateCache {
 public:
  explicit StateCache(size_t capacity = 0) : capacity_(capacity) {}
  void setCapacity(size_t capacity) { capacity_ = capacity; }
  Sandbox::Saved get(int node) {
    std::lock_guard lock(mutex_);
    auto it = map_.find(node);
    if (it == map_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second.second);
    return it->second.first;
  }
  void put(int node, Sandbox::Saved saved) {
    if (!saved || capacity_ == 0) return;
    std::lock_guard lock(mutex_);
    if (map_.count(node)) return;
    order_.push_front(node);
    map_[node] = {std::move(saved), order_.begin()};
    while (map_.size() > capacity_) {
      map_.erase(order_.back());
      order_.pop_back();
    }
  }

 private:
  size_t capacity_;
  std::mutex mutex_;
  std::list<int> order_;
  std::unordered_map<int, std::pair<Sandbox::Saved, std::list<int>::iterator>> map_;
};

class Search {
 public:
  Search(const std::string& room, Goal goal, const SolverHooks& hooks, const SolverLimits& limits)
      : room_(room),
        goal_(goal),
        hooks_(hooks),
        limits_(limits),
        upSteps_(upSteps(limits)),
        heldSteps_(heldSteps()) {}

  SolveResult run();

 private:
  // Root set-up: the entry, the thaw, the room's gems and the fields.
  bool prepare(std::string& why);
  // Brings a sandbox to a node's state.
  void reach(Sandbox& box, int node);
  void expand(Sandbox& box, int node, std::vector<Child>& out);
  Child play(Sandbox& box, const Node& from, Step step);
  double distanceLeft(double x, double y, int gems, int passed) const;
  bool better(int frame, int jumps) const;
  Replay routeTo(int node, long finishFrame) const;
  void report(bool improved);

  std::string room_;
  Goal goal_;
  const SolverHooks& hooks_;
  SolverLimits limits_;
  std::vector<Step> upSteps_, heldSteps_;
  StateCache cache_;
  Sandbox::Saved root_;  // kept for the whole search: every worker starts from it
  engine::Assets assets_;
  std::vector<std::unique_ptr<Sandbox>> boxes_;
  std::vector<TouchEvent> opening_;
  long rootFrame_ = 0;
  double rootJumps_ = 0;
  double budget_ = 0;
  bool timeBudget_ = false;

  std::vector<std::pair<double, double>> gemAt_;
  std::vector<RouteField> gemFields_, viaFields_;
  std::optional<RouteField> exitField_;
  // gemToGem_[i][j]: from gem i to gem j; gemToExit_[i]: from gem i to the exit.
  std::vector<std::vector<double>> gemToGem_;
  std::vector<double> gemToExit_;

  std::vector<Node> nodes_;
  std::unordered_map<uint64_t, std::pair<int, int>> seen_;  // key → fewest jumps, earliest frame
  using Entry = std::pair<double, int>;
  // The open states, in two orders taken in turn: one that leaves a crowded place soon
  // (a wide search, for routes that first lead away), one that searches a place closely
  // (for a jump that must start within a frame or two). Each counts its own crowding.
  struct Order {
    double perVisit, cell;
    std::unordered_map<uint64_t, int> crowding;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    uint64_t place(const Node& n) const {
      uint64_t k = mixKey(static_cast<uint64_t>(std::floor(n.x / cell)),
                          static_cast<uint64_t>(std::floor(n.y / cell)));
      k = mixKey(k, static_cast<uint64_t>(n.gems * 64 + n.passed));
      return mixKey(k, n.right ? 1 : 0);
    }
    double weigh(const Node& n) { return n.base + perVisit * crowding[place(n)]; }
  };
  std::vector<Order> orders_{{24.0, 32.0, {}, {}}, {8.0, 16.0, {}, {}}};
  size_t openCount() const {
    size_t n = 0;
    for (const Order& o : orders_) n += o.open.size();
    return n;
  }

  long simulations_ = 0, expanded_ = 0;
  double closest_ = std::numeric_limits<double>::infinity();
  int closestNode_ = 0;
  double closestX_ = 0, closestY_ = 0;
  int mostGems_ = 0;
  int bestNode_ = -1;
  long bestFrame_ = 0;
  int bestJumps_ = 0;
  long bestTicks_ = 0;
  Clock::time_point start_ = Clock::now();
};

bool Search::prepare(std::string& why) {
  assets_.load(TARNEL_ASSETS_DIR);
  if (hooks_.addRooms) hooks_.addRooms(assets_.rooms);
  if (!assets_.rooms.has(room_)) {
    why = "no room " + room_;
    return false;
  }
  if (hooks_.opening) opening_ = hooks_.opening(room_);
  long lastOpening = opening_.empty() ? 0 : opening_.back().frame;
  boxes_.push_back(std::make_unique<Sandbox>(assets_, hooks_, room_, limits_.seed));
  Sandbox& box = *boxes_[0];
  // Jumps count from the level's start: a card's tap that the hero reads as a jump is one.
  box.enter(opening_, 0);
  rootJumps_ = box.probe().jumps;
  budget_ = box.probe().budgetLeft;
  // The search starts in the last frozen frame, so that its first press can be the one
  // the hero reads at the thaw.
  box.enter(opening_, lastOpening);
  long thaw = 0;
  for (long f = box.frames(); f < 400; ++f) {
    box.frame(false);
    if (!box.probe().frozen) {
      thaw = box.frames();
      break;
    }
  }
  if (!thaw) {
    why = "the level never thaws";
    return false;
  }
  rootFrame_ = std::max(lastOpening, thaw - 1);
  box.enter(opening_, rootFrame_);
  // A saved state holds a copy of what moves in the room (its tiles are shared): keep
  // a few hundred megabytes of them at most.
  const size_t perState = 600 * std::max<size_t>(1, box.game().room().thinkers().size());
  cache_.setCapacity(std::clamp<size_t>(300'000'000 / perState, 64, 20000));
  root_ = box.save();
  const Probe p = box.probe();
  if (!p.heroAlive) {
    why = "the room has no hero";
    return false;
  }
  timeBudget_ = p.timeBudget;
  gemAt_ = p.gemsLeft;
  if (gemAt_.size() > 8) gemAt_.resize(8);

  const RoomMap map = hooks_.roomMap(box.game());
  // Without a gem, the gems are walls to go round.
  std::vector<engine::Box> avoid;
  if (goal_ == Goal::NoGems)
    for (const auto& g : gemAt_)
      avoid.push_back({g.first - 20, g.second - 20, g.first + 20, g.second + 20});
  exitField_.emplace(map, p.exit, avoid);
  for (const auto& v : limits_.via) viaFields_.emplace_back(map, v, avoid);
  if (goal_ == Goal::Gems) {
    for (const auto& g : gemAt_) gemFields_.emplace_back(map, g);
    gemToGem_.assign(gemAt_.size(), std::vector<double>(gemAt_.size(), 0));
    for (size_t i = 0; i < gemAt_.size(); ++i) {
      gemToExit_.push_back(exitField_->at(gemAt_[i].first, gemAt_[i].second));
      for (size_t j = 0; j < gemAt_.size(); ++j)
        if (i != j) gemToGem_[i][j] = gemFields_[j].at(gemAt_[i].first, gemAt_[i].second);
    }
  }

  Node root;
  root.frame = static_cast<int>(rootFrame_);
  root.jumps = static_cast<int>(std::lround(rootJumps_ - p.jumps));
  root.h = root.base = distanceLeft(p.heroX, p.heroY, 0, 0);
  root.x = static_cast<float>(p.heroX);
  root.y = static_cast<float>(p.heroY);
  nodes_.push_back(root);
  seen_[box.key()] = {root.jumps, root.frame};
  for (Order& o : orders_) o.open.push({root.base, 0});

  int threads = limits_.threads > 0
                    ? limits_.threads
                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::clamp(threads, 1, 64);
  // Every kind's lookups are built now, while one thread runs.
  engine::Kind::prepareAll();
  for (int i = 1; i < threads; ++i)
    boxes_.push_back(std::make_unique<Sandbox>(assets_, hooks_, room_, limits_.seed));
  return true;
}

// The distance still to go: to the next waypoint, then round the gems still to take in the
// best order, then to the exit.
double Search::distanceLeft(double x, double y, int gems, int passed) const {
  if (passed < static_cast<int>(viaFields_.size())) {
    // A waypoint still ahead outweighs any distance in the room.
    const double far = 100000.0 * (viaFields_.size() - passed);
    return far + viaFields_[passed].at(x, y);
  }
  if (goal_ != Goal::Gems) return exitField_->at(x, y);
  std::vector<int> left;
  for (size_t i = 0; i < gemAt_.size(); ++i)
    if (!(gems & (1 << i))) left.push_back(static_cast<int>(i));
  if (left.empty()) return exitField_->at(x, y);
  double best = std::numeric_limits<double>::infinity();
  do {
    double d = gemFields_[left[0]].at(x, y);
    for (size_t k = 1; k < left.size(); ++k) d += gemToGem_[left[k - 1]][left[k]];
    d += gemToExit_[left.back()];
    best = std::min(best, d);
  } while (std::next_permutation(left.begin(), left.end()));
  return best;
}

void Search::reach(Sandbox& box, int node) {
  // The steps back to the nearest state kept (the start at worst).
  std::vector<int> chain;
  Sandbox::Saved saved;
  for (int n = node; n > 0; n = nodes_[n].parent) {
    if ((saved = cache_.get(n))) break;
    chain.push_back(n);
  }
  box.restore(saved ? saved : root_);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Step& s = nodes_[*it].step;
    for (int f = 0; f < s.frames(); ++f) box.frame(f < s.held);
  }
}

Child Search::play(Sandbox& box, const Node& from, Step step) {
  Child c;
  c.step = step;
  c.passed = from.passed;
  const int n = step.frames();
  // Once the hero is in the exit light nothing a touch does matters: play on to the
  // finish in the same step.
  constexpr int kExitFrames = 90;
  for (int f = 0; f < n + kExitFrames; ++f) {
    box.frame(f < step.held);
    const Probe p = box.probe();
    if (p.dead) return c;
    if (goal_ == Goal::NoGems && p.gems > 0) return c;
    if (goal_ == Goal::Budget && p.overBudget) return c;
    c.frame = static_cast<int>(box.frames());
    c.jumps = static_cast<int>(std::lround(rootJumps_ - p.jumps));
    c.budgetLeft = p.budgetLeft;
    if (p.finished) {
      // A finish that misses the goal ends the attempt as surely as a death.
      if (goal_ == Goal::Gems && p.gems < 3) return c;
      if (c.passed < static_cast<int>(limits_.via.size())) return c;
      c.fate = Child::Fate::Finished;
      return c;
    }
    if (!p.heroAlive) continue;
    if (c.passed < static_cast<int>(limits_.via.size()) &&
        std::hypot(limits_.via[c.passed].first - p.heroX, limits_.via[c.passed].second - p.heroY) <
            24)
      ++c.passed;
    c.x = p.heroX;
    c.y = p.heroY;
    c.dir = p.heroDir;
    if (f >= n - 1) {
      for (size_t i = 0; i < gemAt_.size(); ++i) {
        bool left = false;
        for (const auto& g : p.gemsLeft)
          if (std::abs(g.first - gemAt_[i].first) < 1 && std::abs(g.second - gemAt_[i].second) < 1)
            left = true;
        if (!left) c.gems |= 1 << i;
      }
      c.fate = Child::Fate::Open;
      c.key = mixKey(box.key(), static_cast<uint64_t>(c.passed));
      return c;
    }
  }
  return c;
}

void Search::expand(Sandbox& box, int node, std::vector<Child>& out) {
  out.clear();
  const Node from = nodes_[node];
  reach(box, node);
  const Sandbox::Saved here = box.save();
  cache_.put(node, here);
  bool atNode = true;
  auto back = [&] {
    if (!atNode) box.restore(here);
    atNode = true;
  };
  // The waits are played as one run, each a child where it ends: one way back to the
  // node serves them all.
  const std::vector<Step>& steps = from.held ? heldSteps_ : upSteps_;
  Node along = from;
  int waited = 0;
  for (const Step& s : steps) {
    if (s.held > 0 || from.held || from.frame + s.frames() > limits_.maxFrames) continue;
    if (waited == 0) back();
    atNode = false;
    Child c = play(box, along, Step{0, s.up - waited});
    c.step = s;
    waited = s.up;
    along.passed = c.passed;
    const bool goesOn = c.fate == Child::Fate::Open;
    out.push_back(c);
    if (!goesOn) break;
  }
  for (const Step& s : steps) {
    if ((s.held == 0 && !from.held) || from.frame + s.frames() > limits_.maxFrames) continue;
    // The longest press that lets go is the one that holds on, let go a frame later.
    if (!from.held && s.held == kHoldOn && !s.keepsHold()) continue;
    back();
    atNode = false;
    Child c = play(box, from, s);
    const bool letGo = !from.held && s.keepsHold() && c.fate == Child::Fate::Open;
    out.push_back(c);
    if (letGo) {
      Node at = from;
      at.passed = c.passed;
      Child after = play(box, at, Step{0, 1});
      after.step = Step{kHoldOn, 1};
      out.push_back(after);
    }
  }
}

bool Search::better(int frame, int jumps) const {
  if (bestNode_ < 0) return true;
  if (limits_.best == Best::Jumps)
    return jumps < bestJumps_ || (jumps == bestJumps_ && frame < bestFrame_);
  return frame < bestFrame_ || (frame == bestFrame_ && jumps < bestJumps_);
}

Replay Search::routeTo(int node, long finishFrame) const {
  std::vector<int> chain;
  for (int n = node; n > 0; n = nodes_[n].parent) chain.push_back(n);
  Replay r;
  r.room = room_;
  r.seed = limits_.seed;
  r.frames = finishFrame + 30;  // a little past the finish, into the panel
  r.touches = opening_;
  bool down = false;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Node& n = nodes_[*it];
    const long start = nodes_[n.parent].frame;
    if (start + 1 > finishFrame) break;
    if (n.step.held > 0 && !down) {
      r.touches.push_back({start + 1, true, hooks_.pressAt});
      down = true;
    }
    if (n.step.up > 0 && down) {
      r.touches.push_back({start + 1 + n.step.held, false, std::nullopt});
      down = false;
    }
  }
  return r;
}

void Search::report(bool improved) {
  if (!limits_.progress) return;
  SolverProgress p;
  p.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
  p.simulations = simulations_;
  p.expanded = expanded_;
  p.open = static_cast<long>(openCount());
  p.closest = closest_;
  p.closestX = closestX_;
  p.closestY = closestY_;
  p.gems = mostGems_;
  p.improved = improved;
  p.routeJumps = bestJumps_;
  p.routeFrames = bestFrame_;
  limits_.progress(p);
}

SolveResult Search::run() {
  SolveResult result;
  if (!prepare(result.why)) return result;
  const bool jumpsBudget = goal_ == Goal::Budget && !timeBudget_;
  const bool timeBudget = goal_ == Goal::Budget && timeBudget_;
  // How the search weighs what a route has spent against the distance it has left (in
  // room units): a frame, a jump, and each earlier visit to the same place.
  const bool countsJumps = jumpsBudget || limits_.best == Best::Jumps;
  const bool countsTime = timeBudget || limits_.best == Best::Time;
  const double perFrame = timeBudget || limits_.best == Best::Time ? 2.5 : 1.0;
  const double perJump = jumpsBudget || limits_.best == Best::Jumps ? 120.0 : 10.0;
  const size_t batch = static_cast<size_t>(std::max(1, limits_.beam));
  std::vector<int> round;
  std::vector<std::vector<Child>> children(batch);
  auto lastReport = Clock::now();
  bool stop = false;
  size_t rounds = 0;
  while (!stop) {
    // The next round: the best open states, each weighed again by how crowded its place
    // has become since it was queued.
    round.clear();
    Order& order = orders_[rounds++ % orders_.size()];
    while (round.size() < batch && !order.open.empty()) {
      const auto [f, id] = order.open.top();
      order.open.pop();
      Node& n = nodes_[id];
      if (n.expanded) continue;
      if (bestNode_ >= 0 && !better(n.frame, n.jumps)) continue;
      const double now = order.weigh(n);
      if (now > f + 1e-9 && !order.open.empty() && now > order.open.top().first) {
        order.open.push({now, id});
        continue;
      }
      ++order.crowding[order.place(n)];
      n.expanded = true;
      round.push_back(id);
    }
    if (round.empty() && openCount() > 0) continue;
    if (round.empty()) {
      result.exhausted = true;
      break;
    }
    // Expand them, each on whichever thread is free; the results are merged in order below,
    // so the thread count never changes what is found.
    std::atomic<size_t> next{0};
    auto work = [&](Sandbox& box) {
      for (size_t i; (i = next++) < round.size();) expand(box, round[i], children[i]);
    };
    const size_t threads = std::min(boxes_.size(), round.size());
    if (threads <= 1) {
      work(*boxes_[0]);
    } else {
      std::vector<std::thread> pool;
      for (size_t t = 0; t < threads; ++t) pool.emplace_back(work, std::ref(*boxes_[t]));
      for (auto& t : pool) t.join();
    }
    expanded_ += static_cast<long>(round.size());
    bool improved = false;
    for (size_t i = 0; i < round.size(); ++i) {
      const int parent = round[i];
      for (const Child& c : children[i]) {
        ++simulations_;
        if (c.fate == Child::Fate::Lost) continue;
        if (c.jumps > limits_.maxJumps) continue;
        if (c.fate == Child::Fate::Finished) {
          if (!better(c.frame, c.jumps)) continue;
          Node n;
          n.parent = parent;
          n.frame = c.frame;
          n.step = c.step;
          n.jumps = c.jumps;
          nodes_.push_back(n);
          bestNode_ = static_cast<int>(nodes_.size()) - 1;
          bestFrame_ = c.frame;
          bestJumps_ = c.jumps;
          bestTicks_ = static_cast<long>(std::lround(budget_ - c.budgetLeft));
          improved = true;
          continue;
        }
        if (bestNode_ >= 0 && !better(c.frame, c.jumps)) continue;
        // A state met before is searched again only when it now comes cheaper in what
        // the goal counts.
        auto [it, fresh] = seen_.try_emplace(c.key, c.jumps, c.frame);
        if (!fresh) {
          auto& [jumps, frame] = it->second;
          if (countsJumps ? jumps <= c.jumps : countsTime ? frame <= c.frame : true) continue;
          jumps = std::min(jumps, c.jumps);
          frame = std::min(frame, c.frame);
        }
        Node n;
        n.parent = parent;
        n.frame = c.frame;
        n.step = c.step;
        n.held = c.step.keepsHold();
        n.jumps = c.jumps;
        n.gems = c.gems;
        n.passed = c.passed;
        n.h = distanceLeft(c.x, c.y, c.gems, c.passed);
        n.base = n.h + perFrame * (c.frame - rootFrame_) + perJump * c.jumps;
        n.x = static_cast<float>(c.x);
        n.y = static_cast<float>(c.y);
        n.right = c.dir > 0;
        if (n.h < closest_) {
          closest_ = n.h;
          closestNode_ = static_cast<int>(nodes_.size());
          closestX_ = c.x;
          closestY_ = c.y;
        }
        mostGems_ = std::max(mostGems_, __builtin_popcount(static_cast<unsigned>(c.gems)));
        nodes_.push_back(n);
        const int id = static_cast<int>(nodes_.size()) - 1;
        for (Order& o : orders_) o.open.push({o.weigh(n), id});
      }
    }
    if (improved) report(true);
    if (bestNode_ >= 0 && limits_.best == Best::None) break;
    if (simulations_ >= limits_.maxSimulations) stop = true;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
    if (limits_.seconds > 0 && elapsed >= limits_.seconds) stop = true;
    if (Clock::now() - lastReport > std::chrono::seconds(5)) {
      report(false);
      lastReport = Clock::now();
    }
  }
  result.simulations = simulations_;
  result.expanded = expanded_;
  result.budget = budget_;
  result.timeBudget = timeBudget_;
  if (bestNode_ < 0) {
    result.closest = routeTo(closestNode_, nodes_[closestNode_].frame);
    if (result.exhausted)
      result.why = "no route: every state within the limits was searched";
    else if (limits_.seconds > 0 &&
             std::chrono::duration<double>(Clock::now() - start_).count() >= limits_.seconds)
      result.why = "no route found within the time limit";
    else
      result.why = "no route found within the simulation limit";
    return result;
  }
  result.found = true;
  result.jumps = bestJumps_;
  result.finishFrame = bestFrame_;
  result.ticks = bestTicks_;
  result.replay = routeTo(bestNode_, bestFrame_);
  return result;
}

}  // namespace

SolveResult solve(const std::string& room, Goal goal, const SolverHooks& hooks,
                  const SolverLimits& limits) {
  Search search(room, goal, hooks, limits);
  return search.run();
}

}  // namespace tools
