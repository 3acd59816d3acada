#pragma once
// How far the hero still has to go: distances over the room's open cells to a target
// (a gem, the exit, a waypoint), around walls rather than through them. Climbing costs
// more than running or falling, since only jumps lift the hero.
#include <utility>
#include <vector>

#include "tools/solver.h"

namespace tools {

class RouteField {
 public:
  static constexpr double kCell = 16;
  static constexpr double kUnreachable = 1e7;

  // `blocked` adds places the route must not pass (the gems, for the no-gem goal).
  RouteField(const RoomMap& map, std::pair<double, double> target,
             const std::vector<engine::Box>& blocked = {});
  // The distance from a hero at (x, y) to the target; kUnreachable where no open cell
  // leads there.
  double at(double x, double y) const;

 private:
  int cols_ = 0, rows_ = 0;
  std::vector<double> dist_;
};

}  // namespace tools
