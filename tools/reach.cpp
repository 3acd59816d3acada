#include "tools/reach.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "engine/assets.h"

namespace tools {

namespace {

constexpr uint32_t kNone = 0xFFFFFFFFu;

enum NodeKind : uint8_t { kOpen = 0, kExit = 1, kDeath = 2 };

constexpr uint64_t kInf = ~0ull;

struct Node {
  uint32_t child[2] = {kNone, kNone};  // touch up, touch down
  uint8_t jumps[2] = {0, 0};           // jumps the game counted in that frame
  uint8_t kind = kOpen;
  bool expanded = false;
  uint32_t gemsLeft = 0;
  float x = 0, y = 0;
  // In the search under way: the cheapest way to it found, and the cost at which it
  // was last taken up.
  uint64_t cost = kInf, doneAt = kInf;
};

// A state's identity: two independent 64-bit hashes of its key bytes.
struct Key {
  uint64_t a = 0, b = 0;
  bool operator==(const Key& o) const { return a == o.a && b == o.b; }
};
struct KeyHash {
  size_t operator()(const Key& k) const { return k.a; }
};
Key hashKey(const std::string& bytes) {
  uint64_t a = 0xcbf29ce484222325ull, b = 0x9E3779B97F4A7C15ull;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    a = (a ^ w) * 0x100000001b3ull;
    a ^= a >> 29;
    b = (b ^ w) * 0xbf58476d1ce4e5b9ull;
    b ^= b >> 31;
  }
  for (; i < bytes.size(); ++i) {
    a = (a ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3ull;
    b = (b ^ static_cast<unsigned char>(bytes[i])) * 0x94d049bb133111ebull;
  }
  b ^= b >> 27;
  return {a, b};
}

// A state not yet expanded: the game saved in it, and the game's jumps counter there.
struct Saved {
  engine::Snapshot snapshot;
  double jumps = 0;
};

// What one frame from a state gave, worked out on a thread and filed afterwards in a
// fixed order, so that node ids and everything built on them do not depend on timing.
struct Step {
  Key key;
  uint32_t known = kNone;  // the node of the key, when it was met before
  uint8_t kind = kOpen;
  uint8_t jumps = 0;
  uint32_t gemsLeft = 0;
  float x = 0, y = 0;
  std::unique_ptr<Saved> saved;  // a new open state's game
};

// Every state met: the nodes, their keys, and the saved games of those not yet expanded.
struct Graph {
  std::vector<Node> nodes;
  std::vector<std::unique_ptr<Saved>> saved;
  std::unordered_map<Key, uint32_t, KeyHash> seen;
  std::vector<uint64_t> gems;  // the room's gems at the thaw, by id
  long maxStates = 0;
  bool full = false;
  // What the time searches' look-ahead takes for true: the hero moves at most `topSpeed`
  // across in a frame, and takes a gem or the exit only within `reach` of its place. A
  // frame played that breaks either is noted, and the look-ahead's figures are then not
  // trusted.
  double topSpeed = 0, reach = 0, exitX = 0;
  std::vector<double> gemX;
  bool broken = false;
  void check(const Node& from, const Step& to) {
    if (to.kind == kOpen && std::abs(to.x - from.x) > topSpeed + 1e-3) broken = true;
    if (to.kind == kExit && std::abs(from.x - exitX) > reach + topSpeed) broken = true;
    if (to.kind == kDeath) return;
    for (size_t i = 0; i < gemX.size(); ++i)
      if ((from.gemsLeft & ~to.gemsLeft) >> i & 1 && to.kind == kOpen &&
          std::abs(to.x - gemX[i]) > reach)
        broken = true;
  }
  uint32_t gemMask(const ReachProbe& p) const {
    uint32_t mask = 0;
    for (int i = 0; i < p.gemCount; ++i) {
      auto it = std::find(gems.begin(), gems.end(), p.gemIds[i]);
      if (it != gems.end()) mask |= 1u << (it - gems.begin());
    }
    return mask;
  }
  // Files a step's state: its node, made now if the key is new (kNone once full).
  uint32_t file(Step& s) {
    if (s.known != kNone) return s.known;
    auto it = seen.find(s.key);
    if (it != seen.end()) return it->second;
    if (static_cast<long>(nodes.size()) >= maxStates) {
      full = true;
      return kNone;
    }
    const uint32_t id = static_cast<uint32_t>(nodes.size());
    seen.emplace(s.key, id);
    Node n;
    n.kind = s.kind;
    n.gemsLeft = s.gemsLeft;
    n.x = s.x;
    n.y = s.y;
    nodes.push_back(n);
    saved.push_back(std::move(s.saved));
    return id;
  }
};

// One thread's game, restored from each state it expands.
class Explorer {
 public:
  Explorer(const ReachHooks& hooks, engine::Assets& assets, const Graph& graph,
           const engine::Snapshot& start, const std::string& dataDir)
      : hooks_(hooks), graph_(graph), game_(backend_.get(), assets.sprites, assets.rooms) {
    backend_.graphics.keep = false;
    game_.drawEnabled = false;
    game_.dataDir = dataDir;
    // A search's progress files are scratch: nothing is lost if they never reach the disk.
    game_.ini.calls.fsync = [](int) { return 0; };
    game_.restore(start);
  }
  ~Explorer() {
    if (engine::Game::currentOrNull() == &game_) engine::Game::setCurrent(nullptr);
  }
  // Plays one frame from a saved state with the touch up and with it down.
  void expand(const Saved& from, std::array<Step, 2>& out) {
    for (int touch = 0; touch < 2; ++touch) {
      game_.restore(from.snapshot);
      if (touch)
        backend_.input.press(hooks_.pressAt.first, hooks_.pressAt.second);
      else
        backend_.input.release();
      game_.frame();
      const ReachProbe p = hooks_.probe(game_);
      Step& s = out[touch];
      s.gemsLeft = graph_.gemMask(p);
      s.jumps = static_cast<uint8_t>(std::clamp(from.jumps - p.jumps, 0.0, 255.0));
      s.x = static_cast<float>(p.heroX);
      s.y = static_cast<float>(p.heroY);
      bytes_.clear();
      s.kind = kOpen;
      if (p.dead) {
        s.kind = kDeath;
        bytes_ = "death";
      } else if (p.finished) {
        s.kind = kExit;
        bytes_ = "exit";
        bytes_.append(reinterpret_cast<const char*>(&s.gemsLeft), sizeof s.gemsLeft);
      } else {
        hooks_.key(game_, bytes_);
      }
      s.key = hashKey(bytes_);
      // The graph is only read while threads expand: new states are filed afterwards.
      auto it = graph_.seen.find(s.key);
      s.known = it == graph_.seen.end() ? kNone : it->second;
      s.saved.reset();
      if (s.known == kNone && s.kind == kOpen)
        s.saved = std::make_unique<Saved>(Saved{game_.snapshot(), p.jumps});
    }
  }

