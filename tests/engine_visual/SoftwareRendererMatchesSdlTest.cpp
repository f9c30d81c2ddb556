// The journey's pictures are drawn by SoftwareRenderer; the desktop draws
// with SDL. The same scenes drawn by both must look alike.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "VisualFixture.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/LabelTTF.h"
#include "engine/2d/Layer.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/software/SoftwareRenderer.h"
#include "engine/textures/ImageCodec.h"
#include "engine/textures/Texture2D.h"

using engine::Color4B;
using engine::Vec2;

namespace {

// Four bytes per pixel; compare() steps through them in fours and takes a quarter of the byte
// count as the number of pixels.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

struct Difference {
  double mean = 0;      // per channel, over the whole picture
  double offShare = 0;  // share of pixels with a channel more than 48 off
};

// One pixel in a hundred, off by 60 in one channel, gives a mean of 60 / 400 = 0.15 and an
// offShare of 0.01. The mean shows a slight shift everywhere, the share a few badly wrong pixels
// that the mean would hide.
Difference compare(const Picture& a, const Picture& b) {
  Difference d;
  // Pictures that cannot be compared count as completely different, which also avoids dividing by
  // zero below. Equal byte counts do not prove equal shapes, so expectAlike checks width and
  // height first.
  if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return {255, 1};
  size_t off = 0;
  double sum = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 4; ++c) {
      int e = std::abs(a.rgba[i + c] - b.rgba[i + c]);
      sum += e;
      worst = std::max(worst, e);
    }
    // The worst channel decides, so a pixel counts once however many of its channels are off.
    if (worst > 48) ++off;
  }
  d.mean = sum / a.rgba.size();
  d.offShare = static_cast<double>(off) / (a.rgba.size() / 4);
  return d;
}

// A picture in which turning or mirroring shows: red grows to the right, green downwards, blue
// forms checks of 4 pixels, and the left quarter is half transparent. For a width of 64 that is x
// below 16. Both sides must be at least 2, because the ramps divide by w - 1 and h - 1.
engine::Texture2D* gradientPicture(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
      p[2] = static_cast<uint8_t>(((x / 4 + y / 4) % 2) * 200);
      p[3] = static_cast<uint8_t>(x < w / 4 ? 128 : 255);
    }
  return engine::Texture2D::createWithPixels(w, h, std::move(rgba));
}

// Gives each test an SDL renderer that draws into a surface in memory, so no window is needed, and
// the means to draw one scene with both renderers.
class SoftwareRendererMatchesSdl : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    // The director must let go of its renderer first, as an SdlRenderer works on sdl_. After that
    // the SDL renderer goes before the surface it draws into.
    engine::Director::getInstance()->setRenderer(nullptr);
    VisualTest::TearDown();
    // Checked for null because TearDown also runs when an assertion in SetUp stopped it halfway.
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  Picture drawWith(std::unique_ptr<engine::Renderer> renderer) {
    // Taken before ownership moves to the director, so the pixels can still be read after drawing.
    // The pointer is good until the next setRenderer call.
    engine::Renderer* r = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    engine::Director::getInstance()->drawScene();
    Picture p;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. After a failed read the picture goes back as it stands.
    EXPECT_TRUE(r->readPixels(p.width, p.height, p.rgba));
    return p;
  }

  // Draws the scene as it stands with both renderers and holds them together.
  void expectAlike(const char* what, double maxMean = 1.5, double maxOffShare = 0.01) {
    host.step();  // lets the scene settle (actions, particles) before both draw the same frame
    Picture sdl = drawWith(std::make_unique<engine::SdlRenderer>(sdl_));
    Picture soft = drawWith(std::make_unique<engine::SoftwareRenderer>());
    ASSERT_EQ(soft.width, sdl.width);
    ASSERT_EQ(soft.height, sdl.height);
    Difference d = compare(soft, sdl);
    // Setting the variable is optional, and the result of writing is ignored, so a failed dump
    // does not change the outcome of the test.
    if (const char* dump = std::getenv("RENDER_COMPARE_DUMP")) {  // a folder to look at both pictures in
      std::string error;
      engine::ImageCodec::writePng(std::string(dump) + "/" + what + "-sdl.png",
                                   {sdl.width, sdl.height, sdl.rgba}, error);
      engine::ImageCodec::writePng(std::string(dump) + "/" + what + "-soft.png",
                                   {soft.width, soft.height, soft.rgba}, error);
    }
    // Printed for passing scenes too, so a difference creeping towards its limit can be seen
    // before it fails.
    std::printf("[ %s ] mean channel difference %.3f, pixels far off %.4f%%\n", what, d.mean,
                d.offShare * 100);
    EXPECT_LE(d.mean, maxMean) << what;
    EXPECT_LE(d.offShare, maxOffShare) << what;
  }

  // The order of -10 keeps it beneath nodes added with the default order, whenever they are added.
  // Its opaque colour gives see-through pixels something definite to blend with.
  void background(Color4B c = {20, 30, 60, 255}) { scene()->addChild(engine::LayerColor::create(c), -10); }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

}  // namespace

