#include "engine/host/SdlHost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/TextEntryBox.h"

namespace engine {

namespace {
// Longest step the game is given after a stall (a dragged window, a debugger
// stop), so actions do not jump.
constexpr float kMaxFrameStep = 0.25f;
// While minimised, events are polled this often (milliseconds) and nothing is drawn.
constexpr int kBackgroundPollMs = 100;
}  // namespace

bool SdlHost::displayAvailable() {
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  if (forced && (!std::strcmp(forced, "dummy") || !std::strcmp(forced, "offscreen"))) return false;
  if (!forced) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
  }
  return true;
}

std::unique_ptr<SdlHost> SdlHost::openWindow(const std::string& title, int width, int height) {
  if (!displayAvailable()) {
    engine::log("SdlHost: no display");
    return nullptr;
  }
  std::unique_ptr<SdlHost> host(new SdlHost());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::log("SdlHost: no display: %s", SDL_GetError());
    return nullptr;
  }
  host->videoStarted_ = true;
  host->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!host->window_) {
    engine::log("SdlHost: cannot open a window: %s", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(
      host->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    engine::log("SdlHost: no accelerated renderer (%s), drawing in software", SDL_GetError());
    renderer = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  // The frame size is the start-up's to give (its first one starts the game); resizes come as events.
  if (!host->install(renderer)) return nullptr;
  // Text boxes open SDL's text input while they are edited (the on-screen
  // keyboard on touch devices, composed text on the desktop).
  SDL_StopTextInput();
  ui::TextEntryBox::setKeyboardHandler([](ui::TextEntryBox*, bool open) {
    if (open)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  });
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  engine::log("SdlHost: %d x %d window drawn by \"%s\"%s", width, height, info.name ? info.name : "?",
              info.flags & SDL_RENDERER_PRESENTVSYNC ? " with vsync" : "");
  return host;
}

std::unique_ptr<SdlHost> SdlHost::openOffscreen() {
  std::unique_ptr<SdlHost> host(new SdlHost());
  // Every frame goes to a drawing surface of its own; this one only anchors the renderer.
  host->surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  if (!host->surface_) {
    engine::log("SdlHost: cannot draw off-screen: %s", SDL_GetError());
    return nullptr;
  }
  if (!host->install(SDL_CreateSoftwareRenderer(host->surface_))) return nullptr;
  // Nobody sees the frames in between: drawing them in software would cost far
  // more than the game itself.
  Director::getInstance()->setDrawsEveryFrame(false);
  return host;
}

bool SdlHost::install(SDL_Renderer* renderer) {
  if (!renderer) {
    engine::log("SdlHost: no renderer: %s", SDL_GetError());
    return false;
  }
  sdlRenderer_ = renderer;
  auto backend = std::make_unique<SdlRenderer>(renderer);
  renderer_ = backend.get();
  Director::getInstance()->setRenderer(std::move(backend));
  return true;
}

SdlHost::~SdlHost() {
  if (window_) ui::TextEntryBox::setKeyboardHandler(nullptr);
  // The director's renderer holds SDL textures of ours: it goes first.
  if (renderer()) Director::getInstance()->setRenderer(nullptr);
  if (surface_) Director::getInstance()->setDrawsEveryFrame(true);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SdlRenderer* SdlHost::renderer() const {
  // Someone may have installed another renderer meanwhile.
  return renderer_ && Director::getInstance()->getRenderer() == renderer_ ? renderer_ : nullptr;
}

void SdlHost::getFrameSize(int& width, int& height) const {
  if (window_) {
    SDL_GetWindowSize(window_, &width, &height);
    return;
  }
  Size design = Director::getInstance()->getWinSize();
  width = static_cast<int>(design.width);
  height = static_cast<int>(design.height);
}

void SdlHost::showError(const std::string& title, const std::string& text) {
  if (!window_) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_) != 0)
    log("SdlHost: cannot show the error box: %s", SDL_GetError());
}

bool SdlHost::pumpEvents() {
  if (!window_) return !quit_;
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (events_.route(event) == SdlEventRouter::Outcome::Quit) quit_ = true;
  return !quit_;
}

void SdlHost::runFrame(float dt) {
  Director::getInstance()->mainLoop(dt);
  if (window_)
    if (SdlRenderer* r = renderer()) r->present();
}

void SdlHost::run(const std::function<bool(unsigned long)>& afterFrame) {
  Director* director = Director::getInstance();
  unsigned long frame = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  while (pumpEvents() && !director->isEnded()) {
    if (window_ && events_.isInBackground()) {
      SDL_WaitEventTimeout(nullptr, kBackgroundPollMs);
      last = SDL_GetPerformanceCounter();  // time away is not game time
      continue;
    }
    float dt = static_cast<float>(director->getAnimationInterval());
    if (window_) {
      Uint64 now = SDL_GetPerformanceCounter();
      dt = std::min(kMaxFrameStep, static_cast<float>((now - last) / ticksPerSecond));
      last = now;
    }
    runFrame(dt);
    ++frame;
    if (afterFrame && !afterFrame(frame)) break;
    if (window_) {
      // Without vsync (some drivers ignore it) keep to the frame interval.
      double spent = (SDL_GetPerformanceCounter() - last) / ticksPerSecond;
      double wait = director->getAnimationInterval() - spent;
      if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
  }
}

bool SdlHost::saveFrame(const std::string& path) {
  SdlRenderer* r = renderer();
  if (r && !window_) {
    // Drawn twice: some screens (the inbox's rows) only look right from their
    // second drawing on, as they always do in a window.
    Director::getInstance()->drawScene();
    Director::getInstance()->drawScene();
  }
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!r || !r->readPixels(w, h, rgba)) {
    engine::log("SdlHost: no frame to save as \"%s\"", path.c_str());
    return false;
  }
  return savePng(path, w, h, rgba);
}

}  // namespace engine