 private:
  const ReachHooks& hooks_;
  const Graph& graph_;
  engine::headless::Backend backend_;
  engine::Game game_;
  std::string bytes_;
};

// Expands a batch of states on every thread; out[k] holds what batch[k] gave.
class Pool {
 public:
  explicit Pool(std::vector<std::unique_ptr<Explorer>>& explorers) : explorers_(explorers) {}
  void run(Graph& g, const std::vector<uint32_t>& batch, std::vector<std::array<Step, 2>>& out) {
    out.clear();
    out.resize(batch.size());
    std::atomic<size_t> next{0};
    auto work = [&](Explorer& e) {
      for (size_t k; (k = next.fetch_add(1)) < batch.size();) {
        // Its game is not needed again: a state is expanded once (a search that fills
        // the graph stops there).
        e.expand(*g.saved[batch[k]], out[k]);
        g.saved[batch[k]].reset();
      }
    };
    // A small batch is not worth waking the threads for.
    const size_t threads = std::min(explorers_.size(), std::max<size_t>(1, batch.size() / 16));
    if (threads <= 1) {
      work(*explorers_[0]);
      return;
    }
    std::vector<std::thread> pool;
    for (size_t i = 1; i < threads; ++i) pool.emplace_back([&, i] { work(*explorers_[i]); });
    work(*explorers_[0]);
    for (auto& t : pool) t.join();
  }