TEST_F(SoftwareRendererMatchesSdl, SpritesPlainScaledTurnedAndMirrored) {
  background();
  struct Placement {
    // The rows below cover enlarging and shrinking, a quarter turn and odd angles, mirroring on
    // either axis or both, and partial opacity, some of them combined.
    float x, y, scale, rotation;
    bool flipX, flipY;
    uint8_t opacity;
  } placements[] = {{100, 1100, 1, 0, false, false, 255},     {300, 1100, 2.5f, 0, false, false, 255},
                    {560, 1050, 1.7f, 30, false, false, 255}, {150, 700, 2, 90, true, false, 200},
                    {450, 700, 3, -12, false, true, 255},     {300, 300, 0.6f, 0, true, true, 128}};
  for (const Placement& p : placements) {
    auto* sprite = engine::Sprite::createWithTexture(gradientPicture(64, 48));
    sprite->setPosition(Vec2(p.x, p.y));
    sprite->setScale(p.scale);
    sprite->setRotation(p.rotation);
    sprite->setFlipX(p.flipX);
    sprite->setFlipY(p.flipY);
    sprite->setOpacity(p.opacity);
    // A tint other than white, so both renderers must multiply colours and not just copy the
    // texture.
    sprite->setColor(engine::Color3B(255, 220, 180));
    scene()->addChild(sprite);
  }
  // Turned checks sample their nearest texels a hair apart from SDL: more far-off pixels, on edges only.
  expectAlike("sprites", 1.5, 0.02);
}

TEST_F(SoftwareRendererMatchesSdl, AtlasFramesUprightAndStoredTurned) {
  background();
  auto* frames = engine::SpriteFrameCache::getInstance();
  // The frames have to be in the cache before sprites can be made from their names.
  ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas/blocks.plist", "atlas/blocks.png"));
  const char* names[] = {"blue_turned.png", "blue_turned.png", "blue_turned.png"};
  for (int i = 0; i < 3; ++i) {
    auto* sprite = engine::Sprite::createWithSpriteFrameName(names[i]);
    ASSERT_NE(sprite, nullptr);
    // The same turned frame is placed at x = 150, 350 and 550 with scales 1, 2 and 3, the last one
    // mirrored, so turning it upright is tested together with scaling and flipping.
    sprite->setPosition(Vec2(150.0f + i * 200, 640));
    sprite->setScale(1.0f + i);
    sprite->setFlipX(i == 2);
    scene()->addChild(sprite);
  }
  expectAlike("atlas frames");
}

TEST_F(SoftwareRendererMatchesSdl, Label) {
  background();
  // The dash and the accented letter lie outside ASCII, so the text takes more bytes than
  // characters.
  auto* label = engine::LabelTTF::create("Score 1234 — Wé!", "Helvetica", 40);
  label->setPosition(Vec2(360, 640));
  label->setColor(engine::Color3B(255, 230, 120));
  scene()->addChild(label);
  expectAlike("label");
}

TEST_F(SoftwareRendererMatchesSdl, ClippedNodes) {
  background();
  auto* disc = engine::Sprite::create("pictures/disc_32.png");
  ASSERT_NE(disc, nullptr);
  disc->setScale(6);
  disc->setPosition(Vec2(250, 800));
  auto* byAlpha = engine::ClippingNode::create(disc);
  // The stencil is cut by its alpha: the picture inside shows where the disc reaches the
  // threshold, which tests a curved edge.
  byAlpha->setAlphaThreshold(0.5f);
  auto* inside = engine::Sprite::createWithTexture(gradientPicture(64, 48));
  inside->setScale(5);
  inside->setPosition(Vec2(250, 800));
  byAlpha->addChild(inside);
  scene()->addChild(byAlpha);

  auto* rect = engine::LayerColor::create(Color4B(255, 255, 255, 255), 200, 150);
  rect->setPosition(Vec2(400, 300));
  auto* byRectangle = engine::ClippingNode::create(rect);
  // Reaches past the stencil on every side, so each visible edge comes from the clip. At alpha 160
  // the background must also show through inside it.
  auto* red = engine::LayerColor::create(Color4B(255, 0, 0, 160), 400, 400);
  red->setPosition(Vec2(350, 200));
  byRectangle->addChild(red);
  scene()->addChild(byRectangle);
  expectAlike("clipped nodes");
}

TEST_F(SoftwareRendererMatchesSdl, AdditiveParticles) {
  background(Color4B(40, 20, 20, 255));
  auto* particles = engine::ParticleSystem::create("particles/stars.plist");
  ASSERT_NE(particles, nullptr);
  particles->setPosition(Vec2(360, 640));
  scene()->addChild(particles);
  // Lets particles build up first; a system that has just been added would leave little to
  // compare.
  for (int i = 0; i < 30; ++i) host.step();
  auto* glow = engine::Sprite::create("particles/star.png");
  ASSERT_NE(glow, nullptr);
  // An ordinary sprite with additive blending, so the blend mode is also compared outside the
  // particle system. Being added after the steps above, it goes through just the one step in
  // expectAlike.
  glow->setAdditiveBlending(true);
  glow->setScale(4);
  glow->setPosition(Vec2(200, 300));
  scene()->addChild(glow);
  expectAlike("additive particles");
}
