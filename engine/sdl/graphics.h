#pragma once
// The renderer: turns the game's display lists into pixels with SDL's GPU renderer (or
// its software one). Art is SVG, rasterised at the display's scale, so it stays crisp
// at any window size.
#include <SDL_blendmode.h>
#include <SDL_pixels.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/sdl/raster_cache.h"

struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// A rectangle in output pixels.
struct Port {
  double x = 0, y = 0, w = 0, h = 0;
};

// Where a view of viewW × viewH units goes in an output of outW × outH pixels: as
// large as fits without stretching, centred (the window's shape normally matches the
// view, measured from it; bars fill any difference).
Port fitView(double viewW, double viewH, int outW, int outH);

class Graphics : public engine::Graphics {
 public:
  Graphics(SDL_Renderer* renderer, std::string fontPath);
  ~Graphics() override;
  Graphics(const Graphics&) = delete;

  // Keeps the frame (and the one before, for interpolation) and draws what it draws
  // into surfaces at once, so surface contents follow logic frames, not renders.
  void submit(const Frame& frame) override;
  std::vector<int> takeLostSurfaces() override;
  // Frees the textures; the rasters they were made from stay, so drawing them again
  // costs an upload, not a rasterisation.
  void releaseTextures() override;
  // Has the workers rasterise every frame of these sprites at the current scale.
  void prefetch(const std::vector<const Sprite*>& sprites) override;
  // Whether a frame whose raster is not made yet waits for it (screenshots, tests) or
  // is left out until a worker has made it (the player's window: no frame stalls).
  void setWaitForArt(bool wait) { waitForArt_ = wait; }
  RasterCache& rasters() { return rasters_; }
  // Milliseconds the last render spent making art ready: rasterising on this thread,
  // waiting for a worker, uploading.
  double lastArtMs() const { return artMs_; }
  // Frames in the last render left out because their art was not ready.
  int lastPending() const { return pendingDraws_; }

  // The next frame does not follow on from the last (the room changed): no
  // interpolation across it.
  void breakContinuity() { breakNext_ = true; }
  // The size of what render() draws into, known before the first render.
  void setOutputSize(int w, int h);
  // Draws the picture a fraction t of the way from the previous logic frame to the
  // last one into the renderer's current target, of outW × outH pixels.
  void render(double t, int outW, int outH);
  // Moves to a new renderer (the window was remade): every texture is made again and
  // every surface is lost.
  void attach(SDL_Renderer* renderer);
  // Renderer resets (a phone's context loss, a driver reset) discard surfaces.
  void handleEvent(const SDL_Event& e);

  const Frame& lastFrame() const { return current_; }
  Port port() const { return port_; }
  // Whether the subtractive blend had to fall back to multiplying by the inverse colour.
  bool subtractFallback() const { return subtractFallback_; }
  // SDL calls that failed while drawing, for tests and logs.
  int failures() const { return failures_; }

 private:
  struct Transform {
    double ox = 0, oy = 0;  // room point at the target's top-left
    double px = 0, py = 0;  // that point's pixel
    double sx = 1, sy = 1;  // pixels per room unit
    double X(double x) const { return px + (x - ox) * sx; }
    double Y(double y) const { return py + (y - oy) * sy; }
  };
  // A sprite's frames at the current scale, each rasterised when first drawn.
  struct SpriteArt {
    double scale = 0;
    bool placeholder = false;
    int w = 0, h = 0;  // pixels of one frame
    std::vector<SDL_Texture*> frames;
    std::vector<SDL_Surface*> pixels;  // the raster each frame's texture was made from
    std::vector<uint64_t> used;        // render of the last draw, per frame
  };
  // One texture per distinct raster, shared by the frames that look the same.
  struct SharedTexture {
    SDL_Texture* texture = nullptr;
    RasterCache::Raster raster;  // held while its rows are still going up
    int rows = 0;                // rows uploaded so far
    int users = 0;               // frames showing it
    size_t bytes = 0;
  };
  struct Surface {
    SDL_Texture* texture = nullptr;
    double w = 0, h = 0;   // room units
    double scale = 1;      // pixels per room unit
    uint64_t lastUse = 0;  // logic frame
  };
  struct Text {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUse = 0;
  };