 private:
  std::vector<std::unique_ptr<Explorer>>& explorers_;
};

// Files what a batch gave: children, the jumps of each edge, and the saved games of the
// new states.
void fileBatch(Graph& g, const std::vector<uint32_t>& batch,
               std::vector<std::array<Step, 2>>& out) {
  for (size_t k = 0; k < batch.size(); ++k) {
    const uint32_t from = batch[k];
    bool both = true;
    for (int t = 0; t < 2; ++t) {
      if (g.topSpeed > 0) g.check(g.nodes[from], out[k][t]);
      const uint32_t id = g.file(out[k][t]);
      g.nodes[from].child[t] = id;
      g.nodes[from].jumps[t] = out[k][t].jumps;
      both = both && id != kNone;
    }
    g.nodes[from].expanded = both;
  }
}

// One cost-ordered search over the states, cheapest first, a whole cost at a time, so that
// the first finish of its goal it takes up is that goal's minimum. A frame costs `frame`,
// a jump counted in it `jump` more. `atLeast`, when given, is what a state's way to the
// goal costs at the least (never more, or the figure would not be a minimum): states are
// then taken up by their cost so far plus that (an A* search), and one met again more
// cheaply is taken up again. States expanded before (by an earlier search) are not played
// again: their edges are followed as they are.
struct Search {
  uint64_t frame = 1, jump = 0;
  bool everyGem = true;  // the goal is a finish with every gem (else any finish)
  std::function<uint64_t(const Node&)> atLeast;
  // Filled in: the cost of the cheapest finish (when the goal or the order proves it),
  // and of one with every gem.
  uint64_t finish = kInf, finishGems = kInf;
  uint64_t reached = 0;  // no finish of the goal costs less (kInf: it has none)
  bool done() const { return everyGem ? finishGems != kInf : finish != kInf; }
};

void costOrdered(Graph& g, Pool& pool, Search& s) {
  for (Node& n : g.nodes) n.cost = n.doneAt = kInf;
  auto bound = [&](const Node& n) { return s.atLeast && n.kind == kOpen ? s.atLeast(n) : 0; };
  std::map<uint64_t, std::vector<uint32_t>> open;
  g.nodes[0].cost = 0;
  open[bound(g.nodes[0])].push_back(0);
  std::vector<uint32_t> batch, taken;
  std::vector<std::array<Step, 2>> out;
  while (!open.empty() && !s.done()) {
    auto first = open.begin();
    const uint64_t priority = first->first;
    s.reached = priority;
    std::vector<uint32_t> ids = std::move(first->second);
    open.erase(first);
    // This priority's states, once each: the finishes among them are minimums.
    taken.clear();
    batch.clear();
    for (uint32_t id : ids) {
      Node& n = g.nodes[id];
      if (n.cost + bound(n) != priority || n.doneAt == n.cost) continue;
      n.doneAt = n.cost;
      if (n.kind == kExit) {
        // Without a bound every finish comes in the order of its cost; with one, only
        // the goal's own.
        if (!s.atLeast || !s.everyGem) s.finish = std::min(s.finish, n.cost);
        if (n.gemsLeft == 0) s.finishGems = std::min(s.finishGems, n.cost);
      }
      if (n.kind != kOpen) continue;
      taken.push_back(id);
      if (!n.expanded && g.saved[id]) batch.push_back(id);
    }
    if (s.done()) break;
    if (!batch.empty()) {
      pool.run(g, batch, out);
      fileBatch(g, batch, out);
    }
    if (g.full) return;
    for (uint32_t id : taken) {
      const Node& n = g.nodes[id];
      for (int t = 0; t < 2; ++t) {
        const uint32_t c = n.child[t];
        if (c == kNone) continue;
        const uint64_t to = n.cost + s.frame + s.jump * n.jumps[t];
        if (to < g.nodes[c].cost) {
          g.nodes[c].cost = to;
          open[to + bound(g.nodes[c])].push_back(c);
        }
      }
    }
  }
  if (open.empty() && !s.done()) s.reached = kInf;  // everything was searched
}

// Expands whatever is left, breadth first, while the graph has room. True when every
// state was expanded.
bool exploreRest(Graph& g, Pool& pool) {
  std::deque<uint32_t> todo;
  for (uint32_t id = 0; id < g.nodes.size(); ++id)
    if (g.nodes[id].kind == kOpen && !g.nodes[id].expanded && g.saved[id]) todo.push_back(id);
  std::vector<uint32_t> batch;
  std::vector<std::array<Step, 2>> out;
  while (!todo.empty() && !g.full) {
    // A bounded share at a time, so that filling the graph stops near its bound.
    batch.clear();
    while (!todo.empty() && batch.size() < 20000) {
      batch.push_back(todo.front());
      todo.pop_front();
    }
    const uint32_t before = static_cast<uint32_t>(g.nodes.size());
    pool.run(g, batch, out);
    fileBatch(g, batch, out);
    for (uint32_t id = before; id < g.nodes.size(); ++id)
      if (g.nodes[id].kind == kOpen) todo.push_back(id);
  }
  return !g.full;
}

struct Analysis {
  std::vector<uint32_t> depth, pred;
  std::vector<uint8_t> predTouch;
};

// Fewest frames from the start to every node, with the way back.
Analysis framesFromStart(const Graph& g) {
  const uint32_t n = static_cast<uint32_t>(g.nodes.size());
  Analysis a;
  a.depth.assign(n, kNone);
  a.pred.assign(n, kNone);
  a.predTouch.assign(n, 0);
  std::vector<uint32_t> queue;
  queue.reserve(n);
  a.depth[0] = 0;
  queue.push_back(0);
  for (size_t q = 0; q < queue.size(); ++q) {
    const uint32_t u = queue[q];
    const Node& node = g.nodes[u];
    for (int t = 0; t < 2; ++t) {
      const uint32_t v = node.child[t];
      if (v == kNone || a.depth[v] != kNone) continue;
      a.depth[v] = a.depth[u] + 1;
      a.pred[v] = u;
      a.predTouch[v] = static_cast<uint8_t>(t);
      queue.push_back(v);
    }
  }
  return a;
}

// Fewest jumps from the start to every node (a jump costs 1, a frame nothing).
std::vector<uint32_t> jumpsFromStart(const Graph& g) {
  const uint32_t n = static_cast<uint32_t>(g.nodes.size());
  std::vector<uint32_t> cost(n, kNone);
  std::deque<uint32_t> dq;
  cost[0] = 0;
  dq.push_back(0);
  while (!dq.empty()) {
    const uint32_t u = dq.front();
    dq.pop_front();
    const Node& node = g.nodes[u];
    for (int t = 0; t < 2; ++t) {
      const uint32_t v = node.child[t];
      if (v == kNone) continue;
      const uint32_t c = cost[u] + node.jumps[t];
      if (c >= cost[v]) continue;
      cost[v] = c;
      if (node.jumps[t] == 0)
        dq.push_front(v);
      else
        dq.push_back(v);
    }
  }
  return cost;
}

uint32_t findRoot(std::vector<uint32_t>& parent, uint32_t x) {
  while (parent[x] != x) {
    parent[x] = parent[parent[x]];
    x = parent[x];
  }
  return x;
}

}  // namespace

std::optional<long> ReachResult::ticks(std::optional<long> at) const {
  if (!at) return std::nullopt;
  if (*at < firstTick) return 0;
  return 1 + (*at - firstTick) / tickFrames;
}

ReachResult explore(const std::string& room, const ReachHooks& hooks, const ReachLimits& limits) {
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  ReachResult result;
  result.room = room;
  result.tickFrames = hooks.tickFrames;
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);
  if (!limits.roomMap.empty()) assets.rooms.addText(room, limits.roomMap);
  engine::Kind::prepareAll();
  // The threads' games keep their progress files in memory where the system allows:
  // the search saves them at every gem and finish, and a disk's syncs would be most of
  // its time.
  std::error_code shm;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", shm)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  const std::string scratch = (base / ("tarnel-reach-" + std::to_string(::getpid()))).string();

