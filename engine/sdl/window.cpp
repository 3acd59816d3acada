/*
 * Brings up SDL, opens the window and its renderer, and ties graphics, audio, input and platform
 * to them. The constructor fixes the order: hints and video first, then open, then the parts that
 * need the renderer, and measure last because it writes to several of them. Afterwards pumpEvents
 * leads through input_ to onEvent, and present measures again before it draws. resetDisplay,
 * reached through the platform's callback, swaps the window and renderer while the other parts
 * live on.
 */
#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <stdexcept>

namespace engine::sdl {

namespace {

// Video without a display (CI, a screenshot on a server) goes to SDL's off-screen
// driver, which still renders, with GL where Mesa offers it.
bool startVideo(bool hidden) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  if (!hidden) return false;
  // These drivers show nothing, so they are tried for a hidden window alone; a visible one reports
  // the failure instead.
  for (const char* driver : {"offscreen", "dummy"})
    if (SDL_VideoInit(driver) == 0) return true;
  return false;
}

}  // namespace

Window::Window(const WindowOptions& o) : options_(o) {
  // SDL reads this hint when a texture is created, so it has to be set before the first one; "1"
  // asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The game reads fingers and the mouse itself; SDL's copies of one as the other would
  // count a touch twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  // With the trap on, Android's back button arrives as a key event instead of closing the
  // activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_EVENTS) != 0 || !startVideo(o.hidden))
    throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
  // SDL can also settle on one of these drivers by itself, for example through its environment
  // variable, so a visible window checks which one it got.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!o.hidden && (driver == "offscreen" || driver == "dummy"))
    throw std::runtime_error("no display to open a window on (use --headless or --screenshot)");

  Uint32 flags = 0;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.fullscreen && !o.hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  open(o.width, o.height, flags, 0);

  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) SDL_Log("tarnel: no text: %s", TTF_GetError());
  const std::filesystem::path assets(o.assetsDir);
  graphics_ =
      std::make_unique<Graphics>(renderer_, (assets / "fonts" / "Comfortaa-Bold.ttf").string());
  platform_ = std::make_unique<Platform>(o.dataDir, o.os);
  // The callback holds this Window's address, which is one reason the object must not be copied or
  // moved.
  platform_->reset = [this](int aa, bool vsync) { resetDisplay(aa, vsync); };
  platform_->aaLevels = aaLevels_;
  audio_ = o.audio
               ? std::make_unique<Audio>((assets / "sounds").string(), (assets / "music").string())
               : nullptr;
  // Without sound an Audio with empty paths and a zero is made, so audio_ is never null and
  // onEvent can use it unchecked.
  if (!audio_) audio_ = std::make_unique<Audio>("", "", 0);
  input_.onEvent = [this](const SDL_Event& e) { onEvent(e); };
  measure();
}

