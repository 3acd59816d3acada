#include "tools/reach.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

#include <unistd.h>

#include "engine/assets.h"

namespace tools {

namespace {

constexpr uint32_t kNone = 0xFFFFFFFFu;

enum NodeKind : uint8_t { kOpen = 0, kExit = 1, kDeath = 2 };

struct Node {
  uint32_t child[2] = {kNone, kNone};  // touch up, touch down
  uint8_t jumps[2] = {0, 0};           // jumps the game counted in that frame
  uint8_t kind = kOpen;
  bool expanded = false;
  uint32_t gemsLeft = 0;
  float x = 0, y = 0;
};

// Nodes in chunks that never move, so that threads can add nodes while others read.
class NodeStore {
 public:
  explicit NodeStore(long capacity) : chunks_(static_cast<size_t>(capacity / kChunk + 2)) {}
  // A new node's id, or kNone when the store is full.
  uint32_t add() {
    const uint64_t id = next_.fetch_add(1);
    if (id / kChunk >= chunks_.size()) return kNone;
    auto& chunk = chunks_[id / kChunk];
    if (!chunk.load(std::memory_order_acquire)) {
      std::lock_guard<std::mutex> lock(grow_);
      if (!chunk.load(std::memory_order_relaxed)) chunk.store(new Node[kChunk], std::memory_order_release);
    }
    return static_cast<uint32_t>(id);
  }
  Node& operator[](uint32_t id) { return chunks_[id / kChunk].load(std::memory_order_acquire)[id % kChunk]; }
  uint32_t size() const {
    return static_cast<uint32_t>(std::min<uint64_t>(next_.load(), (chunks_.size()) * kChunk));
  }
  ~NodeStore() {
    for (auto& c : chunks_) delete[] c.load();
  }

 private:
  static constexpr uint64_t kChunk = 1 << 16;
  std::vector<std::atomic<Node*>> chunks_;
  std::atomic<uint64_t> next_{0};
  std::mutex grow_;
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

// States already found, in shards so that threads seldom wait for each other.
class Seen {
 public:
  // The node of a key, and whether it was made now.
  std::pair<uint32_t, bool> find(const Key& k, NodeStore& store) {
    Shard& s = shards_[(k.b >> 7) % kShards];
    std::lock_guard<std::mutex> lock(s.m);
    auto [it, fresh] = s.map.try_emplace(k, kNone);
    if (fresh) it->second = store.add();
    return {it->second, fresh};
  }

 private:
  static constexpr size_t kShards = 128;
  struct Shard {
    std::mutex m;
    std::unordered_map<Key, uint32_t, KeyHash> map;
  };
  Shard shards_[kShards];
};

struct Work {
  uint32_t id;
  double jumps;
  engine::Snapshot snapshot;
};

struct Shared {
  const ReachHooks& hooks;
  engine::Assets& assets;
  NodeStore store;
  Seen seen;
  std::atomic<bool> full{false};
  std::vector<uint64_t> gems;  // the room's gems at the thaw, by id
  uint32_t gemMask(const ReachProbe& p) const {
    uint32_t mask = 0;
    for (int i = 0; i < p.gemCount; ++i) {
      auto it = std::find(gems.begin(), gems.end(), p.gemIds[i]);
      if (it != gems.end()) mask |= 1u << (it - gems.begin());
    }
    return mask;
  }
  // The states of this frame, and those found for the next, per thread.
  std::vector<Work> layer;
  std::atomic<size_t> taken{0};
  Shared(const ReachHooks& h, engine::Assets& a, long cap) : hooks(h), assets(a), store(cap) {}
};

// One thread's game, restored from the states of each frame it takes.
class Explorer {
 public:
  Explorer(Shared& sh, const engine::Snapshot& start, const std::string& dataDir)
      : sh_(sh), game_(backend_.get(), sh.assets.sprites, sh.assets.rooms) {
    backend_.graphics.keep = false;
    game_.drawEnabled = false;
    game_.dataDir = dataDir;
    game_.restore(start);
  }
  ~Explorer() {
    if (engine::Game::currentOrNull() == &game_) engine::Game::setCurrent(nullptr);
  }
  // Expands the states of the current frame it takes; the new open ones go to `next`.
  void expandLayer(std::vector<Work>& next) {
    for (;;) {
      const size_t k = sh_.taken.fetch_add(1);
      if (k >= sh_.layer.size() || sh_.full) return;
      Work& w = sh_.layer[k];
      for (int touch = 0; touch < 2; ++touch) {
        game_.restore(w.snapshot);
        double jumps = 0;
        const auto [id, open] = play(w.id, touch, w.jumps, jumps);
        if (open) next.push_back({id, jumps, game_.snapshot()});
      }
      Node& n = sh_.store[w.id];
      n.expanded = n.child[0] != kNone && n.child[1] != kNone;
      w.snapshot = engine::Snapshot();
    }
  }