  // The level as a player enters it, up to the frame in which it thaws.
  engine::headless::Backend backend;
  backend.graphics.keep = false;
  engine::Game game(backend.get(), assets.sprites, assets.rooms);
  game.drawEnabled = false;
  hooks.replay.enter(game, room);
  std::vector<TouchEvent> opening = hooks.opening ? hooks.opening(room) : std::vector<TouchEvent>{};
  opening.insert(opening.end(), limits.lead.begin(), limits.lead.end());
  std::stable_sort(opening.begin(), opening.end(),
                   [](const TouchEvent& x, const TouchEvent& y) { return x.frame < y.frame; });
  long frame = 0;
  size_t nextTouch = 0;
  ReachProbe first;
  for (;;) {
    ++frame;
    while (nextTouch < opening.size() && opening[nextTouch].frame == frame) {
      const TouchEvent& t = opening[nextTouch++];
      if (t.down)
        backend.input.press(t.at ? t.at->first : 0, t.at ? t.at->second : 0);
      else
        backend.input.release();
    }
    game.frame();
    first = hooks.probe(game);
    if ((first.running && nextTouch >= opening.size() && frame >= limits.leadFrames) ||
        frame > 2000 + limits.leadFrames)
      break;
  }
  result.thawFrame = frame;
  if (!first.running) {
    result.exact = result.complete = false;
    result.why = first.dead || first.finished ? "the level ended before the search began"
                                              : "the level never thawed";
    return result;
  }
  if (hooks.firstTickIn) result.firstTick = hooks.firstTickIn(game);
  const int threads =
      limits.threads > 0
          ? limits.threads
          : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  result.threads = threads;
  Graph g;
  g.maxStates = std::max(1L, limits.maxStates);
  g.gems.assign(first.gemIds.begin(), first.gemIds.begin() + std::min(first.gemCount, 32));
  result.gems = static_cast<int>(g.gems.size());
  result.gemReachable.assign(g.gems.size(), false);
  if (hooks.gemPlaces) result.gemAt = hooks.gemPlaces(game);
  {
    std::string bytes;
    hooks.key(game, bytes);
    Step s;
    s.key = hashKey(bytes);
    s.gemsLeft = g.gemMask(first);
    s.x = static_cast<float>(first.heroX);
    s.y = static_cast<float>(first.heroY);
    s.saved = std::make_unique<Saved>(Saved{game.snapshot(), first.jumps});
    g.file(s);
  }
  const engine::Snapshot start = game.snapshot();
  std::vector<std::unique_ptr<Explorer>> explorers;
  for (int i = 0; i < threads; ++i) {
    const std::string dir = scratch + "/" + std::to_string(i);
    std::filesystem::create_directories(dir);
    explorers.push_back(std::make_unique<Explorer>(hooks, assets, g, start, dir));
  }
  Pool pool(explorers);

