// The raster cache: frames made in the background before they are drawn, identical
// frames kept once, and a budget that gives way to what is wanted now.
#include "engine/sdl/raster_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/sprite.h"

using engine::Sprite;
using engine::sdl::RasterCache;

namespace {

// A strip of `colours.size()` square frames, each filled with its colour.
Sprite strip(const std::string& name, const std::vector<std::string>& colours) {
  Sprite s;
  s.name = name;
  s.frames = static_cast<int>(colours.size());
  s.width = s.height = 10;
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" +
                    std::to_string(10 * colours.size()) + "' height='10'>\n";
  for (size_t k = 0; k < colours.size(); ++k)
    svg += "<!--f " + std::to_string(k) + "-->\n<rect x='" + std::to_string(10 * k) +
           "' width='10' height='10' fill='" + colours[k] + "'/>\n";
  svg += "</svg>\n";
  s.file =
      (std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()) + ".svg"))
          .string();
  std::ofstream(s.file) << svg;
  return s;
}

constexpr int kSide = 200;  // pixels: big enough that a worker makes it, not the caller
constexpr size_t kFrameBytes = size_t{kSide} * kSide * 4;

std::vector<RasterCache::Key> keys(const Sprite& s) {
  std::vector<RasterCache::Key> out;
  for (int k = 0; k < s.frames; ++k) out.push_back({&s, k, kSide, kSide});
  return out;
}

Uint32 middle(const RasterCache::Raster& r) {
  const Uint8* p = static_cast<const Uint8*>(r->pixels) + (r->h / 2) * r->pitch + (r->w / 2) * 4;
  Uint32 v;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace

TEST(RasterCache, FramesAskedForAheadAreMadeInTheBackgroundAndKept) {
  const Sprite s = strip("tstAhead", {"#ff0000", "#00ff00", "#0000ff"});
  RasterCache cache(64 * kFrameBytes, 2);
  // Not asked for ahead: the first draw does not wait, a worker makes it.
  EXPECT_EQ(cache.get({&s, 0, kSide, kSide}, false), nullptr);
  cache.prefetch(keys(s));
  cache.drain();
  for (const auto& key : keys(s)) EXPECT_TRUE(cache.ready(key)) << "frame " << key.frame;
  const auto green = cache.get({&s, 1, kSide, kSide}, false);
  ASSERT_NE(green, nullptr);
  const auto red = cache.get({&s, 0, kSide, kSide}, false);
  ASSERT_NE(red, nullptr);
  EXPECT_NE(middle(green), middle(red));
  EXPECT_EQ(cache.made(), 3u) << "each frame made once";
  std::filesystem::remove(s.file);
}

TEST(RasterCache, IdenticalFramesShareTheirPixels) {
  const Sprite s = strip("tstHeld", {"#ff0000", "#00ff00", "#00ff00", "#00ff00"});
  RasterCache cache(64 * kFrameBytes, 2);
  cache.prefetch(keys(s));
  cache.drain();
  const auto a = cache.get({&s, 1, kSide, kSide}, true);
  const auto b = cache.get({&s, 3, kSide, kSide}, true);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(cache.shared(), 2u);
  EXPECT_LE(cache.bytes(), 2 * kFrameBytes) << "the held pose is kept once";
  std::filesystem::remove(s.file);
}

TEST(RasterCache, TheBudgetHoldsAndWhatIsDrawnNowComesFirst) {
  const Sprite s = strip("tstBudget", {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff"});
  RasterCache cache(2 * kFrameBytes, 1);
  cache.prefetch(keys(s));
  cache.drain();
  EXPECT_LE(cache.bytes(), cache.budget());
  int ready = 0;
  for (const auto& key : keys(s)) ready += cache.ready(key);
  EXPECT_EQ(ready, 2) << "a batch does not push out its own earlier frames";
  // A frame wanted now is made even so, and the least recently drawn gives way.
  cache.get({&s, 0, kSide, kSide}, true);
  const auto last = cache.get({&s, 4, kSide, kSide}, true);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(cache.ready({&s, 0, kSide, kSide}));
  EXPECT_TRUE(cache.ready({&s, 4, kSide, kSide}));
  EXPECT_LE(cache.bytes(), cache.budget() + kFrameBytes) << "only the raster in hand may exceed it";
  std::filesystem::remove(s.file);
}

TEST(RasterCache, ArtThatCannotBeMadeSaysSo) {
  Sprite s;
  s.name = "tstMissing";
  s.file = "/nonexistent/tstMissing.svg";
  RasterCache cache(kFrameBytes, 1);
  bool failed = false;
  EXPECT_EQ(cache.get({&s, 0, kSide, kSide}, true, &failed), nullptr);
  EXPECT_TRUE(failed);
}