 private:
  // Plays one frame with the touch down or up and files the state it leads to: its node,
  // and whether it is new and still open.
  std::pair<uint32_t, bool> play(uint32_t from, int touch, double jumpsBefore, double& jumpsAfter) {
    if (touch)
      backend_.input.press(sh_.hooks.pressAt.first, sh_.hooks.pressAt.second);
    else
      backend_.input.release();
    game_.frame();
    const ReachProbe p = sh_.hooks.probe(game_);
    const uint32_t gemsLeft = sh_.gemMask(p);
    jumpsAfter = p.jumps;
    bytes_.clear();
    uint8_t kind = kOpen;
    if (p.dead) {
      kind = kDeath;
      bytes_ = "death";
    } else if (p.finished) {
      kind = kExit;
      bytes_ = "exit";
      bytes_.append(reinterpret_cast<const char*>(&gemsLeft), sizeof gemsLeft);
    } else {
      sh_.hooks.key(game_, bytes_);
    }
    auto [id, fresh] = sh_.seen.find(hashKey(bytes_), sh_.store);
    Node& parent = sh_.store[from];
    parent.child[touch] = id;
    parent.jumps[touch] = static_cast<uint8_t>(std::clamp(jumpsBefore - p.jumps, 0.0, 255.0));
    if (id == kNone) {
      sh_.full = true;
      return {id, false};
    }
    if (fresh) {
      Node& n = sh_.store[id];
      n.kind = kind;
      n.gemsLeft = gemsLeft;
      n.x = static_cast<float>(p.heroX);
      n.y = static_cast<float>(p.heroY);
    }
    return {id, fresh && kind == kOpen};
  }