  // The minimums first, each by a search in order of its cost: the fastest finishes (a
  // frame costs one) and the fewest jumps (a jump costs one; frames order the states of
  // the same jumps), the budget's own first; then the rest of the states, so that a
  // bounded search spends its states on the minimums before the dead-end check.
  auto progress = [&](const char* what) {
    if (limits.progress)
      std::fprintf(stderr, "%s: %s, %zu states, %.1f s\n", room.c_str(), what, g.nodes.size(),
                   std::chrono::duration<double>(Clock::now() - t0).count());
  };
  constexpr uint64_t kJump = 1ull << 24;
  Search fastest, fastestGems, fewest;
  fastest.everyGem = false;
  fewest.jump = kJump;
  // The time searches look ahead: across the room the hero moves at most its top speed
  // a frame, so a state is at least the frames that the way across to its exit (and to
  // each gem still to take, on the gem goal) needs at that speed from it. A gem or the
  // exit is taken within `reach` of its place.
  const std::optional<std::pair<double, double>> exitAt =
      hooks.exitPlace ? hooks.exitPlace(game) : std::nullopt;
  const double topSpeed = hooks.topSpeed ? hooks.topSpeed(game) : 0;
  const bool lookAhead = exitAt && topSpeed > 0 && result.gemAt.size() == g.gems.size();
  if (lookAhead) {
    constexpr double reach = 64;
    const double exitX = exitAt->first, speed = topSpeed;
    g.topSpeed = topSpeed;
    g.reach = reach;
    g.exitX = exitX;
    auto frames = [speed](double across) {
      return across <= 0 ? uint64_t{0} : static_cast<uint64_t>(std::floor(across / speed));
    };
    fastest.atLeast = [=](const Node& n) { return frames(std::abs(exitX - n.x) - reach); };
    std::vector<double> gemX;
    for (const auto& at : result.gemAt) gemX.push_back(at.first);
    g.gemX = gemX;
    fastestGems.atLeast = [=](const Node& n) {
      // The way across must come within reach of the leftmost and the rightmost gem
      // still to take, in either order, and end within reach of the exit.
      double lo = exitX, hi = exitX;
      for (size_t i = 0; i < gemX.size(); ++i)
        if (n.gemsLeft >> i & 1) {
          lo = std::min(lo, gemX[i]);
          hi = std::max(hi, gemX[i]);
        }
      const double left = lo + reach, right = hi - reach, x = n.x;
      auto way = [&](bool leftFirst) {
        double at = x, run = 0;
        for (int leg = 0; leg < 2; ++leg) {
          if ((leg == 0) == leftFirst) {
            if (at > left) run += at - left, at = left;
          } else if (at < right) {
            run += right - at, at = right;
          }
        }
        return run + std::max(0.0, std::abs(exitX - at) - reach);
      };
      return frames(std::min(way(true), way(false)));
    };
  } else {
    fastest.everyGem = true;  // one search in the order of frames proves both
  }
  std::vector<Search*> order = {&fastest};
  if (lookAhead) order.push_back(&fastestGems);
  order.insert(limits.jumpsFirst ? order.begin() : order.end(), &fewest);
  for (Search* search : order) {
    if (g.full) break;
    costOrdered(g, pool, *search);
    const bool jumps = search == &fewest;
    progress(jumps                ? "fewest jumps searched"
             : !lookAhead         ? "fastest finishes searched"
             : search == &fastest ? "fastest finish searched"
                                  : "fastest finish with every gem searched");
    (jumps ? result.fewestStates : result.fastestStates) = static_cast<long>(g.nodes.size());
  }
  result.minimumStates = static_cast<long>(g.nodes.size());
  result.complete = !g.full && exploreRest(g, pool);
  progress("the rest searched");
  explorers.clear();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  if (engine::Game::currentOrNull() == &game) engine::Game::setCurrent(nullptr);
  g.saved.clear();

