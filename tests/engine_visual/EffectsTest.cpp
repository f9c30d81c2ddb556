/*
 * Checks particles, render textures, clipping and drawn shapes either by their state after time
 * has passed or by the draw calls they make. For state, a node joins the fixture's scene and
 * host.advance moves time on. For draw calls, a node's visit() is handed a RecordingRenderer
 * directly, with an identity transform, and the test then reads the recorded lists. The lists keep
 * growing until a test clears them, so tests that visit twice either clear in between or remember
 * where the first visit ended.
 */
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "VisualFixture.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {
// Keeps what it is asked to draw, in order.
class RecordingRenderer : public HeadlessRenderer {
 public:
  // One entry per event, in call order across all kinds. The two lists below hold the geometry of
  // the quads and triangles named here.
  std::vector<std::string> calls;
  std::vector<Quad> quads;
  std::vector<std::vector<Vec2>> triangles;
  void drawQuad(const Quad& q) override {
    // The base class is still called, so its own handling of the draw goes on as without
    // recording.
    HeadlessRenderer::drawQuad(q);
    quads.push_back(q);
    calls.push_back("quad");
  }
  void drawTriangles(const std::vector<Vec2>& points, const Color4B& color) override {
    HeadlessRenderer::drawTriangles(points, color);
    triangles.push_back(points);
    calls.push_back("triangles");
  }
  // Runs the stencil callback between two markers, so whatever it draws is logged inside the
  // braces and can be told from the clipped content. The threshold is cut to three characters: 0.5
  // becomes "0.500000" and then "0.5".
  void beginClip(const std::function<void()>& stencil, float threshold, bool inverted) override {
    calls.push_back(std::string("clip ") + (inverted ? "inverted " : "") +
                    std::to_string(threshold).substr(0, 3));
    calls.push_back("stencil{");
    stencil();
    calls.push_back("}");
  }
  void endClip() override { calls.push_back("end clip"); }
};
}  // namespace

using EffectsTest = VisualTest;

TEST_F(EffectsTest, ParticlesEmitForTheirDurationThenEndAndRemoveThemselves) {
  ParticleSystem* stars = ParticleSystem::create("particles/stars.plist");
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->getTotalParticles(), 20);
  // 20 particles over 0.4 s is 50 a second, so about 15 should exist after the 0.3 s below, which
  // is inside the bounds of 5 and 20.
  EXPECT_FLOAT_EQ(stars->getEmissionRate(), 20 / 0.4f);
  EXPECT_TRUE(stars->getConfig().additive);
  ASSERT_NE(stars->getTexture(), nullptr) << "texture beside the description";
  stars->setAutoRemoveOnFinish(true);
  stars->setPosition(Vec2(100, 100));
  scene()->addChild(stars);

  host.advance(0.3f);
  EXPECT_TRUE(stars->isActive());
  EXPECT_GT(stars->getParticleCount(), 5);
  EXPECT_LE(stars->getParticleCount(), 20);
  // Free particles fly up (angle 90) from where they were emitted, in world space.
  for (const auto& p : stars->getParticles()) {
    EXPECT_NEAR(p.position.x, 100, 1e-3);
    EXPECT_GE(p.position.y, 100);
  }
  host.advance(0.3f);  // past the 0.5 s duration
  EXPECT_FALSE(stars->isActive());
  EXPECT_GT(stars->getParticleCount(), 0) << "living particles finish their lives";
  // Being removed from the scene may drop the last reference. This one keeps the object valid for
  // the two checks after the advance, and the release() at the end balances it.
  stars->retain();
  host.advance(0.5f);
  EXPECT_EQ(stars->getParticleCount(), 0);
  EXPECT_EQ(stars->getParent(), nullptr) << "removed itself when done";
  stars->release();
}

TEST_F(EffectsTest, GroupedParticlesMoveWithTheSystemFreeOnesStay) {
  ParticleSystem* free = ParticleSystem::create("particles/stars.plist");
  ParticleSystem* grouped = ParticleSystem::create("particles/stars.plist");
  grouped->setPositionType(ParticleSystem::PositionType::Grouped);
  scene()->addChild(free);
  scene()->addChild(grouped);
  host.advance(0.1f);
  // Both systems move after they have emitted at the origin, which is what separates the two
  // modes: free particles stay behind, grouped ones are carried along.
  free->setPosition(Vec2(300, 0));
  grouped->setPosition(Vec2(300, 0));
  RecordingRenderer r;
  r.beginFrame(Size(720, 1280), Color4B());
  free->visit(&r, AffineTransform());
  // Both systems draw into the same recorder, so this count marks where the grouped system's quads
  // begin.
  size_t freeQuads = r.quads.size();
  ASSERT_GT(freeQuads, 0u);
  for (size_t i = 0; i < freeQuads; ++i) EXPECT_LT(r.quads[i].bl.x, 100);
  grouped->visit(&r, AffineTransform());
  ASSERT_GT(r.quads.size(), freeQuads);
  // The system stands at x = 300. The margin of 50 leaves room for a quad's left edge lying to the
  // left of its particle's centre.
  for (size_t i = freeQuads; i < r.quads.size(); ++i) EXPECT_GT(r.quads[i].bl.x, 250);
}