// Opens the window and its renderer: the GPU one where there is one, else software.
void Window::open(int w, int h, Uint32 extraFlags, int samples) {
  // SDL applies GL attributes when the window is created, so both must be set before
  // SDL_CreateWindow; changing the sample count later takes a new window.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | extraFlags);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 320, 180);
  const Uint32 gpu = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                     (options_.vsync && !options_.hidden ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_ = SDL_CreateRenderer(window_, -1, gpu);
  if (!renderer_) {
    SDL_Log("tarnel: no GPU renderer (%s); drawing in software", SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_)
    throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // Vsync is a request that the driver may turn down, so the flag is read back from the renderer.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  samples_ = samples;
  // The GPU's multisampling levels, read from the renderer's own GL context.
  aaLevels_ = 0;
  // The prefix test accepts both the opengl and the opengles2 renderers. The levels are separate
  // bits, so their sum works as a mask: a maximum of 4 gives 2 + 4 = 6.
  if (std::string(info.name).rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext()) {
    using GetIntegerv = void (*)(unsigned, int*);
    auto get = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    int max = 0;
    if (get) get(0x8D57 /* GL_MAX_SAMPLES */, &max);
    for (int level : {2, 4, 8})
      if (max >= level) aaLevels_ += level;
  }
}

// The display remade with multisampling (the game asks for 8x where 4x and 8x are
// offered) and vsync. A new level needs a new window and renderer: every texture is
// made again and the game's surfaces are lost, which it notices and rebuilds.
void Window::resetDisplay(int antiAlias, bool vsync) {
  options_.vsync = vsync;
  const bool level = antiAlias == 2 || antiAlias == 4 || antiAlias == 8;
  // With a mask of 6, level 4 passes (6 & 4 is 4) and 8 is refused (6 & 8 is 0). A refused or
  // unchanged level still has its vsync setting applied to the present renderer.
  const bool offered = antiAlias == 0 || (level && (aaLevels_ & antiAlias) != 0);
  if (options_.hidden || !offered || antiAlias == samples_) {
    if (SDL_RenderSetVSync(renderer_, vsync && !options_.hidden ? 1 : 0) == 0)
      vsync_ = vsync && !options_.hidden;
    return;
  }
  int w = options_.width, h = options_.height;
  SDL_GetWindowSize(window_, &w, &h);
  const Uint32 keep =
      SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED);
  // open works out aaLevels_ afresh from the context it gets; the earlier reading is saved here
  // and put back, so the offer to the game does not change with the level in use.
  const int levels = aaLevels_;
  // Graphics is given null before its renderer is destroyed, and the new renderer once that
  // exists, so it is not left holding a dead pointer.
  graphics_->attach(nullptr);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  // Both are cleared because open may throw, and the destructor destroys whatever is not null.
  renderer_ = nullptr;
  window_ = nullptr;
  try {
    open(w, h, keep, antiAlias);
  } catch (const std::runtime_error& e) {
    SDL_Log("tarnel: no %dx multisampling (%s); going on without", antiAlias, e.what());
    open(w, h, keep, 0);
  }
  aaLevels_ = levels;
  platform_->aaLevels = levels;
  graphics_->attach(renderer_);
  measure();
}

// Audio and graphics go first, while the renderer and SDL's libraries they were built on still
// exist; SDL_Quit comes last.
Window::~Window() {
  audio_.reset();
  graphics_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

// The pointers are borrowed: Window keeps ownership, so the Backend must not be used after it is
// gone.
engine::Backend Window::backend() {
  return {graphics_.get(), audio_.get(), &input_, platform_.get()};
}

// The display is what the window can draw on, in pixels; the touch map follows the view.
void Window::measure() {
  // ww and wh are in window units, dw and dh in pixels; on a high-density screen they differ, and
  // the touch map needs both.
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (options_.hidden) {
    dw = options_.width;
    dh = options_.height;
  } else if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0) {
    dw = ww;
    dh = wh;
  }
  // Both sizes must be positive to count. They change what the platform reports to the game, while
  // drawing still uses the real output size.
  if (options_.displayWidth > 0 && options_.displayHeight > 0)
    platform_->measure.update(options_.displayWidth, options_.displayHeight);
  else
    platform_->measure.update(dw, dh);
  graphics_->setOutputSize(dw, dh);
  const Frame& f = graphics_->lastFrame();
  // Until a frame with a view has been drawn, 896 x 504 stands for it, so the fit has a usable
  // size.
  const double vw = f.view.w > 0 ? f.view.w : 896, vh = f.view.h > 0 ? f.view.h : 504;
  const Port p = fitView(vw, vh, dw, dh);
  ScreenMap m;
  m.windowW = ww;
  m.windowH = wh;
  m.drawW = dw;
  m.drawH = dh;
  m.portX = p.x;
  m.portY = p.y;
  m.portW = p.w;
  m.portH = p.h;
  m.displayW = platform_->measure.width();
  m.displayH = platform_->measure.height();
  input_.feed.setMap(m);
}

void Window::onEvent(const SDL_Event& e) {
  graphics_->handleEvent(e);
  // One change can bring several of these events, such as a minimise together with a focus loss,
  // so suspend or resume may be called repeatedly in a row.
  if (e.type == SDL_APP_WILLENTERBACKGROUND) audio_->suspend();
  if (e.type == SDL_APP_DIDENTERFOREGROUND) audio_->resume();
  if (e.type == SDL_WINDOWEVENT) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        audio_->suspend();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
        audio_->resume();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
        measure();
        break;
      default:
        break;
    }
  }
}

void Window::pumpEvents() {
  input_.pump();
}

void Window::present(double t) {
  // Measured for each picture and not just on resize, because the view can change from one frame
  // to the next and the touch map depends on it.
  measure();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  graphics_->render(t, w, h);
  SDL_RenderPresent(renderer_);
}

bool Window::screenshot(const std::string& path) {
  // The size comes from the options, so resizing the window does not alter the picture.
  const int w = options_.width, h = options_.height;
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    SDL_Log("tarnel: cannot make the screenshot's canvas: %s", SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(renderer_, target);
  graphics_->render(1, w, h);
  // The pixels are read while the canvas is still the render target; after the reset below, the
  // read would come from the window.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                         shot->pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  if (ok) {
    // The picture is opaque: a saved alpha channel would show the bars as holes.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) SDL_Log("tarnel: cannot save the screenshot %s: %s", path.c_str(), SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

bool Window::minimised() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL reports a rate of 0 when it does not know it; that case and a failed query both end in the
  // 60 below.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

std::string Window::rendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name ? info.name : "";
}

std::string Window::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

}  // namespace engine::sdl
