#include "engine/sdl/graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>
#include <thread>

#include "engine/sdl/interpolate.h"
#include "engine/sdl/svg.h"
#include "engine/sprite.h"

namespace engine::sdl {

namespace {

// A surface nobody drew into or drew for this many logic frames is given back to the
// video memory (the game sees it as lost, and makes a new one if it still wants it).
constexpr uint64_t kSurfaceIdleFrames = 300;
// Text textures nobody drew for this many renders are freed (counters change often).
constexpr uint64_t kTextIdleRenders = 120;
// Video memory the sprites' frames may take before the least recently drawn are freed.
constexpr size_t kArtBudget = size_t{384} << 20;
// Main memory the rasters may take: a world's art, with its transition, at 1080p and
// the menus' beside it.
constexpr size_t kRasterBudget = size_t{1024} << 20;

// Milliseconds one render may spend making art ready before leaving the rest to the
// next; and bytes of released textures one render hands back to the driver.
constexpr double kRenderArtMs = 2;
constexpr size_t kDestroyBudget = size_t{16} << 20;
// Video memory that released textures may keep while they wait to be reused.
constexpr size_t kReusePool = size_t{160} << 20;

int rasterWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores >= 4 ? 2 : 1;
}

SDL_Color toColour(Colour c, double alpha) {
  const double a = std::clamp(alpha, 0.0, 1.0);
  return {static_cast<Uint8>((c >> 16) & 255), static_cast<Uint8>((c >> 8) & 255),
          static_cast<Uint8>(c & 255), static_cast<Uint8>(std::lround(a * 255))};
}

int px(double v) {
  return static_cast<int>(std::lround(v));
}

// Milliseconds of this thread's own CPU where the platform counts them (so that a busy
// machine does not lengthen them), else of the clock.
double threadMs() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
#else
  return SDL_GetPerformanceCounter() * 1e3 / static_cast<double>(SDL_GetPerformanceFrequency());
#endif
}

// Adds the time of a scope to a total.
struct ArtTimer {
  explicit ArtTimer(double& sum) : total(sum) {}
  ~ArtTimer() { total += threadMs() - start; }
  double& total;
  double start = threadMs();
};

// A placeholder's colour: steady per sprite, so that boxes of different kinds differ.
SDL_Color placeholderColour(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  const double hue = (h % 360) / 60.0;
  const double x = 1 - std::fabs(std::fmod(hue, 2.0) - 1);
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = 1, g = x;
      break;
    case 1:
      r = x, g = 1;
      break;
    case 2:
      g = 1, b = x;
      break;
    case 3:
      g = x, b = 1;
      break;
    case 4:
      r = x, b = 1;
      break;
    default:
      r = 1, b = x;
      break;
  }
  auto c = [](double v) { return static_cast<Uint8>(60 + v * 180); };
  return {c(r), c(g), c(b), 255};
}

}  // namespace

Port fitView(double viewW, double viewH, int outW, int outH) {
  Port p;
  if (viewW <= 0 || viewH <= 0 || outW <= 0 || outH <= 0) return p;
  const double s = std::min(outW / viewW, outH / viewH);
  p.w = viewW * s;
  p.h = viewH * s;
  // Within a pixel of the window's shape the view fills it: no hairline bars.
  if (std::fabs(p.w - outW) < 1.5) p.w = outW;
  if (std::fabs(p.h - outH) < 1.5) p.h = outH;
  p.x = std::round((outW - p.w) / 2);
  p.y = std::round((outH - p.h) / 2);
  return p;
}

void Graphics::attach(SDL_Renderer* renderer) {
  releaseTextures();
  destroyReleased(~size_t{0}, 0);  // they belong to the renderer that goes
  for (auto& [id, s] : surfaces_) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    lost_.push_back(id);
  }
  surfaces_.clear();
  r_ = renderer;
  premultiplied_ = false;
  if (SDL_Texture* probe =
          SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
    premultiplied_ = SDL_SetTextureBlendMode(probe, premultipliedMode_) == 0;
    SDL_DestroyTexture(probe);
  }
  subtractFallback_ = false;
}

Graphics::Graphics(SDL_Renderer* renderer, std::string fontPath)
    : r_(renderer), fontPath_(std::move(fontPath)), rasters_(kRasterBudget, rasterWorkers()) {
  subtract_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                         SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                         SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  premultipliedMode_ = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Whether the renderer takes custom blends at all (the software one does not).
  attach(renderer);
  if (!TTF_WasInit() && TTF_Init() != 0) SDL_Log("tarnel: no text: %s", TTF_GetError());
}

