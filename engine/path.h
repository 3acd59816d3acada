#pragma once
// Motion paths: a polyline that instances follow at a speed in pixels per frame.
#include <string>
#include <vector>

namespace engine {

struct Point {
  double x = 0, y = 0;
};

enum class PathEnd { Stop, Restart, Continue, Reverse };

class Path {
 public:
  Path() = default;
  Path(std::string name, std::vector<Point> points, bool closed = false);
  const std::string& name() const { return name_; }
  double length() const { return length_; }
  bool closed() const { return closed_; }
  const std::vector<Point>& points() const { return points_; }
  // The point at position t in [0, 1] along the path's length.
  Point at(double t) const;

 private:
  std::string name_;
  std::vector<Point> points_;
  std::vector<double> cumulative_;
  bool closed_ = false;
  double length_ = 0;
};

}  // namespace engine
