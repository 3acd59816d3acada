/*
 * Turns one seed into a repeatable stream of numbers: reseeding fills the four state words, and
 * real and whole draws both advance them through next().
 */
#include "engine/util.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

uint64_t Random::next() {
  // The result and t both need s_[1] before the mixing changes it.
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::real(double n) {
  // 53 random bits give a uniform double in [0, 1).
  return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0) * n;
}

int Random::range(int n) {
  // Returns before drawing, so the sequence does not advance.
  if (n <= 0) return 0;
  return static_cast<int>(next() % static_cast<uint64_t>(n + 1));
}

}  // namespace engine
