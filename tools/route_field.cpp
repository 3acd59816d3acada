#include "tools/route_field.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace tools {

namespace {

// What one cell of travel costs, by direction: a climb three times a run or a fall.
constexpr double kRun = 1, kFall = 1, kClimb = 3;

bool overlapsAny(const engine::Box& b, const std::vector<engine::Box>& boxes) {
  for (const engine::Box& o : boxes)
    if (b.overlaps(o)) return true;
  return false;
}

}  // namespace

RouteField::RouteField(const RoomMap& map, std::pair<double, double> target,
                       const std::vector<engine::Box>& blocked) {
  cols_ = std::max(1, static_cast<int>(std::ceil(map.width / kCell)));
  rows_ = std::max(1, static_cast<int>(std::ceil(map.height / kCell)));
  const size_t n = static_cast<size_t>(cols_) * rows_;
  // A cell is open when a hero a little smaller than the real one fits at its centre:
  // the field is a guide, and a slightly generous one loses no route.
  const double hw = std::max(1.0, map.heroHalfWidth - 4),
               hh = std::max(1.0, map.heroHalfHeight - 8);
  std::vector<engine::Box> closed = map.solids;
  closed.insert(closed.end(), map.hazards.begin(), map.hazards.end());
  closed.insert(closed.end(), blocked.begin(), blocked.end());
  // Bucket the boxes by column band so that the open test stays cheap in big rooms.
  std::vector<std::vector<engine::Box>> bands(cols_);
  for (const engine::Box& b : closed) {
    const int c0 = std::clamp(static_cast<int>((b.left - hw) / kCell), 0, cols_ - 1);
    const int c1 = std::clamp(static_cast<int>((b.right + hw) / kCell), 0, cols_ - 1);
    for (int c = c0; c <= c1; ++c) bands[c].push_back(b);
  }
  std::vector<char> open(n, 0);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) {
      const double cx = (c + 0.5) * kCell, cy = (r + 0.5) * kCell;
      open[static_cast<size_t>(r) * cols_ + c] =
          !overlapsAny({cx - hw, cy - hh, cx + hw, cy + hh}, bands[c]);
    }

  dist_.assign(n, kUnreachable);
  using Item = std::pair<double, size_t>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
  // The target's own cell may be too tight for the test above (a gem in a corner):
  // every open cell near it starts at its straight distance.
  const int tc = static_cast<int>(target.first / kCell),
            tr = static_cast<int>(target.second / kCell);
  for (int radius = 1; queue.empty() && radius <= 6; ++radius)
    for (int r = tr - radius; r <= tr + radius; ++r)
      for (int c = tc - radius; c <= tc + radius; ++c) {
        if (r < 0 || c < 0 || r >= rows_ || c >= cols_) continue;
        const size_t i = static_cast<size_t>(r) * cols_ + c;
        if (!open[i]) continue;
        const double d =
            std::hypot((c + 0.5) * kCell - target.first, (r + 0.5) * kCell - target.second);
        if (d < dist_[i]) {
          dist_[i] = d;
          queue.push({d, i});
        }
      }
  // Backwards from the target: a cell's distance is what the way from it costs.
  while (!queue.empty()) {
    const auto [d, i] = queue.top();
    queue.pop();
    if (d > dist_[i]) continue;
    const int r = static_cast<int>(i / cols_), c = static_cast<int>(i % cols_);
    struct Step {
      int dr, dc;
      double cost;  // of moving from the neighbour into this cell
    };
    // The neighbour below climbs into this cell; the one above falls into it.
    for (const Step s :
         {Step{0, -1, kRun}, Step{0, 1, kRun}, Step{1, 0, kClimb}, Step{-1, 0, kFall}}) {
      const int nr = r + s.dr, nc = c + s.dc;
      if (nr < 0 || nc < 0 || nr >= rows_ || nc >= cols_) continue;
      const size_t j = static_cast<size_t>(nr) * cols_ + nc;
      if (!open[j]) continue;
      const double nd = d + s.cost * kCell;
      if (nd < dist_[j]) {
        dist_[j] = nd;
        queue.push({nd, j});
      }
    }
  }
}

double RouteField::at(double x, double y) const {
  auto cell = [&](int r, int c) {
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return kUnreachable;
    return dist_[static_cast<size_t>(r) * cols_ + c];
  };
  // Between four open cell centres the distance is blended, so that every pixel of
  // progress shows.
  const double fx = x / kCell - 0.5, fy = y / kCell - 0.5;
  const int c0 = static_cast<int>(std::floor(fx)), r0 = static_cast<int>(std::floor(fy));
  const double a = cell(r0, c0), b = cell(r0, c0 + 1), c = cell(r0 + 1, c0),
               d = cell(r0 + 1, c0 + 1);
  if (std::max({a, b, c, d}) < kUnreachable) {
    const double tx = fx - c0, ty = fy - r0;
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
  }
  // Next to a wall some of them are closed: the nearest open cells stand in, with the way
  // to them added.
  const int cc0 = static_cast<int>(std::floor(x / kCell)),
            rr0 = static_cast<int>(std::floor(y / kCell));
  double best = kUnreachable;
  for (int radius = 0; radius <= 2 && best >= kUnreachable; ++radius)
    for (int rr = rr0 - radius; rr <= rr0 + radius; ++rr)
      for (int cc = cc0 - radius; cc <= cc0 + radius; ++cc) {
        const double v = cell(rr, cc);
        if (v >= kUnreachable) continue;
        best = std::min(best, v + std::hypot((cc + 0.5) * kCell - x, (rr + 0.5) * kCell - y));
      }
  return best;
}

}  // namespace tools
