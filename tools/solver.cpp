#include "tools/solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "engine/assets.h"

namespace tools {

namespace {

struct Jump {
  long press, release;
  std::optional<std::pair<double, double>> at;
};

struct Candidate {
  std::vector<Jump> jumps;
  double score = -std::numeric_limits<double>::infinity();
  long endFrame = 0;  // frames played to evaluate it
  bool finished = false;
  long finishedAt = 0;
  Probe last;
};

double score(const Probe& p, Goal goal) {
  double best = std::numeric_limits<double>::infinity();
  auto dist = [&](const std::pair<double, double>& t) {
    return std::hypot(t.first - p.heroX, t.second - p.heroY);
  };
  if (goal == Goal::Gems && !p.gemsLeft.empty()) {
    for (const auto& g : p.gemsLeft) best = std::min(best, dist(g));
  } else {
    best = dist(p.exit);
  }
  const double gemsWorth = goal == Goal::Gems ? 100000.0 * p.gems : 0.0;
  return gemsWorth - best;
}

bool hopeless(const Probe& p, Goal goal) {
  if (p.dead) return true;
  if (goal == Goal::NoGems && p.gems > 0) return true;
  if (goal == Goal::Budget && p.overBudget) return true;
  return false;
}

}  // namespace

SolveResult solve(const std::string& room, Goal goal, const SolverHooks& hooks,
                  const SolverLimits& limits) {
  SolveResult result;
  engine::Assets assets;
  assets.load(TARNEL_ASSETS_DIR);

  // Plays `jumps` until `until` (or the finish), and reports the last probe.
  auto run = [&](Candidate& c, long until) {
    ++result.simulations;
    engine::headless::Backend backend;
    backend.graphics.keep = false;
    engine::Game game(backend.get(), assets.sprites, assets.rooms);
    game.drawEnabled = false;
    hooks.replay.enter(game, room);
    size_t next = 0;
    bool down = false;
    c.finished = false;
    for (long frame = 1; frame <= until; ++frame) {
      if (next < c.jumps.size()) {
        if (!down && frame == c.jumps[next].press) {
          const auto at = c.jumps[next].at.value_or(hooks.pressAt);
          backend.input.press(at.first, at.second);
          down = true;
        } else if (down && frame == c.jumps[next].release) {
          backend.input.release();
          down = false;
          ++next;
        }
      }
      game.frame();
      c.last = hooks.probe(game);
      c.endFrame = frame;
      if (hopeless(c.last, goal)) {
        c.score = -std::numeric_limits<double>::infinity();
        return;
      }
      // A finish that misses the goal (an exit reached with a gem left) ends the
      // attempt as surely as a death.
      if (c.last.finished && goal == Goal::Gems && c.last.gems < 3) {
        c.score = -std::numeric_limits<double>::infinity();
        return;
      }
      if (c.last.finished) {
        c.finished = true;
        c.finishedAt = frame;
        c.score = std::numeric_limits<double>::infinity();
        return;
      }
    }
    c.score = score(c.last, goal);
  };

  const std::vector<long> holds = {1, 4, 8, 13, 18, 24, 32};
  Candidate root;
  if (hooks.opening) {
    const std::vector<TouchEvent> opening = hooks.opening(room);
    for (size_t i = 0; i + 1 < opening.size(); i += 2)
      root.jumps.push_back({opening[i].frame, opening[i + 1].frame, opening[i].at});
  }
  run(root, root.jumps.empty() ? 90 : root.jumps.back().release + 60);
  std::vector<Candidate> beam{root};
  if (root.finished) {
    beam = {root};
  }
  std::optional<Candidate> best;
  for (int depth = 0; depth <= limits.maxJumps && !best; ++depth) {
    std::vector<Candidate> children;
    for (const Candidate& parent : beam) {
      if (parent.finished) {
        best = parent;
        break;
      }
      const long from = parent.jumps.empty() ? 1 : parent.jumps.back().release + 1;
      // Also: no more jumps, just run on.
      Candidate coast = parent;
      run(coast, std::min(limits.maxFrames, from + 150));
      children.push_back(coast);
      for (long p = from; p < from + limits.window; p += 2) {
        for (long h : holds) {
          Candidate c = parent;
          c.jumps.push_back({p, p + h});
          run(c, std::min(limits.maxFrames, p + h + 40));
          if (c.score > -std::numeric_limits<double>::infinity()) children.push_back(c);
          if (result.simulations >= limits.maxSimulations) break;
        }
      }
      if (result.simulations >= limits.maxSimulations) break;
    }
    if (best) break;
    for (const Candidate& c : children)
      if (c.finished && (!best || c.finishedAt < best->finishedAt)) best = c;
    if (best || children.empty() || result.simulations >= limits.maxSimulations) break;
    std::sort(children.begin(), children.end(),
              [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    // Keep one candidate per place the hero reached, so the beam does not fill with
    // near-copies of one route.
    std::set<std::tuple<long, long, int>> seen;
    beam.clear();
    for (const Candidate& c : children) {
      const auto key = std::make_tuple(std::lround(c.last.heroX / 8), std::lround(c.last.heroY / 8),
                                       c.last.gems);
      if (!seen.insert(key).second) continue;
      beam.push_back(c);
      if (static_cast<int>(beam.size()) >= limits.beam) break;
    }
  }
  if (!best) {
    result.why = result.simulations >= limits.maxSimulations
                     ? "no route found within the simulation limit"
                     : "no route found within the jump limit";
    return result;
  }
  Replay& r = result.replay;
  r.room = room;
  r.frames = best->finishedAt + 30;  // a little past the finish, into the panel
  for (const Jump& j : best->jumps) {
    if (j.press > best->finishedAt) break;
    r.touches.push_back({j.press, true, j.at.value_or(hooks.pressAt)});
    r.touches.push_back({j.release, false, std::nullopt});
  }
  result.found = true;
  return result;
}

}  // namespace tools
