#pragma once
// Small numeric helpers every object of the game shares.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

// Logic frames per second. Every timer and budget counts these frames.
inline constexpr int kFrameRate = 30;

// Values closer than this count as equal, so that ten steps of 0.1 reach exactly 1.
inline constexpr double kTolerance = 1e-9;

inline bool approx(double a, double b) {
  return std::fabs(a - b) < kTolerance;
}
inline bool atLeast(double a, double b) {
  return a > b || approx(a, b);
}
inline bool atMost(double a, double b) {
  return a < b || approx(a, b);
}

// The number of whole one-pixel steps a speed walks out in one frame: its magnitude
// rounded half away from zero. The hero and every self-stepping device use this one rule.
inline int stepCount(double speed) {
  return static_cast<int>(std::round(std::fabs(speed)));
}

inline int sign(double v) {
  return (v > 0) - (v < 0);
}

// Division that gives 0 for a zero divisor.
inline double divide(double a, double b) {
  return b == 0 ? 0.0 : a / b;
}

inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();

inline double degToRad(double d) {
  return d * 3.14159265358979323846 / 180.0;
}

// A small, fast, seedable generator (xoshiro256**). The same seed gives the same
// sequence on every platform, which replays rely on.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t next();
  // Uniform real in [0, n).
  double real(double n);
  // Uniform whole number in [0, n].
  int range(int n);

 private:
  uint64_t s_[4];
};

// Colours are 0xRRGGBB as the drawing calls take them.
using Colour = uint32_t;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour rgb(int r, int g, int b) {
  return (static_cast<Colour>(r & 255) << 16) | (static_cast<Colour>(g & 255) << 8) |
         static_cast<Colour>(b & 255);
}

// A failure a developer caused (a broken map, a missing sprite): stops the game at
// load time with a message naming the file and the object.
class LoadError : public std::exception {
 public:
  explicit LoadError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace engine
