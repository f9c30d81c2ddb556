// Whole frames drawn by the SDL backend: a board-like scene of a full-screen
// background, 42 blocks, labels and a draw node, then the same with a scissor
// clip and with a masked (alpha-tested) clip. On SDL's software renderer (what
// the off-screen pictures use), and, when a display is present, on a hidden
// window's accelerated renderer, shown every frame (no vsync); and by the
// engine's own SoftwareRenderer, which draws the headless journey's pictures.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/LabelTTF.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/host/SdlHost.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/software/SoftwareRenderer.h"
#include "engine/textures/Texture2D.h"

using namespace engine;

namespace {

// Builds a colour gradient with red growing along x and green along y, either fully opaque or cut
// to a disc by its alpha.
Texture2D* picture(int w, int h, bool disc) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Four bytes per pixel, row after row: at width 96, pixel (2, 1) starts at byte (96 + 2) * 4
      // = 392.
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      float dx = x - w / 2.0f, dy = y - h / 2.0f;
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = 128;
      // The radius is half the width, so discs need square pictures. At 96 by 96 the limit is
      // 2304; the corner (0, 0) is at 48² + 48² = 4608 and becomes transparent.
      p[3] = !disc || dx * dx + dy * dy < w * w / 4.0f ? 255 : 0;
    }
  return Texture2D::createWithPixels(w, h, std::move(rgba));
}

// The numeric values travel as benchmark arguments and are cast back in runFrames(), so their
// order must match the label in clipCases().
enum class Clip { None, Scissor, Mask };
enum class Backend { SdlSoftware, SdlWindow, Engine };

// The scene in the director, drawn by an SdlRenderer on a scratch surface's
// software renderer or on a hidden window's renderer.
class BenchFrame {
 public:
  // An early return leaves sdl_ null, which ready() reports; the destructor copes with such a
  // half-built object.
  BenchFrame(Clip clip, Backend backend) {
    const bool onWindow = backend == Backend::SdlWindow;
    // The Engine backend also gets an SDL renderer on this surface, which keeps ready() true
    // although SoftwareRenderer does the drawing.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    if (onWindow) {
      if (!SdlHost::displayAvailable() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
      window_ = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
      sdl_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                     : nullptr;
    } else {
      sdl_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (!sdl_) return;
    auto* director = Director::getInstance();
    director->reset();
    if (backend == Backend::Engine)
      director->setRenderer(std::make_unique<SoftwareRenderer>());
    else
      director->setRenderer(std::make_unique<SdlRenderer>(sdl_));
    Scene* scene = Scene::create();
    scene->addChild(Sprite::createWithTexture(picture(720, 1280, false)));
    scene->getChildren().back()->setAnchorPoint(Vec2(0, 0));

    Node* board = Node::create();
    if (clip != Clip::None) {
      Node* stencil;
      if (clip == Clip::Scissor) {
        auto* rect = DrawNode::create();
        // An upright rectangle of 640 by 700 centred on (360, 550), the same centre as the disc of
        // the mask case.
        Vec2 corners[4] = {{40, 200}, {680, 200}, {680, 900}, {40, 900}};
        rect->drawPolygon(corners, 4, Color4F{1, 1, 1, 1}, 0, Color4F{});
        stencil = rect;
      } else {
        auto* disc = Sprite::createWithTexture(picture(640, 640, true));
        disc->setPosition(Vec2(360, 550));
        stencil = disc;
      }
      auto* clipper = ClippingNode::create(stencil);
      // The disc's alpha is either 0 or 1, so 0.5 separates inside from outside.
      clipper->setAlphaThreshold(clip == Clip::Mask ? 0.5f : 1);
      clipper->addChild(board);
      scene->addChild(clipper);
    } else {
      scene->addChild(board);
    }
    // All 42 blocks share this one texture.
    Texture2D* block = picture(96, 96, true);
    for (int column = 0; column < 7; ++column)
      for (int row = 0; row < 6; ++row) {
        auto* s = Sprite::createWithTexture(block);
        // Odd columns sit half a row step higher: column 1, row 2 lands at x = 80 + 94 = 174 and y
        // = 260 + 208 + 52 = 520.
        s->setPosition(Vec2(80 + column * 94.0f, 260 + row * 104.0f + (column % 2) * 52.0f));
        s->setRotation(static_cast<float>(column * 7));
        board->addChild(s);
      }
    auto* lines = DrawNode::create();
    // Partly transparent, so the segment has to be blended with what lies beneath it.
    lines->drawSegment(Vec2(80, 300), Vec2(600, 800), 8, Color4F{1, 1, 0, 0.8f});
    scene->addChild(lines);
    for (int i = 0; i < 4; ++i) {
      auto* label = LabelTTF::create("Score 123456", "Arial", 36);
      label->setPosition(Vec2(360, 1000.0f + i * 60));
      scene->addChild(label);
    }
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 96), 720, 120));
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);  // uploads and surfaces happen here
  }
  ~BenchFrame() {
    // The scene and the engine's renderer go first, because SdlRenderer was built on sdl_. The SDL
    // renderer then goes before the window or surface it draws to.
    Director::getInstance()->reset();
    Director::getInstance()->setRenderer(nullptr);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_FreeSurface(surface_);
  }
  bool ready() const { return sdl_ != nullptr; }
  void draw() {
    auto* director = Director::getInstance();
    director->mainLoop(1.0f / 60);
    // The cast holds because window_ is set only for the SdlWindow backend, which installs an
    // SdlRenderer.
    if (window_) static_cast<SdlRenderer*>(director->getRenderer())->present();
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

void runFrames(benchmark::State& state, Backend backend) {
  BenchFrame frame(static_cast<Clip>(state.range(0)), backend);
  if (!frame.ready()) {
    // Without a display the window case is marked as skipped with this message, and the remaining
    // benchmarks still run.
    state.SkipWithError("no renderer (a window needs a display)");
    return;
  }
  for (auto _ : state) frame.draw();
  // Read while frame is alive, since its destructor takes the renderer away from the director.
  state.counters["draws"] = Director::getInstance()->getRenderer()->getDrawCount();
}

void BM_SoftwareFrame(benchmark::State& state) { runFrames(state, Backend::SdlSoftware); }
void BM_WindowFrame(benchmark::State& state) { runFrames(state, Backend::SdlWindow); }
void BM_EngineSoftwareFrame(benchmark::State& state) { runFrames(state, Backend::Engine); }

void clipCases(benchmark::internal::Benchmark* b) {
  b->Arg(static_cast<int>(Clip::None))
      ->Arg(static_cast<int>(Clip::Scissor))
      ->Arg(static_cast<int>(Clip::Mask))
      ->ArgName("clip(0none,1scissor,2mask)")
      ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_SoftwareFrame)->Apply(clipCases);
BENCHMARK(BM_WindowFrame)->Apply(clipCases);
BENCHMARK(BM_EngineSoftwareFrame)->Apply(clipCases);

}  // namespace

BENCHMARK_MAIN();