  const uint32_t n = static_cast<uint32_t>(g.nodes.size());
  result.states = n;
  if (!result.complete) result.why = "more than " + std::to_string(limits.maxStates) + " states";

  // Which gems some state has taken.
  for (uint32_t i = 0; i < n; ++i)
    for (int g2 = 0; g2 < result.gems; ++g2)
      if (!(g.nodes[i].gemsLeft >> g2 & 1)) result.gemReachable[g2] = true;

  // The best finishes among the states met; the searches say which are minimums, and
  // how far a search cut short got.
  const Analysis a = framesFromStart(g);
  const std::vector<uint32_t> jumps = jumpsFromStart(g);
  for (uint32_t i = 0; i < n; ++i) {
    const Node& node = g.nodes[i];
    if (node.kind != kExit || a.depth[i] == kNone) continue;
    const bool allGems = node.gemsLeft == 0;
    auto better = [](std::optional<long>& best, long v) {
      if (!best || v < *best) best = v;
    };
    better(result.fastest, a.depth[i]);
    better(result.fewest, jumps[i]);
    if (allGems) {
      better(result.fastestGems, a.depth[i]);
      better(result.fewestGems, jumps[i]);
    }
  }
  // A goal's minimum is proven when its search expanded its finish, or when every state
  // was searched; otherwise every route takes at least what the search got through.
  auto settle = [&](ReachBound& b, uint64_t found, const Search& s, uint64_t unit) {
    b.proven = result.complete || found != kInf;
    b.atLeast = found != kInf       ? static_cast<long>(found / unit)
                : s.reached == kInf ? 0
                                    : static_cast<long>(s.reached / unit);
  };
  settle(result.fastestBound, fastest.finish, fastest, 1);
  settle(result.fastestGemsBound, lookAhead ? fastestGems.finishGems : fastest.finishGems,
         lookAhead ? fastestGems : fastest, 1);
  if (lookAhead && g.broken && !result.complete) {
    // The look-ahead took the hero for slower, or its reach for shorter, than they are:
    // its figures prove nothing.
    result.fastestBound = result.fastestGemsBound = {};
    result.why += result.why.empty() ? "" : "; ";
    result.why += "the hero moved faster or took a gem further off than the time searches assume";
  }
  settle(result.fewestBound, fewest.finish, fewest, kJump);
  settle(result.fewestGemsBound, fewest.finishGems, fewest, kJump);
  result.exact = result.fastestBound.proven && result.fastestGemsBound.proven &&
                 result.fewestBound.proven && result.fewestGemsBound.proven;
  result.frames =
      fastest.reached == kInf
          ? static_cast<long>(*std::max_element(
                a.depth.begin(), a.depth.end(),
                [](uint32_t x, uint32_t y) { return (x == kNone ? 0 : x) < (y == kNone ? 0 : y); }))
          : static_cast<long>(fastest.reached);

