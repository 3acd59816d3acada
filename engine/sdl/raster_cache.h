#pragma once
// Rasterised art, kept in main memory across room starts and made ahead of need by
// worker threads, so that no frame waits for an SVG to become pixels. Video memory is
// something else: the renderer's textures may be freed at any room start, and are
// uploaded again from here, which costs a copy instead of a rasterisation.
#include <SDL_surface.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace engine {
struct Sprite;
}

namespace engine::sdl {

class RasterCache {
 public:
  // One frame of one sprite at one size in pixels.
  struct Key {
    const Sprite* sprite = nullptr;
    int frame = 0, w = 0, h = 0;
    auto operator<=>(const Key&) const = default;
  };
  using Raster = std::shared_ptr<SDL_Surface>;

  // `budget` bytes of pixels at most; `workers` background threads (0: everything is
  // made on the caller's thread, when it asks).
  RasterCache(size_t budget, int workers);
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;

  // Queues frames to be made in the background, behind what is already queued. A
  // request replaces an older batch's requests still waiting: what the game wants now
  // comes before what it wanted at the last room start.
  void prefetch(const std::vector<Key>& keys);

  // The frame, made now on this thread when `wait` is set or nobody has started it and
  // it is small; otherwise null while a worker makes it (it is put at the head of the
  // queue). An empty Raster with `failed` set means the art cannot be drawn.
  Raster get(const Key& key, bool wait, bool* failed = nullptr);

  // Whether the frame is ready, without asking for it.
  bool ready(const Key& key) const;
  // Waits until nothing is queued or being made (tests, benchmarks, screenshots).
  void drain();

  size_t bytes() const;
  size_t budget() const { return budget_; }
  // Frames made so far, on any thread; frames that turned out identical to one already
  // kept and now share its pixels.
  uint64_t made() const;
  uint64_t shared() const;

 private:
  enum class State { Queued, Working, Ready, Failed };
  struct Entry {
    State state = State::Queued;
    Raster raster;
    uint64_t used = 0;        // tick of the last get or prefetch
    uint64_t generation = 0;  // the prefetch batch that last asked for it
  };

  void work();
  // Makes one frame and the hash of its pixels (no lock held).
  Raster make(const Key& key, uint64_t& hash);
  // Stores a made frame, sharing identical pixels and evicting the least recently used
  // within the budget; the lock is held.
  void store(const Key& key, Raster raster, uint64_t hash, bool demanded);
  const std::string& text(const Sprite* s);  // the lock is held

  size_t budget_;
  mutable std::mutex m_;
  std::condition_variable wake_, done_;
  std::map<Key, Entry> entries_;
  std::deque<Key> queue_;
  std::map<const Sprite*, std::shared_ptr<const std::string>> texts_;
  // Kept pixels by content, so that identical frames (a held pose, an empty frame) are
  // kept once; the count is how many entries share them.
  std::multimap<uint64_t, SDL_Surface*> byContent_;
  // Pixels alive, shared ones once; a raster's last holder may let go on any thread.
  std::atomic<size_t> bytes_ = 0;
  uint64_t tick_ = 0, generation_ = 0, made_ = 0, shared_ = 0;
  int busy_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine::sdl
