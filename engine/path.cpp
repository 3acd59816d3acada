/*
 * Turns a polyline into positions by distance: the constructor stores the running length at each
 * point, and at() searches those lengths and interpolates.
 */
#include "engine/path.h"

#include <algorithm>
#include <cmath>

namespace engine {

Path::Path(std::string name, std::vector<Point> points, bool closed)
    : name_(std::move(name)), points_(std::move(points)), closed_(closed) {
  // Repeating the first point makes the closing edge an ordinary segment.
  if (closed_ && !points_.empty()) points_.push_back(points_.front());
  cumulative_.assign(points_.size(), 0.0);
  for (size_t i = 1; i < points_.size(); ++i) {
    cumulative_[i] = cumulative_[i - 1] +
                     std::hypot(points_[i].x - points_[i - 1].x, points_[i].y - points_[i - 1].y);
  }
  length_ = cumulative_.empty() ? 0 : cumulative_.back();
}

Point Path::at(double t) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || length_ <= 0) return points_.front();
  t = std::clamp(t, 0.0, 1.0);
  const double d = t * length_;
  // Finds the first point beyond distance d. For running lengths 0, 10, 40 and t 0.5, d is 20, so
  // i is 2 and f is 10/30.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  size_t i = static_cast<size_t>(it - cumulative_.begin());
  // At t = 1 no point lies beyond d.
  if (i >= points_.size()) return points_.back();
  if (i == 0) return points_.front();
  const double seg = cumulative_[i] - cumulative_[i - 1];
  const double f = seg > 0 ? (d - cumulative_[i - 1]) / seg : 0;
  return {points_[i - 1].x + (points_[i].x - points_[i - 1].x) * f,
          points_[i - 1].y + (points_[i].y - points_[i - 1].y) * f};
}

}  // namespace engine