  void draw(const DrawCommand& c, const Transform& xf, const ViewRect& view);
  void drawSprite(const DrawCommand& c, const Transform& xf);
  void drawStretched(const DrawCommand& c, const Transform& xf);
  void drawTiled(const DrawCommand& c, const Transform& xf, const ViewRect& view);
  void drawRect(const DrawCommand& c, const Transform& xf);
  void drawCircle(const DrawCommand& c, const Transform& xf);
  void drawText(const DrawCommand& c, const Transform& xf);
  void drawStrip(const DrawCommand& c, const Transform& xf, bool textured);
  void drawSurface(const DrawCommand& c, const Transform& xf);
  void drawPlaceholder(const Sprite* s, const double corners[8], SDL_Color colour);
  void runSurfaceCommands(const Frame& frame);
  void collectSurfaces(uint64_t frame);

  SpriteArt& art(const Sprite* s);
  SDL_Texture* frameTexture(const Sprite* s, int frame);
  SDL_Texture* upload(const RasterCache::Raster& raster);
  void dropFrame(SpriteArt& a, size_t frame);
  void claimUploads(const Frame& f);
  void noteMissing() { ++pendingDraws_; }
  void destroyReleased(size_t bytes, size_t keep);
  SDL_Texture* reuseTexture(Uint32 format, int w, int h);
  TTF_Font* font(int pixels);
  void fillPolygon(const double* xy, int n, SDL_Color colour, SDL_BlendMode mode);
  void triangles(const std::vector<float>& xy, const std::vector<float>& uv, SDL_Texture* tex,
                 SDL_Color colour, const std::vector<int>& indices);
  bool setDrawBlend(Blend b, SDL_Color& colour);
  bool setTextureBlend(SDL_Texture* t, Blend b, SDL_Color& colour);
  void check(int rc, const char* what);
  void freeArt();
  void freeTexts();

  SDL_Renderer* r_;
  std::string fontPath_;
  Frame previous_, current_;
  bool continuous_ = false, breakNext_ = false;
  uint64_t lastRoom_ = 0;  // the room serial of the last frame
  int outW_ = 0, outH_ = 0;
  bool haveFrame_ = false;
  double scale_ = 1;  // pixels per room unit on the output
  Port port_;
  std::map<const Sprite*, SpriteArt> art_;
  RasterCache rasters_;
  std::map<SDL_Surface*, SharedTexture> textures_;
  int bandsThisRender_ = 0;  // bands of rows sent to the card in this render
  double opStart_ = 0;       // when the art being made ready now was started
  std::deque<std::pair<SDL_Texture*, size_t>> released_;  // freed, waiting to be reused
  size_t releasedBytes_ = 0;
  double artMs_ = 0;
  int pendingDraws_ = 0;  // bytes this render may still send to the card
  bool waitForArt_ = true;
  bool artPending_ = false;  // the last frameTexture found its raster still being made
  std::vector<const Sprite*> prefetchLater_;  // asked for before the scale was known
  size_t artBytes_ = 0;
  void trimArt();
  std::map<int, Surface> surfaces_;
  std::vector<int> lost_;
  std::map<std::pair<std::string, int>, Text> texts_;
  std::map<int, TTF_Font*> fonts_;
  uint64_t renders_ = 0;
  bool subtractFallback_ = false, subtractLogged_ = false;
  SDL_BlendMode subtract_, premultipliedMode_;
  bool premultiplied_ = true;  // until the renderer refuses the blend
  int failures_ = 0;
  bool fontFailed_ = false;
};

}  // namespace engine::sdl