TEST_F(EffectsTest, MissingOrBrokenParticleFilesGiveAnIdleSystem) {
  // Twice each: a bad file is never kept as if it were good.
  for (const char* file : {"particles/absent.plist", "particles/broken.plist", "particles/absent.plist",
                           "particles/broken.plist"}) {
    // A new capture for each file, so the second attempt at the same file has to log its name
    // again.
    LogCapture log;
    ParticleSystem* s = ParticleSystem::create(file);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(log.contains(file));
    scene()->addChild(s);
    host.advance(0.2f);
    EXPECT_EQ(s->getParticleCount(), 0);
    EXPECT_FALSE(s->isActive());
  }
}

TEST_F(EffectsTest, RenderTextureSavesAPictureOfItsSize) {
  RenderTexture* rt = RenderTexture::create(64, 48);
  ASSERT_NE(rt, nullptr);
  Sprite* s = Sprite::create("pictures/red_64x32.png");
  // The centre of the 64 by 48 target.
  s->setPosition(Vec2(32, 24));
  rt->begin();
  rt->drawNode(s);
  rt->end();
  ASSERT_TRUE(rt->saveToFile("capture.png"));
  std::string path = (writable_ / "capture.png").string();
  SDL_Surface* saved = IMG_Load(path.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, 64);
  EXPECT_EQ(saved->h, 48);
  SDL_FreeSurface(saved);
  // No partly written file may stay beside the finished picture.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  LogCapture log;
  // A name that climbs out of the writable folder must be refused, and the log must say which one.
  EXPECT_FALSE(rt->saveToFile("../escape.png"));
  EXPECT_TRUE(log.contains("escape.png"));
  EXPECT_EQ(rt->getSprite()->getContentSize(), Size(64, 48));
}

TEST_F(EffectsTest, ClippingNodeDrawsItsChildrenInsideTheStencil) {
  Sprite* stencil = Sprite::create("pictures/disc_32.png");
  ClippingNode* clip = ClippingNode::create(stencil);
  clip->setAlphaThreshold(0);
  clip->addChild(Sprite::create("pictures/red_64x32.png"));
  RecordingRenderer r;
  clip->visit(&r, AffineTransform());
  // The quad inside the braces is the disc used as stencil; the one after them is the red child,
  // drawn while the clip is in force.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"clip 0.0", "stencil{", "quad", "}", "quad", "end clip"}));

  r.calls.clear();
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  clip->visit(&r, AffineTransform());
  EXPECT_EQ(r.calls.front(), "clip inverted 0.5");
}

TEST_F(EffectsTest, DrawNodeFillsTrianglesInItsSpace) {
  DrawNode* d = DrawNode::create();
  d->drawTriangle(Vec2(0, 0), Vec2(10, 0), Vec2(0, 10), Color4F{1, 0, 0, 1});
  Vec2 square[] = {Vec2(0, 0), Vec2(4, 0), Vec2(4, 4), Vec2(0, 4)};
  // The border width is 0, so the polygon adds a single fill call: four corners make two
  // triangles, six points.
  d->drawPolygon(square, 4, Color4F{0, 1, 0, 1}, 0, Color4F{0, 0, 0, 0});
  d->drawDot(Vec2(5, 5), 2, Color4F{0, 0, 1, 1});
  d->setPosition(Vec2(100, 200));
  RecordingRenderer r;
  d->visit(&r, AffineTransform());
  ASSERT_EQ(r.triangles.size(), 3u);
  // Points reach the renderer already moved by the node's position: (10, 0) arrives as (110, 200).
  EXPECT_EQ(r.triangles[0], (std::vector<Vec2>{Vec2(100, 200), Vec2(110, 200), Vec2(100, 210)}));
  EXPECT_EQ(r.triangles[1].size(), 6u) << "a quadrilateral is two triangles";
  // How finely the dot is divided is left open; its points must merely form whole triangles.
  EXPECT_EQ(r.triangles[2].size() % 3, 0u);
  d->clear();
  r.triangles.clear();
  d->visit(&r, AffineTransform());
  EXPECT_TRUE(r.triangles.empty());
}