  // Dead ends: open states from which no exit and no death can be reached. A state the
  // search did not expand counts as one that might.
  std::vector<uint32_t> offset(n + 1, 0), from;
  for (uint32_t i = 0; i < n; ++i)
    for (uint32_t c : g.nodes[i].child)
      if (c != kNone) ++offset[c + 1];
  for (uint32_t i = 0; i < n; ++i) offset[i + 1] += offset[i];
  from.resize(offset[n]);
  {
    std::vector<uint32_t> fill(offset.begin(), offset.end() - 1);
    for (uint32_t i = 0; i < n; ++i)
      for (uint32_t c : g.nodes[i].child)
        if (c != kNone) from[fill[c]++] = i;
  }
  std::vector<char> escapes(n, 0);
  std::vector<uint32_t> queue;
  for (uint32_t i = 0; i < n; ++i) {
    const Node& node = g.nodes[i];
    if (node.kind != kOpen || !node.expanded) {
      escapes[i] = 1;
      queue.push_back(i);
    }
  }
  for (size_t q = 0; q < queue.size(); ++q) {
    const uint32_t v = queue[q];
    for (uint32_t k = offset[v]; k < offset[v + 1]; ++k) {
      const uint32_t u = from[k];
      if (!escapes[u]) {
        escapes[u] = 1;
        queue.push_back(u);
      }
    }
  }
  // Dead states that lead into each other form one dead end.
  std::vector<uint32_t> parent(n);
  for (uint32_t i = 0; i < n; ++i) parent[i] = i;
  for (uint32_t i = 0; i < n; ++i) {
    if (escapes[i]) continue;
    for (uint32_t c : g.nodes[i].child)
      if (c != kNone && !escapes[c]) parent[findRoot(parent, i)] = findRoot(parent, c);
  }
  std::unordered_map<uint32_t, size_t> regionOf;
  std::vector<uint32_t> entry;  // each dead end's state nearest the start
  for (uint32_t i = 0; i < n; ++i) {
    if (escapes[i]) continue;
    const uint32_t root = findRoot(parent, i);
    auto [it, fresh] = regionOf.try_emplace(root, result.deadEnds.size());
    const Node& node = g.nodes[i];
    if (fresh) {
      ReachDeadEnd d;
      d.left = d.right = node.x;
      d.top = d.bottom = node.y;
      d.firstFrame = a.depth[i];
      result.deadEnds.push_back(d);
      entry.push_back(i);
    }
    ReachDeadEnd& d = result.deadEnds[it->second];
    ++d.states;
    d.left = std::min<double>(d.left, node.x);
    d.right = std::max<double>(d.right, node.x);
    d.top = std::min<double>(d.top, node.y);
    d.bottom = std::max<double>(d.bottom, node.y);
    if (a.depth[i] < static_cast<uint32_t>(d.firstFrame)) {
      d.firstFrame = a.depth[i];
      entry[it->second] = i;
    }
  }
  // The way into each dead end, as touches a replay can play from the level's first frame.
  for (size_t r = 0; r < result.deadEnds.size(); ++r) {
    std::vector<uint8_t> touches;
    for (uint32_t v = entry[r]; v != 0 && a.pred[v] != kNone; v = a.pred[v])
      touches.push_back(a.predTouch[v]);
    std::reverse(touches.begin(), touches.end());
    bool down = false;
    for (size_t f = 0; f < touches.size(); ++f) {
      if (static_cast<bool>(touches[f]) == down) continue;
      down = touches[f];
      TouchEvent t;
      t.frame = result.thawFrame + 1 + static_cast<long>(f);
      t.down = down;
      if (down) t.at = hooks.pressAt;
      result.deadEnds[r].route.push_back(t);
    }
  }
  std::sort(
      result.deadEnds.begin(), result.deadEnds.end(),
      [](const ReachDeadEnd& x, const ReachDeadEnd& y) { return x.firstFrame < y.firstFrame; });
  result.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  return result;
}

namespace {
std::string field(const std::optional<long>& v) {
  return v ? std::to_string(*v) : "none";
}
}  // namespace