  Shared& sh_;
  engine::headless::Backend backend_;
  engine::Game game_;
  std::string bytes_;
};

struct Analysis {
  std::vector<uint32_t> depth, pred;
  std::vector<uint8_t> predTouch;
};

// Fewest frames from the start to every node, with the way back.
Analysis framesFromStart(NodeStore& store, uint32_t n) {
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
    const Node& node = store[u];
    for (int t = 0; t < 2; ++t) {
      const uint32_t v = node.child[t];
      if (v == kNone || v >= n || a.depth[v] != kNone) continue;
      a.depth[v] = a.depth[u] + 1;
      a.pred[v] = u;
      a.predTouch[v] = static_cast<uint8_t>(t);
      queue.push_back(v);
    }
  }
  return a;
}

// Fewest jumps from the start to every node (a jump costs 1, a frame nothing).
std::vector<uint32_t> jumpsFromStart(NodeStore& store, uint32_t n) {
  std::vector<uint32_t> cost(n, kNone);
  std::deque<uint32_t> dq;
  cost[0] = 0;
  dq.push_back(0);
  while (!dq.empty()) {
    const uint32_t u = dq.front();
    dq.pop_front();
    const Node& node = store[u];
    for (int t = 0; t < 2; ++t) {
      const uint32_t v = node.child[t];
      if (v == kNone || v >= n) continue;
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

std::optional<long> ReachResult::ticks(std::optional<long> frames) const {
  if (!frames) return std::nullopt;
  if (*frames < firstTick) return 0;
  return 1 + (*frames - firstTick) / tickFrames;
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
  const std::string scratch =
      (std::filesystem::temp_directory_path() / ("tarnel-reach-" + std::to_string(::getpid()))).string();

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
    result.exact = false;
    result.why = first.dead || first.finished ? "the level ended before the search began"
                                              : "the level never thawed";
    return result;
  }
  if (hooks.firstTickIn) result.firstTick = hooks.firstTickIn(game);
  const int threads =
      limits.threads > 0 ? limits.threads
                         : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  result.threads = threads;
  auto shared = std::make_unique<Shared>(hooks, assets, limits.maxStates);
  Shared& sh = *shared;
  sh.gems.assign(first.gemIds.begin(), first.gemIds.begin() + std::min(first.gemCount, 32));
  result.gems = static_cast<int>(sh.gems.size());
  result.gemReachable.assign(sh.gems.size(), false);
  if (hooks.gemPlaces) result.gemAt = hooks.gemPlaces(game);
  {
    std::string bytes;
    hooks.key(game, bytes);
    const uint32_t id = sh.seen.find(hashKey(bytes), sh.store).first;
    Node& n = sh.store[id];
    n.gemsLeft = sh.gemMask(first);
    n.x = static_cast<float>(first.heroX);
    n.y = static_cast<float>(first.heroY);
    sh.layer.push_back({id, first.jumps, game.snapshot()});
  }
  const engine::Snapshot start = game.snapshot();
  // Frame by frame: every state of a frame is expanded before any of the next, so what
  // the search finds first is the fastest, and a search cut short has looked at every
  // frame up to where it stopped.
  std::vector<std::unique_ptr<Explorer>> explorers;
  for (int i = 0; i < threads; ++i) {
    const std::string dir = scratch + "/" + std::to_string(i);
    std::filesystem::create_directories(dir);
    explorers.push_back(std::make_unique<Explorer>(sh, start, dir));
  }
  std::vector<std::vector<Work>> found(static_cast<size_t>(threads));
  while (!sh.layer.empty() && !sh.full) {
    sh.taken = 0;
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
      pool.emplace_back([&, i] { explorers[i]->expandLayer(found[i]); });
    for (auto& t : pool) t.join();
    sh.layer.clear();
    for (auto& f : found) {
      for (Work& w : f) sh.layer.push_back(std::move(w));
      f.clear();
    }
    ++result.frames;
  }
  sh.layer.clear();
  explorers.clear();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  if (engine::Game::currentOrNull() == &game) engine::Game::setCurrent(nullptr);

  NodeStore& store = sh.store;
  const uint32_t n = store.size();
  result.states = n;
  if (sh.full) {
    result.exact = false;
    result.why = "more than " + std::to_string(limits.maxStates) + " states";
  }

  // Which gems some state has taken.
  for (uint32_t i = 0; i < n; ++i)
    for (int g = 0; g < result.gems; ++g)
      if (!(store[i].gemsLeft >> g & 1)) result.gemReachable[g] = true;

  const Analysis a = framesFromStart(store, n);
  const std::vector<uint32_t> jumps = jumpsFromStart(store, n);
  for (uint32_t i = 0; i < n; ++i) {
    const Node& node = store[i];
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

  // Dead ends: open states from which no exit and no death can be reached. A state the
  // search did not expand (it stopped early) counts as one that might.
  std::vector<uint32_t> offset(n + 1, 0), from;
  for (uint32_t i = 0; i < n; ++i)
    for (uint32_t c : store[i].child)
      if (c != kNone && c < n) ++offset[c + 1];
  for (uint32_t i = 0; i < n; ++i) offset[i + 1] += offset[i];
  from.resize(offset[n]);
  {
    std::vector<uint32_t> fill(offset.begin(), offset.end() - 1);
    for (uint32_t i = 0; i < n; ++i)
      for (uint32_t c : store[i].child)
        if (c != kNone && c < n) from[fill[c]++] = i;
  }
  std::vector<char> escapes(n, 0);
  std::vector<uint32_t> queue;
  for (uint32_t i = 0; i < n; ++i) {
    const Node& node = store[i];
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
    for (uint32_t c : store[i].child)
      if (c != kNone && c < n && !escapes[c]) parent[findRoot(parent, i)] = findRoot(parent, c);
  }
  std::unordered_map<uint32_t, size_t> regionOf;
  std::vector<uint32_t> entry;  // each dead end's state nearest the start
  for (uint32_t i = 0; i < n; ++i) {
    if (escapes[i]) continue;
    const uint32_t root = findRoot(parent, i);
    auto [it, fresh] = regionOf.try_emplace(root, result.deadEnds.size());
    const Node& node = store[i];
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
    for (uint32_t v = entry[r]; v != 0 && a.pred[v] != kNone; v = a.pred[v]) touches.push_back(a.predTouch[v]);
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
  std::sort(result.deadEnds.begin(), result.deadEnds.end(),
            [](const ReachDeadEnd& x, const ReachDeadEnd& y) { return x.firstFrame < y.firstFrame; });
  result.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  return result;
}

namespace {
std::string field(const std::optional<long>& v) { return v ? std::to_string(*v) : "none"; }
}  // namespace

std::string reachReport(const ReachResult& r, bool jumpsBudget, double limit) {
  std::ostringstream o;
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s: %ld states, %ld frames deep, in %.1f s on %d threads%s%s\n",
                r.room.c_str(), r.states, r.frames, r.seconds, r.threads,
                r.exact ? "" : "; stopped at ", r.why.c_str());
  o << buf;
  auto goal = [&](const char* name, std::optional<long> frames, std::optional<long> jumps) {
    o << "  " << name << ": ";
    if (!frames) {
      o << "never reached\n";
      return;
    }
    o << "fastest " << *frames << " frames (" << *r.ticks(frames) << " ticks), fewest jumps "
      << *jumps << "\n";
  };
  goal("finish", r.fastest, r.fewest);
  goal("finish with every gem", r.fastestGems, r.fewestGems);
  for (size_t g = 0; g < r.gemReachable.size(); ++g) {
    o << "  gem " << g + 1;
    if (g < r.gemAt.size()) o << " at " << r.gemAt[g].first << "," << r.gemAt[g].second;
    o << (r.gemReachable[g] ? ": can be taken\n"
          : r.exact         ? ": can never be taken\n"
                            : ": not taken in the frames searched\n");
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
  if (r.exact)
    for (bool g : r.gemReachable) unreachable += g ? 0 : 1;
  const std::optional<long> min = jumpsBudget ? r.fewest : r.ticks(r.fastest);
  const std::optional<long> minGems = jumpsBudget ? r.fewestGems : r.ticks(r.fastestGems);
  o << r.room << " budget=" << (jumpsBudget ? "jumps" : "time") << " limit=" << static_cast<long>(limit)
    << " min=" << field(min) << " min-gems=" << field(minGems) << " dead-ends=" << r.deadEnds.size()
    << " unreachable-gems=" << unreachable << " exact=" << (r.exact ? "yes" : "no") << "\n";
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
