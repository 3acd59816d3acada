#include "tools/solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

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
  long after = 0;  // the next touch comes no earlier than this frame (after a coast)
  int passed = 0;  // waypoints passed
  Probe last;
};

double score(const Probe& p, Goal goal, const std::vector<std::pair<double, double>>& via,
             int passed) {
  double best = std::numeric_limits<double>::infinity();
  auto dist = [&](const std::pair<double, double>& t) {
    return std::hypot(t.first - p.heroX, t.second - p.heroY);
  };
  if (passed < static_cast<int>(via.size())) {
    best = dist(via[passed]);
  } else if (goal == Goal::Gems && !p.gemsLeft.empty()) {
    for (const auto& g : p.gemsLeft) best = std::min(best, dist(g));
  } else {
    best = dist(p.exit);
  }
  const double gemsWorth = goal == Goal::Gems ? 100000.0 * p.gems : 0.0;
  // On the way to the budget, a jump or a tick spent is worth 100 units of distance.
  const double thrift = goal == Goal::Budget ? 100.0 * p.budgetLeft : 0.0;
  return 1000000.0 * passed + gemsWorth + thrift - best;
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

  // A game played along a candidate's touches, frame by frame. The search plays each
  // parent's touches once and forks the process for every child, so a child plays only
  // the frames after its parent's last touch (the fork is the snapshot).
  struct Sim {
    engine::headless::Backend backend;
    std::unique_ptr<engine::Game> game;
    size_t next = 0;
    bool down = false;
    long frame = 0;
  };
  auto begin = [&](Sim& sim) {
    sim.backend.graphics.keep = false;
    sim.game = std::make_unique<engine::Game>(sim.backend.get(), assets.sprites, assets.rooms);
    sim.game->drawEnabled = false;
    hooks.replay.enter(*sim.game, room);
  };
  // Plays on to `until`; false as soon as the candidate is settled (hopeless or finished).
  auto advance = [&](Sim& sim, Candidate& c, long until) {
    while (sim.frame < until) {
      const long frame = ++sim.frame;
      if (sim.next < c.jumps.size()) {
        if (!sim.down && frame == c.jumps[sim.next].press) {
          const auto at = c.jumps[sim.next].at.value_or(hooks.pressAt);
          sim.backend.input.press(at.first, at.second);
          sim.down = true;
        } else if (sim.down && frame == c.jumps[sim.next].release) {
          sim.backend.input.release();
          sim.down = false;
          ++sim.next;
        }
      }
      sim.game->frame();
      c.last = hooks.probe(*sim.game);
      c.endFrame = frame;
      if (c.passed < static_cast<int>(limits.via.size()) && c.last.heroAlive &&
          std::hypot(limits.via[c.passed].first - c.last.heroX,
                     limits.via[c.passed].second - c.last.heroY) < 24)
        ++c.passed;
      // A finish that misses the goal (an exit reached with a gem left) ends the
      // attempt as surely as a death.
      if (hopeless(c.last, goal) || (c.last.finished && goal == Goal::Gems && c.last.gems < 3)) {
        c.score = -std::numeric_limits<double>::infinity();
        return false;
      }
      if (c.last.finished) {
        c.finished = true;
        c.finishedAt = frame;
        c.score = std::numeric_limits<double>::infinity();
        return false;
      }
    }
    c.score = score(c.last, goal, limits.via, c.passed);
    return true;
  };
  auto run = [&](Candidate& c, long until) {
    ++result.simulations;
    Sim sim;
    begin(sim);
    c.finished = false;
    advance(sim, c, until);
  };

  // What a forked child sends back.
  struct Outcome {
    double score;
    bool finished;
    long finishedAt, endFrame;
    int gems, passed;
    double heroX, heroY;
  };
  const long jobs = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
  struct Pending {
    pid_t pid;
    int fd;
    Candidate c;
  };
  std::vector<Pending> pending;
  std::vector<Candidate> children;
  auto collect = [&](size_t keep) {
    while (pending.size() > keep) {
      Pending p = std::move(pending.front());
      pending.erase(pending.begin());
      Outcome o{};
      size_t got = 0;
      while (got < sizeof o) {
        const ssize_t n = ::read(p.fd, reinterpret_cast<char*>(&o) + got, sizeof o - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
      }
      ::close(p.fd);
      ::waitpid(p.pid, nullptr, 0);
      if (got != sizeof o) continue;
      p.c.score = o.score;
      p.c.finished = o.finished;
      p.c.finishedAt = o.finishedAt;
      p.c.endFrame = o.endFrame;
      p.c.last.gems = o.gems;
      p.c.passed = o.passed;
      p.c.last.heroX = o.heroX;
      p.c.last.heroY = o.heroY;
      if (p.c.score > -std::numeric_limits<double>::infinity()) children.push_back(std::move(p.c));
    }
  };
  // Plays `c` on from where `sim` stands, in a child process, to `until`.
  auto spawn = [&](Sim& sim, Candidate c, long until) {
    ++result.simulations;
    collect(static_cast<size_t>(jobs) - 1);
    int fds[2];
    if (::pipe(fds) != 0) return;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      Sim& own = sim;
      c.finished = false;
      advance(own, c, until);
      const Outcome o{c.score,      c.finished,   c.finishedAt, c.endFrame,
                      c.last.gems,  c.passed,     c.last.heroX, c.last.heroY};
      [[maybe_unused]] ssize_t n = ::write(fds[1], &o, sizeof o);
      ::_exit(0);
    }
    ::close(fds[1]);
    if (pid < 0) {
      ::close(fds[0]);
      return;
    }
    pending.push_back({pid, fds[0], std::move(c)});
  };

  // The long holds climb shafts: a chain of wall jumps needs the touch held throughout.
  const std::vector<long> holds = {1, 4, 8, 13, 18, 24, 32, 45, 60, 80};
  Candidate root;
  if (hooks.opening) {
    const std::vector<TouchEvent> opening = hooks.opening(room);
    for (size_t i = 0; i + 1 < opening.size(); i += 2)
      root.jumps.push_back({opening[i].frame, opening[i + 1].frame, opening[i].at});
  }
  run(root, root.jumps.empty() ? 90 : root.jumps.back().release + 60);
  std::vector<Candidate> beam{root};
  std::optional<Candidate> best;
  if (root.finished) best = root;
  for (int depth = 0; depth <= limits.maxJumps && !best; ++depth) {
    children.clear();
    for (const Candidate& parent : beam) {
      if (parent.finished) {
        best = parent;
        break;
      }
      const long from =
          std::max(parent.jumps.empty() ? 1 : parent.jumps.back().release + 1, parent.after);
      Sim sim;
      begin(sim);
      // The waypoints are counted again along the shared frames: a child that branches
      // off before a place the parent passed has not passed it.
      Candidate prefix = parent;
      prefix.passed = 0;
      if (!advance(sim, prefix, from - 1)) continue;
      // Also: no touch for a while, then the next one (a long run or fall between jumps).
      Candidate coast = parent;
      coast.passed = prefix.passed;
      coast.after = from + limits.window;
      spawn(sim, coast, std::min(limits.maxFrames, from + limits.window + 60));
      bool alive = true;
      for (long p = from; p < from + limits.window && alive; p += 2) {
        alive = advance(sim, prefix, p - 1);
        if (!alive) break;
        for (long h : holds) {
          Candidate c = parent;
          c.passed = prefix.passed;
          c.after = 0;
          c.jumps.push_back({p, p + h, std::nullopt});
          spawn(sim, c, std::min(limits.maxFrames, p + h + 40));
        }
        if (result.simulations >= limits.maxSimulations) break;
      }
      if (result.simulations >= limits.maxSimulations) break;
    }
    collect(0);
    if (best) break;
    for (const Candidate& c : children)
      if (c.finished && (!best || c.finishedAt < best->finishedAt)) best = c;
    if (best || children.empty() || result.simulations >= limits.maxSimulations) break;
    std::sort(children.begin(), children.end(),
              [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    // TARNEL_SOLVE_TRACE=1 shows how far the best candidate of each depth got.
    if (std::getenv("TARNEL_SOLVE_TRACE")) {
      const Candidate& c = children.front();
      std::fprintf(stderr, "depth %d: frame %ld at %.0f,%.0f, %d waypoints, %d gems, %zu kept of %zu\n",
                   depth, c.endFrame, c.last.heroX, c.last.heroY, c.passed, c.last.gems,
                   std::min(children.size(), static_cast<size_t>(limits.beam)), children.size());
      // ... and leaves its touches where a designer can play them.
      if (FILE* f = std::fopen("/tmp/tarnel-solve-best.txt", "w")) {
        for (const Jump& j : c.jumps) std::fprintf(f, "down %ld 640,560\nup %ld\n", j.press, j.release);
        std::fclose(f);
      }
    }
    // Keep one candidate per place the hero reached, so the beam does not fill with
    // near-copies of one route.
    std::set<std::tuple<long, long, int, long, int>> seen;
    beam.clear();
    for (const Candidate& c : children) {
      const auto key = std::make_tuple(std::lround(c.last.heroX / 8), std::lround(c.last.heroY / 8),
                                       c.last.gems, c.after > 0 ? 1L : 0L, c.passed);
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