std::string reachReport(const ReachResult& r, bool jumpsBudget, double limit) {
  std::ostringstream o;
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s: %ld states in %.1f s on %d threads; %s\n", r.room.c_str(),
                r.states, r.seconds, r.threads,
                r.complete ? "every reachable state searched" : ("stopped at " + r.why).c_str());
  o << buf;
  auto ticks = [&](long frames) { return std::to_string(*r.ticks(frames)) + " ticks"; };
  // One goal: its minimum, or the bound the search proved and the best route it met.
  auto goal = [&](const char* name, const std::optional<long>& best, const ReachBound& b,
                  bool inFrames) {
    auto say = [&](long v) {
      return inFrames ? std::to_string(v) + " frames (" + ticks(v) + ")"
                      : std::to_string(v) + " jumps";
    };
    o << "  " << name << ": ";
    if (b.proven)
      o << (best ? say(*best) + ", proven" : "never, proven");
    else
      o << "at least " << say(b.atLeast)
        << (best ? "; a route found takes " + say(*best) : "; no route found");
    o << "\n";
  };
  goal("fastest finish", r.fastest, r.fastestBound, true);
  goal("fastest finish with every gem", r.fastestGems, r.fastestGemsBound, true);
  goal("fewest jumps to finish", r.fewest, r.fewestBound, false);
  goal("fewest jumps to finish with every gem", r.fewestGems, r.fewestGemsBound, false);
  for (size_t g = 0; g < r.gemReachable.size(); ++g) {
    o << "  gem " << g + 1;
    if (g < r.gemAt.size()) o << " at " << r.gemAt[g].first << "," << r.gemAt[g].second;
    o << (r.gemReachable[g] ? ": can be taken\n"
          : r.complete      ? ": can never be taken\n"
                            : ": not taken in the states searched\n");
  }
  for (size_t d = 0; d < r.deadEnds.size(); ++d) {
    const ReachDeadEnd& e = r.deadEnds[d];
    std::snprintf(buf, sizeof buf,
                  "  dead end %zu: %ld states, the hero within x %.0f..%.0f, y %.0f..%.0f, "
                  "first in %ld frames after the thaw; touches that lead in:",
                  d + 1, e.states, e.left, e.right, e.top, e.bottom, e.firstFrame);
    o << buf;
    for (const TouchEvent& t : e.route) o << ' ' << (t.down ? "down " : "up ") << t.frame;
    o << "\n";
  }
  // A gem counts as unreachable only when every state was searched.
  long unreachable = 0;
  if (r.complete)
    for (bool g : r.gemReachable) unreachable += g ? 0 : 1;
  const std::optional<long> min = jumpsBudget ? r.fewest : r.ticks(r.fastest);
  const std::optional<long> minGems = jumpsBudget ? r.fewestGems : r.ticks(r.fastestGems);
  const bool exact = jumpsBudget ? r.fewestBound.proven && r.fewestGemsBound.proven
                                 : r.fastestBound.proven && r.fastestGemsBound.proven;
  o << r.room << " budget=" << (jumpsBudget ? "jumps" : "time")
    << " limit=" << static_cast<long>(limit) << " min=" << field(min)
    << " min-gems=" << field(minGems) << " dead-ends=" << r.deadEnds.size()
    << " unreachable-gems=" << unreachable << " exact=" << (exact ? "yes" : "no") << "\n";
  return o.str();
}

std::optional<ReachSummary> parseReachSummary(const std::string& line) {
  std::istringstream in(line);
  ReachSummary s;
  if (!(in >> s.room)) return std::nullopt;
  std::string word;
  int seen = 0;
  auto number = [](const std::string& v, std::optional<long>& out) {
    if (v == "none") {
      out.reset();
      return true;
    }
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    if (end == v.c_str() || *end) return false;
    out = n;
    return true;
  };
  while (in >> word) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos) return std::nullopt;
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    std::optional<long> n;
    if (key == "budget") {
      s.budget = value;
    } else if (key == "exact") {
      if (value != "yes" && value != "no") return std::nullopt;
      s.exact = value == "yes";
    } else if (!number(value, n)) {
      return std::nullopt;
    } else if (key == "limit" && n) {
      s.limit = *n;
    } else if (key == "min") {
      s.min = n;
    } else if (key == "min-gems") {
      s.minGems = n;
    } else if (key == "dead-ends" && n) {
      s.deadEnds = *n;
    } else if (key == "unreachable-gems" && n) {
      s.unreachableGems = *n;
    } else {
      return std::nullopt;
    }
    ++seen;
  }
  if (seen != 7 || (s.budget != "jumps" && s.budget != "time")) return std::nullopt;
  return s;
}

}  // namespace tools
