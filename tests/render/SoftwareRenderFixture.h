/*
 * Gives rendering tests a director that draws through SDL into memory, with helpers to make
 * textures and compare colours. SetUp builds the SDL renderer and hands an engine renderer
 * wrapping it to the director; render() then steps one frame and copies its pixels into pixels_,
 * from which at() answers. A test has to call render() before at(), as width_ and height_ start at
 * 0 and at() then returns a default colour.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Director.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/textures/Texture2D.h"

// The director drawing with an SdlRenderer on SDL's software renderer: no
// display needed. Pixels are looked up by design coordinates.
class SoftwareRenderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The software renderer draws into this surface without owning it, so the surface has to
    // outlive sdl_ and is freed last.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    // RENDER_TESTS_ON_WINDOW=1 (with a display, e.g. under xvfb-run) runs the
    // same checks on a window's accelerated renderer instead.
    if (const char* onWindow = std::getenv("RENDER_TESTS_ON_WINDOW"); onWindow && *onWindow == '1') {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      window_ = SDL_CreateWindow("render test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
      ASSERT_NE(window_, nullptr) << SDL_GetError();
      sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    } else {
      sdl_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    auto renderer = std::make_unique<engine::SdlRenderer>(sdl_);
    // The raw pointer is taken before the move, which leaves the local unique_ptr empty.
    renderer_ = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
  }

  void TearDown() override {
    // The engine renderer wraps sdl_, so the director lets go of it before SDL_DestroyRenderer
    // runs. The null checks below matter because GoogleTest calls TearDown even when an ASSERT
    // ended SetUp early.
    engine::Director::getInstance()->setRenderer(nullptr);
    EngineTest::TearDown();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  // Draws one frame and keeps its pixels.
  void render() {
    host.step();
    ASSERT_TRUE(renderer_->readPixels(width_, height_, pixels_));
  }

  engine::Color4B at(float x, float y) const {
    // Design y grows upwards while the stored rows run from the top: with height_ 100, y 0 reads
    // row 99 and y 99 reads row 0.
    int px = static_cast<int>(x), py = height_ - 1 - static_cast<int>(y);
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return {};
    const uint8_t* p = &pixels_[(static_cast<size_t>(py) * width_ + px) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  // A square picture in four colours, so orientation shows: red top-left,
  // green top-right, blue bottom-left, white bottom-right.
  static engine::Texture2D* quadrants(int side) {
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        // Integer division picks the half: for side 4, x 0 and 1 give column 0, x 2 and 3 give
        // column 1. With an odd side the middle goes to the left or top half.
        engine::Color4B c = colourOfQuadrant(x * 2 / side, y * 2 / side);
        uint8_t* p = &rgba[(static_cast<size_t>(y) * side + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
    return engine::Texture2D::createWithPixels(side, side, std::move(rgba));
  }
  static engine::Color4B colourOfQuadrant(int column, int row) {
    static const engine::Color4B colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                                  {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    return colours[row][column];
  }

  static engine::Texture2D* solid(int w, int h, engine::Color4B c) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
      rgba[i] = c.r, rgba[i + 1] = c.g, rgba[i + 2] = c.b, rgba[i + 3] = c.a;
    return engine::Texture2D::createWithPixels(w, h, std::move(rgba));
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  engine::SdlRenderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

// Colour channels within a tolerance (blending rounds differently per renderer).
inline ::testing::AssertionResult near(const engine::Color4B& actual, const engine::Color4B& expected,
                                       int tolerance = 3) {
  // The tolerance is inclusive: with 3, a difference of 3 passes and 4 fails.
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a))
    return ::testing::AssertionFailure() << "got (" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                         << ", " << +actual.a << "), expected (" << +expected.r << ", "
                                         << +expected.g << ", " << +expected.b << ", " << +expected.a << ")";
  return ::testing::AssertionSuccess();
}
