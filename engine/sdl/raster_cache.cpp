/*
 * Rasterises single sprite frames from SVG, on worker threads or on the calling thread, and keeps
 * the results within a memory budget. prefetch() queues a batch for work(), while get() returns a
 * finished raster, makes it on the spot or moves it to the head of the queue. Both paths run
 * make() without the lock and then store() with it, which merges identical pixels and evicts old
 * entries. An entry goes from Queued to Working to Ready or Failed, and m_ guards the entries, the
 * queue and the texts.
 */
#include "engine/sdl/raster_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/sdl/svg.h"
#include "engine/sprite.h"

namespace engine::sdl {

namespace {

// A frame this small is quicker to make than to wait for: a tile, an icon, a gem.
constexpr int kInlinePixels = 160 * 160;

size_t sizeOf(const SDL_Surface* s) {
  return static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
}

// Only picks candidates: bytes after the last full group of eight are left out, so samePixels()
// has the final word.
uint64_t contentHash(const SDL_Surface* s) {
  uint64_t h =
      1469598103934665603ull ^ (static_cast<uint64_t>(s->w) << 32 | static_cast<uint32_t>(s->h));
  const size_t n = sizeOf(s) / 8;
  const uint64_t* p = static_cast<const uint64_t*>(s->pixels);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
  return a->w == b->w && a->h == b->h && a->pitch == b->pitch &&
         a->format->format == b->format->format &&
         std::memcmp(a->pixels, b->pixels, sizeOf(a)) == 0;
}

}  // namespace

RasterCache::RasterCache(size_t budget, int workers) : budget_(budget) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

// Workers finish the raster in hand and abandon the queue. They must be joined before the maps are
// cleared, since they still store into them.
RasterCache::~RasterCache() {
  {
    std::lock_guard lock(m_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
  // The entries' pixels go with the maps; the deleters count them out.
  std::lock_guard lock(m_);
  entries_.clear();
  byContent_.clear();
}

// Needs m_ held. A file that cannot be read is remembered as empty text and not tried again.
const std::string& RasterCache::text(const Sprite* s) {
  auto it = texts_.find(s);
  if (it == texts_.end()) {
    std::string content;
    if (FILE* f = std::fopen(s->file.c_str(), "rb")) {
      char buf[65536];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
      std::fclose(f);
    }
    it = texts_.emplace(s, std::make_shared<const std::string>(std::move(content))).first;
  }
  return *it->second;
}

// Call without m_, which it takes itself. Sharing ownership of the text lets the slow part run
// unlocked. An empty result means the text, the frame or the rasterising failed.
RasterCache::Raster RasterCache::make(const Key& key, uint64_t& hash) {
  std::shared_ptr<const std::string> svg;
  {
    std::lock_guard lock(m_);
    text(key.sprite);
    svg = texts_[key.sprite];
  }
  if (svg->empty()) return {};
  const std::string one = svgFrame(*svg, key.sprite->frames, key.frame, key.w, key.h);
  if (one.empty()) return {};
  SDL_RWops* rw = SDL_RWFromConstMem(one.data(), static_cast<int>(one.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, key.w, key.h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) return {};
  hash = contentHash(s);
  bytes_ += sizeOf(s);
  {
    std::lock_guard lock(m_);
    ++made_;
  }
  // The deleter uses this cache, so no Raster may outlive it. It takes no lock, which lets store()
  // drop rasters while holding m_.
  return Raster(s, [this](SDL_Surface* p) {
    bytes_ -= sizeOf(p);
    SDL_FreeSurface(p);
  });
}

// Needs m_ held. demanded is true for a frame get() is making now and false for a worker's result.
void RasterCache::store(const Key& key, Raster raster, uint64_t hash, bool demanded) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;  // dropped while it was being made
  Entry& e = it->second;
  if (!raster) {
    e.state = State::Failed;
    return;
  }
  // Identical pixels are kept once.
  bool fresh = true;
  for (auto [c, end] = byContent_.equal_range(hash); c != end; ++c) {
    if (SDL_Surface* other = c->second; other != raster.get() && samePixels(other, raster.get())) {
      for (auto& [k, kept] : entries_)
        if (kept.raster.get() == other) {
          // The new copy gives way to the kept one; its bytes are counted out once its last holder
          // lets go.
          raster = kept.raster;
          fresh = false;
          ++shared_;
          break;
        }
      break;
    }
  }
  // Room for it: the least recently used go first; what the current batch asked for is
  // only pushed out for a frame that is needed now.
  if (fresh && bytes_ > budget_) {
    std::vector<std::map<Key, Entry>::iterator> ready;
    for (auto i = entries_.begin(); i != entries_.end(); ++i)
      if (i->second.state == State::Ready && i != it) ready.push_back(i);
    std::sort(ready.begin(), ready.end(), [](auto a, auto b) {
      if (a->second.generation != b->second.generation)
        return a->second.generation < b->second.generation;
      return a->second.used < b->second.used;
    });
    for (auto victim : ready) {
      if (bytes_ <= budget_) break;
      // The list is sorted by generation, so everything after this victim belongs to the current
      // batch too.
      if (!demanded && victim->second.generation >= generation_) break;
      SDL_Surface* px = victim->second.raster.get();
      victim->second.raster.reset();
      entries_.erase(victim);
      // byContent_ holds bare pointers, so the pointer must go with the last entry using it, or a
      // later lookup would read freed pixels.
      bool still = false;
      for (auto& [k, kept] : entries_) still = still || kept.raster.get() == px;
      if (!still)
        for (auto c = byContent_.begin(); c != byContent_.end(); ++c)
          if (c->second == px) {
            byContent_.erase(c);
            break;
          }
    }
    if (bytes_ > budget_ && !demanded) {
      // No room without pushing out what is wanted as much: made again when drawn.
      entries_.erase(it);
      return;
    }
  }
  if (fresh) byContent_.emplace(hash, raster.get());
  e.raster = std::move(raster);
  e.state = State::Ready;
}

void RasterCache::work() {
  std::unique_lock lock(m_);
  while (!stop_) {
    if (queue_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const Key key = queue_.front();
    queue_.pop_front();
    auto it = entries_.find(key);
    // A key can be stale or in the queue twice: get() may have made it meanwhile or pushed a
    // second copy to the front.
    if (it == entries_.end() || it->second.state != State::Queued) continue;
    it->second.state = State::Working;
    ++busy_;
    lock.unlock();
    uint64_t hash = 0;
    Raster r = make(key, hash);
    lock.lock();
    --busy_;
    store(key, std::move(r), hash, false);
    done_.notify_all();
  }
}

void RasterCache::prefetch(const std::vector<Key>& keys) {
  {
    std::lock_guard lock(m_);
    // Raising the generation makes earlier batches evictable; finished entries asked for again are
    // restamped below and stay protected from workers' results.
    ++generation_;
    // What an earlier batch still waits for gives way.
    std::erase_if(entries_, [](const auto& kv) { return kv.second.state == State::Queued; });
    queue_.clear();
    for (const Key& k : keys) {
      auto [it, added] = entries_.try_emplace(k);
      it->second.generation = generation_;
      if (added) {
        it->second.used = tick_;
        queue_.push_back(k);
      }
    }
  }
  wake_.notify_all();
}

RasterCache::Raster RasterCache::get(const Key& key, bool wait, bool* failed) {
  if (failed) *failed = false;
  std::unique_lock lock(m_);
  ++tick_;
  // 128 × 128 is 16384 pixels, under the limit of 25600, and is made here; 256 × 256 is 65536 and
  // goes to a worker unless wait is set.
  const bool inline_ = wait || threads_.empty() || key.w * key.h <= kInlinePixels;
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    // Drawn now: kept like what the current batch asked for.
    it->second.used = tick_;
    it->second.generation = generation_;
    if (it->second.state == State::Working) {
      if (!wait) return {};
      // The wait releases the lock and store() may erase the entry for lack of room, so the
      // iterator is looked up again each time.
      done_.wait(lock, [&] {
        it = entries_.find(key);
        return it == entries_.end() || it->second.state != State::Working;
      });
      if (it == entries_.end()) return {};
    }
    if (it->second.state == State::Ready) return it->second.raster;
    if (it->second.state == State::Failed) {
      if (failed) *failed = true;
      return {};
    }
    // Queued.
    if (!inline_) {
      queue_.push_front(key);
      return {};
    }
  } else {
    it = entries_.try_emplace(key).first;
    it->second.used = tick_;
    it->second.generation = generation_;
    if (!inline_) {
      queue_.push_front(key);
      lock.unlock();
      wake_.notify_one();
      return {};
    }
  }
  // Marked before unlocking, so a worker skips the queued copy and a waiting get() sleeps until
  // done_.
  it->second.state = State::Working;
  lock.unlock();
  uint64_t hash = 0;
  Raster r = make(key, hash);
  lock.lock();
  // Passes a copy, so r can still be returned if the entry did not keep it.
  store(key, r, hash, true);
  done_.notify_all();
  it = entries_.find(key);
  if (it == entries_.end() || it->second.state != State::Ready) {
    if (failed && !r) *failed = true;
    return r;
  }
  // May be an older raster with the same pixels. Returning that one matters to callers that tell
  // rasters apart by pointer, as the renderer's texture map does.
  return it->second.raster;
}

bool RasterCache::ready(const Key& key) const {
  std::lock_guard lock(m_);
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.state == State::Ready;
}

// Waits until nothing is queued and no worker is busy. Without workers queued entries would never
// move, so they are not waited for.
void RasterCache::drain() {
  std::unique_lock lock(m_);
  done_.wait(lock, [&] {
    if (busy_ > 0) return false;
    return std::none_of(entries_.begin(), entries_.end(),
                        [](const auto& kv) { return kv.second.state == State::Queued; }) ||
           threads_.empty();
  });
}

// Includes evicted rasters that someone outside still holds, since only the deleter subtracts.
size_t RasterCache::bytes() const {
  return bytes_;
}

uint64_t RasterCache::made() const {
  std::lock_guard lock(m_);
  return made_;
}

uint64_t RasterCache::shared() const {
  std::lock_guard lock(m_);
  return shared_;
}

}  // namespace engine::sdl