Graphics::~Graphics() {
  freeArt();
  destroyReleased(~size_t{0}, 0);
  freeTexts();
  for (auto& [id, s] : surfaces_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

void Graphics::check(int rc, const char* what) {
  if (rc == 0) return;
  if (++failures_ <= 8) SDL_Log("tarnel: %s failed: %s", what, SDL_GetError());
}

void Graphics::freeArt() {
  // Handing a whole room's textures back at once costs the driver tens of
  // milliseconds; they are no longer drawn from now, and go back a few at a time.
  for (auto& [surface, t] : textures_)
    if (t.texture) {
      released_.push_back({t.texture, t.bytes});
      releasedBytes_ += t.bytes;
    }
  textures_.clear();
  art_.clear();
  artBytes_ = 0;
}

// Released textures wait to be reused by a picture of the same size (every frame of a
// transition is one), which spares the driver making a new one; what the pool holds
// beyond its cap goes back a little each render.
SDL_Texture* Graphics::reuseTexture(Uint32 format, int w, int h) {
  for (auto it = released_.rbegin(); it != released_.rend(); ++it) {
    int tw = 0, th = 0;
    Uint32 tf = 0;
    if (SDL_QueryTexture(it->first, &tf, nullptr, &tw, &th) == 0 && tf == format && tw == w &&
        th == h) {
      SDL_Texture* t = it->first;
      releasedBytes_ -= std::min(releasedBytes_, it->second);
      released_.erase(std::next(it).base());
      return t;
    }
  }
  return nullptr;
}

void Graphics::destroyReleased(size_t bytes, size_t keep) {
  const ArtTimer timed(artMs_);
  size_t done = 0;
  // The oldest first: the newest are the likeliest to be asked for again.
  while (!released_.empty() && releasedBytes_ > keep && done < bytes) {
    SDL_DestroyTexture(released_.front().first);
    const size_t n = released_.front().second;
    done += std::max<size_t>(n, 1);
    releasedBytes_ -= std::min(releasedBytes_, n);
    released_.pop_front();
  }
}

void Graphics::freeTexts() {
  for (auto& [k, t] : texts_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  texts_.clear();
}

void Graphics::releaseTextures() {
  freeArt();
  freeTexts();
}

std::vector<int> Graphics::takeLostSurfaces() {
  std::vector<int> out;
  out.swap(lost_);
  return out;
}

void Graphics::handleEvent(const SDL_Event& e) {
  if (e.type != SDL_RENDER_TARGETS_RESET && e.type != SDL_RENDER_DEVICE_RESET) return;
  for (auto& [id, s] : surfaces_) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    lost_.push_back(id);
  }
  surfaces_.clear();
  // After a device reset every texture is gone; the art comes back as it is drawn.
  if (e.type == SDL_RENDER_DEVICE_RESET) {
    releaseTextures();
    destroyReleased(~size_t{0}, 0);
  }
}

// ---- art ---------------------------------------------------------------------------

Graphics::SpriteArt& Graphics::art(const Sprite* s) {
  SpriteArt& a = art_[s];
  if (a.scale == scale_) return a;
  for (size_t k = 0; k < a.frames.size(); ++k) dropFrame(a, k);
  a = SpriteArt{};
  a.scale = scale_;
  a.placeholder = true;
  if (s->file.empty()) return a;  // art still to come: drawn as a box
  static std::set<std::string> reported;
  if (!std::filesystem::exists(s->file)) {
    if (reported.insert(s->name).second)
      SDL_Log("tarnel: sprite %s has no art at %s; drawn as a box", s->name.c_str(),
              s->file.c_str());
    return a;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r_, &info);
  const int maxW = info.max_texture_width > 0 ? info.max_texture_width : 16384;
  const int maxH = info.max_texture_height > 0 ? info.max_texture_height : 16384;
  const double scale = std::min({scale_, maxW / s->width, maxH / s->height});
  a.w = std::max(1, px(s->width * scale));
  a.h = std::max(1, px(s->height * scale));
  a.frames.assign(static_cast<size_t>(s->frames), nullptr);
  a.pixels.assign(static_cast<size_t>(s->frames), nullptr);
  a.used.assign(static_cast<size_t>(s->frames), 0);
  a.placeholder = false;
  return a;
}

// Frames with identical pixels (a held pose, the closed transition) share one texture.
void Graphics::dropFrame(SpriteArt& a, size_t k) {
  if (k >= a.frames.size() || !a.frames[k]) return;
  auto it = textures_.find(a.pixels[k]);
  if (it != textures_.end() && --it->second.users <= 0) {
    released_.push_back({it->second.texture, it->second.bytes});
    releasedBytes_ += it->second.bytes;
    artBytes_ -= std::min(artBytes_, it->second.bytes);
    textures_.erase(it);
  }
  a.frames[k] = nullptr;
  a.pixels[k] = nullptr;
}

// Puts a raster on the card, a band of rows at a time within this render's share of
// uploads, so that a big picture takes a few renders instead of stalling one. Null
// until the last row is up.
SDL_Texture* Graphics::upload(const RasterCache::Raster& raster) {
  SDL_Surface* px = raster.get();
  auto it = textures_.find(px);
  if (it == textures_.end()) {
    SDL_Texture* t = reuseTexture(px->format->format, px->w, px->h);
    if (!t) t = SDL_CreateTexture(r_, px->format->format, SDL_TEXTUREACCESS_STATIC, px->w, px->h);
    if (!t) {
      // A renderer that cannot take the raster's own layout converts it in one go.
      t = SDL_CreateTextureFromSurface(r_, px);
      if (!t) return nullptr;
      check(SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
      const size_t bytes = static_cast<size_t>(px->w) * px->h * 4;
      artBytes_ += bytes;
      textures_[px] = {t, raster, px->h, 0, bytes};
      return t;
    }
    check(SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
    it = textures_
             .emplace(px, SharedTexture{t, raster, 0, 0, static_cast<size_t>(px->w) * px->h * 4})
             .first;
  }
  SharedTexture& st = it->second;
  if (st.rows < px->h) {
    // Bands of about a megabyte, as many as this render's share of time allows, and at
    // least one a render so that even a huge picture gets there.
    const int band = std::max(1, (1 << 20) / std::max(1, px->pitch));
    while (st.rows < px->h) {
      if (!waitForArt_ && bandsThisRender_ > 0 && artMs_ + threadMs() - opStart_ >= kRenderArtMs)
        break;
      const int rows = waitForArt_ ? px->h - st.rows : std::min(band, px->h - st.rows);
      const SDL_Rect r{0, st.rows, px->w, rows};
      check(
          SDL_UpdateTexture(st.texture, &r,
                            static_cast<const Uint8*>(px->pixels) + st.rows * px->pitch, px->pitch),
          "SDL_UpdateTexture");
      st.rows += rows;
      ++bandsThisRender_;
    }
    if (st.rows < px->h) return nullptr;
    artBytes_ += st.bytes;
  }
  return st.texture;
}

SDL_Texture* Graphics::frameTexture(const Sprite* s, int frame) {
  artPending_ = false;
  SpriteArt& a = art(s);
  if (a.placeholder || a.frames.empty()) return nullptr;
  const int n = static_cast<int>(a.frames.size());
  const int k = ((frame % n) + n) % n;
  a.used[k] = renders_;
  if (a.frames[k]) return a.frames[k];
  const ArtTimer timed(artMs_);
  opStart_ = timed.start;
  bool failed = false;
  RasterCache::Raster raster;
  // Once this render has spent its share, the rest waits for the next (many small
  // pictures after a room start cost as much as one big one).
  if (waitForArt_ || artMs_ < kRenderArtMs)
    raster = rasters_.get({s, k, a.w, a.h}, waitForArt_, &failed);
  SDL_Texture* t = raster ? upload(raster) : nullptr;
  if (!t && !failed && (!raster || textures_.count(raster.get()))) {
    // Still being made or going up: the nearest frame already on the card stands in,
    // else nothing is drawn this time.
    for (int d = 1; d < n; ++d)
      if (SDL_Texture* other = a.frames[(k - d + n) % n]) return other;
    artPending_ = true;
    return nullptr;
  }
  if (!t) {
    SDL_Log("tarnel: cannot draw the art of %s (%s): %s; drawn as a box", s->name.c_str(),
            s->file.c_str(), SDL_GetError());
    a.placeholder = true;
    return nullptr;
  }
  a.frames[k] = t;
  a.pixels[k] = raster.get();
  ++textures_[raster.get()].users;
  if (artBytes_ > kArtBudget) trimArt();
  return a.frames[k];
}

void Graphics::prefetch(const std::vector<const Sprite*>& sprites) {
  if (outW_ <= 0 || outH_ <= 0 || !haveFrame_) {
    prefetchLater_.insert(prefetchLater_.end(), sprites.begin(), sprites.end());
    return;
  }
  std::vector<RasterCache::Key> keys;
  for (const Sprite* s : sprites) {
    if (!s) continue;
    const SpriteArt& a = art(s);
    if (a.placeholder) continue;
    for (int k = 0; k < static_cast<int>(a.frames.size()); ++k) keys.push_back({s, k, a.w, a.h});
  }
  rasters_.prefetch(keys);
}

// Keeps the video memory the art takes within its budget: the frames drawn longest ago
// go first, and are rasterised again if they come back.
void Graphics::trimArt() {
  struct Entry {
    uint64_t used;
    SpriteArt* art;
    size_t frame;
  };
  std::vector<Entry> all;
  for (auto& [s, a] : art_)
    for (size_t k = 0; k < a.frames.size(); ++k)
      if (a.frames[k] && a.used[k] + 1 < renders_) all.push_back({a.used[k], &a, k});
  std::sort(all.begin(), all.end(), [](const Entry& x, const Entry& y) { return x.used < y.used; });
  for (const Entry& e : all) {
    if (artBytes_ <= kArtBudget * 3 / 4) break;
    dropFrame(*e.art, e.frame);
  }
}

TTF_Font* Graphics::font(int pixels) {
  auto it = fonts_.find(pixels);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixels);
  if (!f && !fontFailed_) {
    fontFailed_ = true;
    SDL_Log("tarnel: cannot open the font %s: %s", fontPath_.c_str(), TTF_GetError());
  }
  fonts_[pixels] = f;
  return f;
}

// ---- blending ----------------------------------------------------------------------

// A blend mode the renderer refuses silently keeps the previous one, so every mode is
// checked. The subtractive blend, destination × (1 − source colour), is refused by
// the software renderer: there it multiplies by the inverse colour, which is the same.
bool Graphics::setDrawBlend(Blend b, SDL_Color& colour) {
  if (b == Blend::Subtract) {
    // The source's opacity scales how much it takes away.
    colour = {static_cast<Uint8>(colour.r * colour.a / 255),
              static_cast<Uint8>(colour.g * colour.a / 255),
              static_cast<Uint8>(colour.b * colour.a / 255), 255};
    if (!subtractFallback_ && SDL_SetRenderDrawBlendMode(r_, subtract_) == 0) return true;
    if (!subtractLogged_) {
      subtractLogged_ = true;
      SDL_Log("tarnel: the renderer refuses the subtractive blend; multiplying instead");
    }
    subtractFallback_ = true;
    colour = {static_cast<Uint8>(255 - colour.r), static_cast<Uint8>(255 - colour.g),
              static_cast<Uint8>(255 - colour.b), 255};
    const int rc = SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_MOD);
    check(rc, "SDL_SetRenderDrawBlendMode(multiply)");
    return rc == 0;
  }
  const int rc =
      SDL_SetRenderDrawBlendMode(r_, b == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  check(rc, "SDL_SetRenderDrawBlendMode");
  return rc == 0;
}

bool Graphics::setTextureBlend(SDL_Texture* t, Blend b, SDL_Color& colour) {
  SDL_BlendMode mode = b == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (b == Blend::Subtract) {
    colour = {static_cast<Uint8>(colour.r * colour.a / 255),
              static_cast<Uint8>(colour.g * colour.a / 255),
              static_cast<Uint8>(colour.b * colour.a / 255), 255};
    mode = subtract_;
    if (subtractFallback_ || SDL_SetTextureBlendMode(t, mode) != 0) {
      subtractFallback_ = true;
      colour = {static_cast<Uint8>(255 - colour.r), static_cast<Uint8>(255 - colour.g),
                static_cast<Uint8>(255 - colour.b), 255};
      mode = SDL_BLENDMODE_MOD;
    }
  }
  int rc = SDL_SetTextureBlendMode(t, mode);
  check(rc, "SDL_SetTextureBlendMode");
  check(SDL_SetTextureColorMod(t, colour.r, colour.g, colour.b), "SDL_SetTextureColorMod");
  check(SDL_SetTextureAlphaMod(t, colour.a), "SDL_SetTextureAlphaMod");
  return rc == 0;
}

// ---- geometry ----------------------------------------------------------------------

void Graphics::triangles(const std::vector<float>& xy, const std::vector<float>& uv,
                         SDL_Texture* tex, SDL_Color colour, const std::vector<int>& indices) {
  const size_t n = xy.size() / 2;
  std::vector<SDL_Vertex> v(n);
  for (size_t i = 0; i < n; ++i) {
    v[i].position = {xy[2 * i], xy[2 * i + 1]};
    v[i].color = colour;
    if (!uv.empty()) v[i].tex_coord = {uv[2 * i], uv[2 * i + 1]};
  }
  check(SDL_RenderGeometry(r_, tex, v.data(), static_cast<int>(n), indices.data(),
                           static_cast<int>(indices.size())),
        "SDL_RenderGeometry");
}

// A convex polygon of n points (pixels), filled.
void Graphics::fillPolygon(const double* xy, int n, SDL_Color colour, SDL_BlendMode) {
  std::vector<float> pts(xy, xy + 2 * n);
  std::vector<int> idx;
  for (int i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, i, i + 1});
  triangles(pts, {}, nullptr, colour, idx);
}

void Graphics::drawPlaceholder(const Sprite* s, const double c[8], SDL_Color colour) {
  SDL_Color fill = placeholderColour(s ? s->name : "");
  fill.a = static_cast<Uint8>(colour.a * 0.6);
  SDL_Color edge = {static_cast<Uint8>(fill.r / 3), static_cast<Uint8>(fill.g / 3),
                    static_cast<Uint8>(fill.b / 3), colour.a};
  Blend b = Blend::Normal;
  setDrawBlend(b, fill);
  fillPolygon(c, 4, fill, SDL_BLENDMODE_BLEND);
  // A one-pixel border, so that neighbouring boxes stay apart.
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const double dx = c[2 * j] - c[2 * i], dy = c[2 * j + 1] - c[2 * i + 1];
    const double len = std::hypot(dx, dy);
    if (len <= 0) continue;
    const double nx = -dy / len, ny = dx / len;
    const double q[8] = {c[2 * i],      c[2 * i + 1],      c[2 * j],      c[2 * j + 1],
                         c[2 * j] + nx, c[2 * j + 1] + ny, c[2 * i] + nx, c[2 * i + 1] + ny};
    fillPolygon(q, 4, edge, SDL_BLENDMODE_BLEND);
  }
}

// ---- commands ----------------------------------------------------------------------

void Graphics::draw(const DrawCommand& c, const Transform& xf, const ViewRect& view) {
  switch (c.type) {
    case DrawCommand::SpriteFrame:
      drawSprite(c, xf);
      break;
    case DrawCommand::SpriteStretched:
      drawStretched(c, xf);
      break;
    case DrawCommand::Tiled:
      drawTiled(c, xf, view);
      break;
    case DrawCommand::Rect:
      drawRect(c, xf);
      break;
    case DrawCommand::Circle:
      drawCircle(c, xf);
      break;
    case DrawCommand::Text:
      drawText(c, xf);
      break;
    case DrawCommand::Strip:
      drawStrip(c, xf, false);
      break;
    case DrawCommand::TexturedStrip:
      drawStrip(c, xf, true);
      break;
    case DrawCommand::DrawSurface:
      drawSurface(c, xf);
      break;
    default:
      break;
  }
}

void Graphics::drawSprite(const DrawCommand& c, const Transform& xf) {
  const Sprite* s = c.sprite;
  if (!s || c.xscale == 0 || c.yscale == 0 || c.alpha <= 0) return;
  SDL_Color col = toColour(c.colour, c.alpha);
  SDL_Texture* t = frameTexture(s, c.frame);
  if (!t && artPending_) return noteMissing();
  if (!t) {
    // The mask's box, turned and scaled as the image would be.
    const double a = degToRad(c.angle), ca = std::cos(a), sa = std::sin(a);
    const double u[4] = {s->maskLeft, s->maskRight, s->maskRight, s->maskLeft};
    const double v[4] = {s->maskTop, s->maskTop, s->maskBottom, s->maskBottom};
    double q[8];
    for (int i = 0; i < 4; ++i) {
      const double lx = (u[i] - s->xorigin) * c.xscale, ly = (v[i] - s->yorigin) * c.yscale;
      // Counter-clockwise on a screen whose y grows downwards.
      q[2 * i] = xf.X(c.x + lx * ca + ly * sa);
      q[2 * i + 1] = xf.Y(c.y - lx * sa + ly * ca);
    }
    drawPlaceholder(s, q, col);
    return;
  }
  setTextureBlend(t, c.blend, col);
  const double ax = std::fabs(c.xscale), ay = std::fabs(c.yscale);
  const double w = s->width * ax * xf.sx, h = s->height * ay * xf.sy;
  // The origin, within the possibly mirrored picture.
  const double cx = (c.xscale < 0 ? s->width - s->xorigin : s->xorigin) * ax * xf.sx;
  const double cy = (c.yscale < 0 ? s->height - s->yorigin : s->yorigin) * ay * xf.sy;
  const int flip =
      (c.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_FRect dst{static_cast<float>(xf.X(c.x) - cx), static_cast<float>(xf.Y(c.y) - cy),
                static_cast<float>(w), static_cast<float>(h)};
  if (std::fmod(c.angle, 360.0) == 0) {
    // Unturned art lands on whole pixels, so that tiles meet without seams.
    const double l = std::round(dst.x), tp = std::round(dst.y);
    dst = {static_cast<float>(l), static_cast<float>(tp),
           static_cast<float>(std::round(dst.x + w) - l),
           static_cast<float>(std::round(dst.y + h) - tp)};
  }
  SDL_FPoint centre{static_cast<float>(xf.X(c.x) - dst.x), static_cast<float>(xf.Y(c.y) - dst.y)};
  check(SDL_RenderCopyExF(r_, t, nullptr, &dst, -c.angle, &centre,
                          static_cast<SDL_RendererFlip>(flip)),
        "SDL_RenderCopyExF");
}

void Graphics::drawStretched(const DrawCommand& c, const Transform& xf) {
  const Sprite* s = c.sprite;
  if (!s || c.alpha <= 0) return;
  SDL_Color col = toColour(c.colour, c.alpha);
  const double l = std::round(xf.X(c.x)), t = std::round(xf.Y(c.y));
  const double r = std::round(xf.X(c.x + c.w)), b = std::round(xf.Y(c.y + c.h));
  SDL_Texture* tex = frameTexture(s, c.frame);
  if (!tex && artPending_) return noteMissing();
  if (!tex) {
    const double q[8] = {l, t, r, t, r, b, l, b};
    drawPlaceholder(s, q, col);
    return;
  }
  setTextureBlend(tex, c.blend, col);
  const int flip = (r < l ? SDL_FLIP_HORIZONTAL : 0) | (b < t ? SDL_FLIP_VERTICAL : 0);
  SDL_FRect dst{static_cast<float>(std::min(l, r)), static_cast<float>(std::min(t, b)),
                static_cast<float>(std::fabs(r - l)), static_cast<float>(std::fabs(b - t))};
  check(SDL_RenderCopyExF(r_, tex, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip)),
        "SDL_RenderCopyExF");
}

void Graphics::drawTiled(const DrawCommand& c, const Transform& xf, const ViewRect& view) {
  const Sprite* s = c.sprite;
  if (!s || c.w <= 0 || c.h <= 0 || c.alpha <= 0) return;
  double x0 = c.x, y0 = c.y;
  if (c.tileX) x0 = c.x - std::ceil((c.x - view.x) / c.w) * c.w;
  if (c.tileY) y0 = c.y - std::ceil((c.y - view.y) / c.h) * c.h;
  const double x1 = c.tileX ? view.x + view.w : x0 + c.w * 0.5;
  const double y1 = c.tileY ? view.y + view.h : y0 + c.h * 0.5;
  if ((x1 - x0) / c.w * (y1 - y0) / c.h > 20000) return;  // a tiny image over a huge view
  SDL_Color col = toColour(kWhite, c.alpha);
  SDL_Texture* tex = frameTexture(s, 0);
  if (!tex && artPending_) return noteMissing();
  if (tex) setTextureBlend(tex, c.blend, col);
  for (double y = y0; y < y1; y += c.h) {
    for (double x = x0; x < x1; x += c.w) {
      if (x + c.w < view.x || x > view.x + view.w || y + c.h < view.y || y > view.y + view.h)
        continue;
      const double l = std::round(xf.X(x)), t = std::round(xf.Y(y));
      const double r = std::round(xf.X(x + c.w)), b = std::round(xf.Y(y + c.h));
      if (!tex) {
        const double q[8] = {l, t, r, t, r, b, l, b};
        drawPlaceholder(s, q, col);
        continue;
      }
      SDL_FRect dst{static_cast<float>(l), static_cast<float>(t), static_cast<float>(r - l),
                    static_cast<float>(b - t)};
      check(SDL_RenderCopyF(r_, tex, nullptr, &dst), "SDL_RenderCopyF");
    }
  }
  // A background that does not repeat downwards runs on past its edges as its own first
  // and last rows, so a tall room shows sky and ground rather than bare bands of the
  // clear colour where the view goes beyond the picture.
  if (c.tileY || !tex) return;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
  const double top = std::round(xf.Y(y0)), bottom = std::round(xf.Y(y0 + c.h));
  const double viewTop = std::floor(xf.Y(view.y)), viewBottom = std::ceil(xf.Y(view.y + view.h));
  struct Run {
    int row;
    double from, to;
  } runs[] = {{0, viewTop, top}, {th - 1, bottom, viewBottom}};
  for (const Run& run : runs) {
    if (run.to <= run.from) continue;
    const SDL_Rect src{0, run.row, tw, 1};
    for (double x = x0; x < x1; x += c.w) {
      if (x + c.w < view.x || x > view.x + view.w) continue;
      const double l = std::round(xf.X(x)), r = std::round(xf.X(x + c.w));
      SDL_FRect dst{static_cast<float>(l), static_cast<float>(run.from), static_cast<float>(r - l),
                    static_cast<float>(run.to - run.from)};
      check(SDL_RenderCopyF(r_, tex, &src, &dst), "SDL_RenderCopyF");
    }
  }
}

void Graphics::drawRect(const DrawCommand& c, const Transform& xf) {
  SDL_Color col = toColour(c.colour, c.alpha);
  if (col.a == 0 && c.blend != Blend::Subtract) return;
  setDrawBlend(c.blend, col);
  const double l = xf.X(std::min(c.x, c.x2)), r = xf.X(std::max(c.x, c.x2));
  const double t = xf.Y(std::min(c.y, c.y2)), b = xf.Y(std::max(c.y, c.y2));
  if (!c.outline) {
    const double q[8] = {l, t, r, t, r, b, l, b};
    fillPolygon(q, 4, col, SDL_BLENDMODE_BLEND);
    return;
  }
  // A line one room unit wide (at least a pixel), inside the rectangle.
  const double wx = std::min(std::max(1.0, xf.sx), (r - l) / 2),
               wy = std::min(std::max(1.0, xf.sy), (b - t) / 2);
  const double bands[4][4] = {{l, t, r, t + wy},
                              {l, b - wy, r, b},
                              {l, t + wy, l + wx, b - wy},
                              {r - wx, t + wy, r, b - wy}};
  for (const auto& k : bands) {
    const double q[8] = {k[0], k[1], k[2], k[1], k[2], k[3], k[0], k[3]};
    fillPolygon(q, 4, col, SDL_BLENDMODE_BLEND);
  }
}

void Graphics::drawCircle(const DrawCommand& c, const Transform& xf) {
  SDL_Color col = toColour(c.colour, c.alpha);
  if (c.w <= 0 || (col.a == 0 && c.blend != Blend::Subtract)) return;
  setDrawBlend(c.blend, col);
  const double cx = xf.X(c.x), cy = xf.Y(c.y), rx = c.w * xf.sx, ry = c.w * xf.sy;
  const int n = std::clamp(static_cast<int>(std::max(rx, ry)), 16, 128);
  std::vector<float> xy;
  std::vector<int> idx;
  if (!c.outline) {
    xy = {static_cast<float>(cx), static_cast<float>(cy)};
    for (int i = 0; i <= n; ++i) {
      const double a = 2 * std::numbers::pi * i / n;
      xy.push_back(static_cast<float>(cx + rx * std::cos(a)));
      xy.push_back(static_cast<float>(cy + ry * std::sin(a)));
      if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
  } else {
    const double ix = std::max(0.0, rx - std::max(1.0, xf.sx)),
                 iy = std::max(0.0, ry - std::max(1.0, xf.sy));
    for (int i = 0; i <= n; ++i) {
      const double a = 2 * std::numbers::pi * i / n, ca = std::cos(a), sa = std::sin(a);
      xy.insert(xy.end(), {static_cast<float>(cx + rx * ca), static_cast<float>(cy + ry * sa),
                           static_cast<float>(cx + ix * ca), static_cast<float>(cy + iy * sa)});
      if (i > 0) {
        const int o = 2 * i - 2;
        idx.insert(idx.end(), {o, o + 1, o + 2, o + 1, o + 3, o + 2});
      }
    }
  }
  triangles(xy, {}, nullptr, col, idx);
}

void Graphics::drawText(const DrawCommand& c, const Transform& xf) {
  if (c.text.empty() || c.alpha <= 0) return;
  const int size = std::max(1, px(c.size * xf.sy));
  const bool lines = c.text.find('\n') != std::string::npos;
  const char align = c.halign == HAlign::Left ? 'l' : c.halign == HAlign::Centre ? 'c' : 'r';
  const auto key = std::make_pair(lines ? c.text + '\x01' + align : c.text, size);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* f = font(size);
    if (!f) return;
    SDL_Surface* surf = nullptr;
    if (lines) {
      TTF_SetFontWrappedAlign(f, align == 'l'   ? TTF_WRAPPED_ALIGN_LEFT
                                 : align == 'c' ? TTF_WRAPPED_ALIGN_CENTER
                                                : TTF_WRAPPED_ALIGN_RIGHT);
      surf = TTF_RenderUTF8_Blended_Wrapped(f, c.text.c_str(), {255, 255, 255, 255}, 0);
    } else {
      surf = TTF_RenderUTF8_Blended(f, c.text.c_str(), {255, 255, 255, 255});
    }
    if (!surf) {
      check(-1, "TTF_RenderUTF8_Blended");
      return;
    }
    Text t;
    t.texture = SDL_CreateTextureFromSurface(r_, surf);
    t.w = surf->w;
    t.h = surf->h;
    SDL_FreeSurface(surf);
    if (!t.texture) {
      check(-1, "making a text texture");
      return;
    }
    it = texts_.emplace(key, t).first;
  }
  Text& t = it->second;
  t.lastUse = renders_;
  SDL_Color col = toColour(c.colour, c.alpha);
  setTextureBlend(t.texture, c.blend, col);
  double l = xf.X(c.x), top = xf.Y(c.y);
  if (c.halign == HAlign::Centre) l -= t.w / 2.0;
  if (c.halign == HAlign::Right) l -= t.w;
  if (c.valign == VAlign::Middle) top -= t.h / 2.0;
  if (c.valign == VAlign::Bottom) top -= t.h;
  SDL_FRect dst{static_cast<float>(std::round(l)), static_cast<float>(std::round(top)),
                static_cast<float>(t.w), static_cast<float>(t.h)};
  check(SDL_RenderCopyF(r_, t.texture, nullptr, &dst), "SDL_RenderCopyF");
}

void Graphics::drawStrip(const DrawCommand& c, const Transform& xf, bool textured) {
  const size_t n = c.vertices.size();
  if (n < 3) return;
  SDL_Color col = toColour(c.colour, c.alpha);
  SDL_Texture* tex = textured && c.sprite ? frameTexture(c.sprite, c.frame) : nullptr;
  if (textured && !tex && artPending_) return noteMissing();
  if (textured && !tex) col = placeholderColour(c.sprite ? c.sprite->name : "");
  std::vector<float> xy, uv;
  xy.reserve(2 * n);
  for (const StripVertex& v : c.vertices) {
    xy.push_back(static_cast<float>(xf.X(v.x)));
    xy.push_back(static_cast<float>(xf.Y(v.y)));
    if (tex) {
      uv.push_back(static_cast<float>(v.u));
      uv.push_back(static_cast<float>(v.v));
    }
  }
  std::vector<int> idx;
  idx.reserve(3 * (n - 2));
  for (int i = 0; i + 2 < static_cast<int>(n); ++i) idx.insert(idx.end(), {i, i + 1, i + 2});
  if (tex) {
    setTextureBlend(tex, c.blend, col);
    // The texture carries the tint; the vertices stay white.
    triangles(xy, uv, tex, {255, 255, 255, 255}, idx);
  } else {
    setDrawBlend(c.blend, col);
    triangles(xy, {}, nullptr, col, idx);
  }
}

void Graphics::drawSurface(const DrawCommand& c, const Transform& xf) {
  auto it = surfaces_.find(c.surface);
  if (it == surfaces_.end() || !it->second.texture) return;
  Surface& s = it->second;
  s.lastUse = current_.number;
  // Drawing into a cleared surface leaves premultiplied colour in it; composing it as
  // such keeps translucent pixels from darkening twice. Without custom blends (the
  // software renderer) it is composed as a plain picture.
  const Uint8 a = toColour(kWhite, c.alpha).a;
  if (premultiplied_ && SDL_SetTextureBlendMode(s.texture, premultipliedMode_) == 0) {
    check(SDL_SetTextureColorMod(s.texture, a, a, a), "SDL_SetTextureColorMod");
  } else {
    premultiplied_ = false;
    check(SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
    check(SDL_SetTextureColorMod(s.texture, 255, 255, 255), "SDL_SetTextureColorMod");
  }
  check(SDL_SetTextureAlphaMod(s.texture, a), "SDL_SetTextureAlphaMod");
  SDL_FRect dst{static_cast<float>(xf.X(c.x)), static_cast<float>(xf.Y(c.y)),
                static_cast<float>(s.w * xf.sx), static_cast<float>(s.h * xf.sy)};
  check(SDL_RenderCopyF(r_, s.texture, nullptr, &dst), "SDL_RenderCopyF");
}

// ---- frames ------------------------------------------------------------------------

void Graphics::runSurfaceCommands(const Frame& frame) {
  // A surface is drawn into once and then kept: what goes into it cannot come a frame
  // late, so its art is waited for.
  const bool waited = waitForArt_;
  waitForArt_ = true;
  struct Restore {
    bool& flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{waitForArt_, waited};
  SDL_Texture* screen = SDL_GetRenderTarget(r_);
  Surface* into = nullptr;
  Transform xf;
  ViewRect view;
  bool skip = false;
  for (const DrawCommand& c : frame.commands) {
    // A surface that is drawn is in use, even when nothing is drawn into it any more.
    if (c.type == DrawCommand::DrawSurface) {
      auto used = surfaces_.find(c.surface);
      if (used != surfaces_.end()) used->second.lastUse = frame.number;
    }
    if (c.type == DrawCommand::SetTarget) {
      into = nullptr;
      skip = std::find(lost_.begin(), lost_.end(), c.surface) != lost_.end();
      if (skip) continue;
      Surface& s = surfaces_[c.surface];
      const double scale = scale_;
      const int w = std::max(1, px(c.w * scale)), h = std::max(1, px(c.h * scale));
      if (!s.texture || s.w != c.w || s.h != c.h) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        s.w = c.w;
        s.h = c.h;
        s.scale = scale;
        if (!s.texture) {
          check(-1, "SDL_CreateTexture(surface)");
          surfaces_.erase(c.surface);
          lost_.push_back(c.surface);
          skip = true;
          continue;
        }
        check(SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
        check(SDL_SetRenderTarget(r_, s.texture), "SDL_SetRenderTarget");
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
      }
      s.lastUse = frame.number;
      int tw = w, th = h;
      SDL_QueryTexture(s.texture, nullptr, nullptr, &tw, &th);
      check(SDL_SetRenderTarget(r_, s.texture), "SDL_SetRenderTarget");
      xf = Transform{0, 0, 0, 0, tw / s.w, th / s.h};
      view = {0, 0, s.w, s.h};
      into = &s;
      continue;
    }
    if (c.type == DrawCommand::ResetTarget) {
      if (into) check(SDL_SetRenderTarget(r_, screen), "SDL_SetRenderTarget");
      into = nullptr;
      skip = false;
      continue;
    }
    if (!into || skip) continue;
    if (c.type == DrawCommand::ClearTarget) {
      SDL_Color col = toColour(c.colour, c.alpha);
      if (premultiplied_) {  // the surface holds premultiplied colour
        col.r = static_cast<Uint8>(col.r * col.a / 255);
        col.g = static_cast<Uint8>(col.g * col.a / 255);
        col.b = static_cast<Uint8>(col.b * col.a / 255);
      }
      check(SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE), "SDL_SetRenderDrawBlendMode");
      SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
      check(SDL_RenderClear(r_), "SDL_RenderClear");
      continue;
    }
    draw(c, xf, view);
  }
  if (into) SDL_SetRenderTarget(r_, screen);
}

void Graphics::collectSurfaces(uint64_t frame) {
  for (auto it = surfaces_.begin(); it != surfaces_.end();) {
    if (frame > it->second.lastUse + kSurfaceIdleFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      lost_.push_back(it->first);
      it = surfaces_.erase(it);
    } else {
      ++it;
    }
  }
}

void Graphics::submit(const Frame& frame) {
  // A new room (or a restart) is a new Room: nothing in it follows on from the last.
  if (haveFrame_) previous_ = std::move(current_);
  current_ = frame;
  continuous_ = haveFrame_ && !breakNext_ && frame.roomSerial == lastRoom_;
  breakNext_ = false;
  lastRoom_ = frame.roomSerial;
  haveFrame_ = true;
  if (outW_ > 0 && outH_ > 0 && frame.view.h > 0)
    scale_ = fitView(frame.view.w, frame.view.h, outW_, outH_).h / frame.view.h;
  runSurfaceCommands(current_);
  collectSurfaces(frame.number);
  if (!prefetchLater_.empty() && outW_ > 0 && outH_ > 0) {
    std::vector<const Sprite*> later;
    later.swap(prefetchLater_);
    prefetch(later);
  }
}

// This render's uploads go first to what is drawn last: the picture in front (a
// transition closing over the level) before what it covers.
void Graphics::claimUploads(const Frame& f) {
  bandsThisRender_ = 0;
  if (waitForArt_) return;
  bool inSurface = false;
  for (auto c = f.commands.rbegin(); c != f.commands.rend(); ++c) {
    // Walking backwards, a surface's commands lie between its reset and its target.
    if (c->type == DrawCommand::ResetTarget) inSurface = true;
    if (c->type == DrawCommand::SetTarget) inSurface = false;
    if (inSurface || !c->sprite || c->alpha <= 0) continue;
    if (c->type == DrawCommand::SpriteFrame || c->type == DrawCommand::SpriteStretched ||
        c->type == DrawCommand::TexturedStrip)
      frameTexture(c->sprite, c->frame);
    else if (c->type == DrawCommand::Tiled)
      frameTexture(c->sprite, 0);
  }
}

void Graphics::setOutputSize(int w, int h) {
  outW_ = w;
  outH_ = h;
}

void Graphics::render(double t, int outW, int outH) {
  ++renders_;
  artMs_ = 0;
  pendingDraws_ = 0;
  destroyReleased(waitForArt_ ? ~size_t{0} : kDestroyBudget, kReusePool);
  setOutputSize(outW, outH);
  Frame f = haveFrame_ ? interpolateFrames(previous_, current_, t, continuous_) : current_;
  if (f.view.w <= 0 || f.view.h <= 0) f.view = {0, 0, 896, 504};
  port_ = fitView(f.view.w, f.view.h, outW, outH);
  const double scale = port_.h / f.view.h;
  if (std::fabs(scale - scale_) > 1e-9) scale_ = scale;  // art re-rasterises as it is drawn

  check(SDL_RenderSetClipRect(r_, nullptr), "SDL_RenderSetClipRect");
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  check(SDL_RenderClear(r_), "SDL_RenderClear");
  const SDL_Rect clip{px(port_.x), px(port_.y), px(port_.w), px(port_.h)};
  const SDL_Color bg = toColour(f.clearColour, 1);
  SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
  check(SDL_RenderFillRect(r_, &clip), "SDL_RenderFillRect");
  check(SDL_RenderSetClipRect(r_, &clip), "SDL_RenderSetClipRect");

  const Transform xf{f.view.x, f.view.y, port_.x, port_.y, port_.w / f.view.w, port_.h / f.view.h};
  claimUploads(f);
  bool inSurface = false;
  for (const DrawCommand& c : f.commands) {
    if (c.type == DrawCommand::SetTarget) inSurface = true;
    if (c.type == DrawCommand::ResetTarget) inSurface = false;
    // What goes into surfaces was drawn once, when the frame came in.
    if (inSurface || c.type == DrawCommand::SetTarget || c.type == DrawCommand::ResetTarget ||
        c.type == DrawCommand::ClearTarget)
      continue;
    draw(c, xf, f.view);
  }
  SDL_RenderSetClipRect(r_, nullptr);

  if (texts_.size() > 64) {
    for (auto it = texts_.begin(); it != texts_.end();) {
      if (renders_ > it->second.lastUse + kTextIdleRenders) {
        SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace engine::sdl
