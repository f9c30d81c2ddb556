/*
 * Draws small scenes through the software SDL renderer and samples single pixels, in design
 * coordinates with y upwards, to check where things land and in what colour. A test builds nodes
 * under the fixture's scene, calls render and then asks at or inkIn about the finished frame;
 * sample points sit a few pixels inside or outside an edge so that smoothing there does not
 * matter. Sprites, shapes, clips, captures, labels, particles and scroll views are covered in
 * turn. The last tests look at resources: steady frames must not create new surfaces or uploads,
 * and textures must survive a change of renderer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "SoftwareRenderFixture.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/LabelTTF.h"
#include "engine/2d/Layer.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ScrollView.h"

using engine::Color4B;
using engine::Vec2;

namespace {
const Color4B kBlack{0, 0, 0, 255};
const Color4B kRed{255, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};

// A w × h picture of four quadrants (see colourOfQuadrant), in rows from the top.
std::vector<uint8_t> quadrantPixels(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      static const Color4B colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                            {{0, 0, 255, 255}, {255, 255, 255, 255}}};
      // The integer division gives 0 for the first half and 1 for the second: with h = 32, row 15
      // gives 30 / 32 = 0 and row 16 gives 32 / 32 = 1.
      Color4B c = colours[y * 2 / h][x * 2 / w];
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  return rgba;
}

// An opaque disc on a transparent square.
engine::Texture2D* discTexture(int side) {
  std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 0);
  float r = side / 2.0f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Measured from the pixel's centre, so the disc is symmetrical: with side 100 the corner
      // pixel is 49.5 off in both directions and 4900.5 exceeds 2500, hence transparent.
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      uint8_t* p = &rgba[(static_cast<size_t>(y) * side + x) * 4];
      // The colour is white outside the disc too; alpha alone carries the shape that the
      // alpha-tested stencils rely on.
      p[0] = p[1] = p[2] = 255;
      p[3] = dx * dx + dy * dy <= r * r ? 255 : 0;
    }
  return engine::Texture2D::createWithPixels(side, side, std::move(rgba));
}

engine::DrawNode* filledRect(float x0, float y0, float x1, float y1, engine::Color4F colour = {1, 1, 1, 1}) {
  engine::DrawNode* node = engine::DrawNode::create();
  Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  node->drawPolygon(corners, 4, colour, 0, colour);
  return node;
}

// Looks files up in the engine's visual fixtures while it lives.
class FixtureFiles {
 public:
  // The old root and search paths are saved in the initialisers, before the body replaces them.
  FixtureFiles() : root_(files()->getResourceRoot()), search_(files()->getSearchPaths()) {
    // The path is relative, so the tests have to be started from the directory that holds the
    // tests folder.
    files()->setResourceRoot(std::filesystem::absolute("tests/fixtures/engine_visual").string());
    files()->setSearchPaths({""});
  }
  ~FixtureFiles() {
    files()->setResourceRoot(root_);
    files()->setSearchPaths(search_);
  }

 private:
  static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
  std::string root_;
  std::vector<std::string> search_;
};

class SdlRendererTest : public SoftwareRenderTest {
 protected:
  // Share of the pixels in design rectangle (x, y, w, h) that differ from `ground`.
  double inkIn(float x, float y, float w, float h, Color4B ground = kBlack) const {
    // Takes one sample in the middle of each design pixel; the tolerance of 8 keeps slight
    // rounding from counting as ink.
    int ink = 0, all = 0;
    for (int j = 0; j < static_cast<int>(h); ++j)
      for (int i = 0; i < static_cast<int>(w); ++i, ++all)
        if (!near(at(x + i + 0.5f, y + j + 0.5f), ground, 8)) ++ink;
    return all ? static_cast<double>(ink) / all : 0.0;
  }

  engine::LayerColor* background(Color4B c = kBlack) {
    auto* layer = engine::LayerColor::create(c);
    // The low z-order keeps the layer behind nodes added at the default order, whenever they are
    // added.
    scene()->addChild(layer, -10);
    return layer;
  }
};
}  // namespace

TEST_F(SdlRendererTest, ColourLayerFillsItsRectangleInDesignSpace) {
  auto* layer = engine::LayerColor::create(Color4B(10, 200, 30, 255), 200, 100);
  // Covers x 100 to 300 and y 1000 to 1100; the samples below lie 5 or 10 units from those edges.
  layer->setPosition(Vec2(100, 1000));
  scene()->addChild(layer);
  render();
  EXPECT_EQ(width_, 720);
  EXPECT_EQ(height_, 1280);
  EXPECT_TRUE(near(at(110, 1010), Color4B(10, 200, 30, 255)));
  EXPECT_TRUE(near(at(295, 1095), Color4B(10, 200, 30, 255)));
  EXPECT_TRUE(near(at(305, 1050), kBlack));  // right of it
  EXPECT_TRUE(near(at(150, 995), kBlack));   // below it
  EXPECT_TRUE(near(at(150, 1105), kBlack));  // above it
}

// What each on-screen quadrant of a 128-pixel sprite centred at (360, 640)
// shows, as (column, row) of the source picture.
struct OrientationCase {
  const char* name;
  float rotation;
  bool flipX, flipY;
  // For a clockwise quarter turn shown[0][0] is {0, 1}: the picture's bottom-left quadrant has
  // moved up to the top-left of the screen.
  int shown[2][2][2];  // [screen row from top][screen column] -> {column, row}
};

class SpriteOrientation : public SdlRendererTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(SpriteOrientation, QuadrantsLandWhereTheTransformPutsThem) {
  const OrientationCase& c = GetParam();
  background();
  auto* sprite = engine::Sprite::createWithTexture(quadrants(64));
  sprite->setPosition(Vec2(360, 640));
  // 64 pixels doubled to 128, so the sprite reaches from 296 to 424 in x and 576 to 704 in y.
  sprite->setScale(2);
  sprite->setRotation(c.rotation);
  sprite->setFlipX(c.flipX);
  sprite->setFlipY(c.flipY);
  scene()->addChild(sprite);
  render();
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      // 32 from the centre is the middle of a 64-pixel quadrant; row 1 is the lower one on screen,
      // hence the minus for y.
      float x = 360 + (col ? 32 : -32), y = 640 + (row ? -32 : 32);
      Color4B expected = colourOfQuadrant(c.shown[row][col][0], c.shown[row][col][1]);
      EXPECT_TRUE(near(at(x, y), expected)) << "screen quadrant row " << row << " column " << col;
    }
  EXPECT_TRUE(near(at(360 + 70, 640), kBlack));  // just outside the 128-pixel square
}

// The last case fixes the order of the two steps: the flip puts source column 1 on the left, then
// the turn brings the bottom-left quadrant, now {1, 1}, to the top-left. Turning first and
// flipping afterwards would show {0, 0} there.
INSTANTIATE_TEST_SUITE_P(
    Transforms, SpriteOrientation,
    ::testing::Values(OrientationCase{"upright", 0, false, false, {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}}},
                      OrientationCase{"clockwise90", 90, false, false, {{{0, 1}, {0, 0}}, {{1, 1}, {1, 0}}}},
                      OrientationCase{"halfTurn", 180, false, false, {{{1, 1}, {0, 1}}, {{1, 0}, {0, 0}}}},
                      OrientationCase{"flipX", 0, true, false, {{{1, 0}, {0, 0}}, {{1, 1}, {0, 1}}}},
                      OrientationCase{"flipY", 0, false, true, {{{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}}},
                      OrientationCase{
                          "flipXThenClockwise90", 90, true, false, {{{1, 1}, {1, 0}}, {{0, 1}, {0, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRendererTest, RotatedAtlasFrameShowsUpright) {
  // A 64 × 32 frame stored turned 90° clockwise (32 wide, 64 tall) at (8, 4)
  // of a 48 × 80 atlas whose other pixels are magenta.
  const int fw = 64, fh = 32, aw = 48, ah = 80;
  std::vector<uint8_t> frame = quadrantPixels(fw, fh);
  std::vector<uint8_t> atlas(static_cast<size_t>(aw) * ah * 4);
  // Magenta appears in no quadrant, so reading outside the frame would fail the colour checks.
  for (size_t i = 0; i < atlas.size(); i += 4)
    atlas[i] = 255, atlas[i + 1] = 0, atlas[i + 2] = 255, atlas[i + 3] = 255;
  for (int y = 0; y < fh; ++y)
    for (int x = 0; x < fw; ++x) {
      // A frame row becomes an atlas column, counted from the right: frame pixel (0, 0) goes to
      // (39, 4), (63, 0) to (39, 67) and (0, 31) to (8, 4).
      int sx = 8 + (fh - 1 - y), sy = 4 + x;
      std::copy_n(&frame[(static_cast<size_t>(y) * fw + x) * 4], 4,
                  &atlas[(static_cast<size_t>(sy) * aw + sx) * 4]);
    }
  background();
  auto* sprite =
      engine::Sprite::createWithTexture(engine::Texture2D::createWithPixels(aw, ah, std::move(atlas)));
  // The rectangle takes the atlas corner but the upright size, 64 × 32; the true flag says that
  // the stored area is turned, 32 × 64.
  sprite->setTextureRect(engine::Rect(8, 4, fw, fh), true, engine::Size(fw, fh));
  sprite->setPosition(Vec2(360, 640));
  scene()->addChild(sprite);
  render();
  EXPECT_TRUE(near(at(360 - 16, 640 + 8), colourOfQuadrant(0, 0)));
  EXPECT_TRUE(near(at(360 + 16, 640 + 8), colourOfQuadrant(1, 0)));
  EXPECT_TRUE(near(at(360 - 16, 640 - 8), colourOfQuadrant(0, 1)));
  EXPECT_TRUE(near(at(360 + 16, 640 - 8), colourOfQuadrant(1, 1)));
  EXPECT_TRUE(near(at(360 + 34, 640), kBlack));  // the frame is 64 wide, not 32
  EXPECT_TRUE(near(at(360, 640 + 18), kBlack));

  // Same sprite, second frame: the columns swap and the rows stay, which a flip along the stored
  // axes would get wrong.
  sprite->setFlipX(true);  // mirrored as shown, not as stored
  render();
  EXPECT_TRUE(near(at(360 - 16, 640 + 8), colourOfQuadrant(1, 0)));
  EXPECT_TRUE(near(at(360 + 16, 640 - 8), colourOfQuadrant(0, 1)));
}

TEST_F(SdlRendererTest, OpacityTintAndAdditiveBlending) {
  background();
  auto* faded = engine::Sprite::createWithTexture(solid(40, 40, Color4B(255, 255, 255, 255)));
  faded->setPosition(Vec2(100, 100));
  faded->setOpacity(128);
  scene()->addChild(faded);

  auto* tinted = engine::Sprite::createWithTexture(solid(40, 40, Color4B(255, 255, 255, 255)));
  tinted->setPosition(Vec2(200, 100));
  tinted->setColor(engine::Color3B(255, 128, 0));
  scene()->addChild(tinted);

  auto* red = engine::Sprite::createWithTexture(solid(40, 40, kRed));
  red->setPosition(Vec2(300, 100));
  scene()->addChild(red);
  auto* green = engine::Sprite::createWithTexture(solid(40, 40, Color4B(0, 255, 0, 255)));
  // Red covers x 280 to 320 and green 290 to 330, so 285, 305 and 325 sample red alone, the
  // overlap and green alone.
  green->setPosition(Vec2(310, 100));
  green->setAdditiveBlending(true);
  scene()->addChild(green);

  // A colour layer at a quarter opacity.
  auto* parent = engine::LayerColor::create(Color4B(0, 0, 255, 255), 40, 40);
  parent->setPosition(Vec2(400, 80));
  parent->setOpacity(64);
  scene()->addChild(parent);

  render();
  EXPECT_TRUE(near(at(100, 100), Color4B(128, 128, 128, 255)));
  EXPECT_TRUE(near(at(200, 100), Color4B(255, 128, 0, 255)));
  EXPECT_TRUE(near(at(285, 100), kRed));                       // red alone
  EXPECT_TRUE(near(at(305, 100), Color4B(255, 255, 0, 255)));  // red + green
  EXPECT_TRUE(near(at(325, 100), Color4B(0, 255, 0, 255)));    // green over black
  EXPECT_TRUE(near(at(420, 100), Color4B(0, 0, 64, 255)));
}

TEST_F(SdlRendererTest, DrawNodeShapesAreFilled) {
  background();
  auto* shapes = engine::DrawNode::create();
  // With the node moved up by 100 the centre is (200, 300): (240, 300) is 40 away and inside,
  // (245, 345) is about 64 away and outside.
  shapes->drawDot(Vec2(200, 200), 50, engine::Color4F{0, 1, 0, 1});
  // The 10 is a half-width: the bar reaches from y = 290 to 310 once moved, so 305 is red and 315
  // is not.
  shapes->drawSegment(Vec2(400, 200), Vec2(600, 200), 10, engine::Color4F{1, 0, 0, 1});
  shapes->setPosition(Vec2(0, 100));
  scene()->addChild(shapes);
  render();
  EXPECT_TRUE(near(at(200, 300), Color4B(0, 255, 0, 255)));
  EXPECT_TRUE(near(at(240, 300), Color4B(0, 255, 0, 255)));
  EXPECT_TRUE(near(at(245, 345), kBlack));  // inside the bounding box, outside the disc
  EXPECT_TRUE(near(at(500, 305), kRed));
  EXPECT_TRUE(near(at(500, 315), kBlack));
}

// ---- clipping ---------------------------------------------------------------------

struct ClipCase {
  const char* name;
  // Disc and DiscUntested use the same sprite and differ in the alpha threshold alone.
  enum Stencil { Rectangle, Disc, DiscUntested, Diamond } stencil;
  bool inverted;
  // Expected at: the centre, a bounding-box corner of the stencil (outside a
  // disc or diamond), and a point of the child outside the stencil's box.
  bool centre, boxCorner, outside;
};

class ClippedChild : public SdlRendererTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClippedChild, ShowsOnlyWhereTheStencilLetsItThrough) {
  const ClipCase& c = GetParam();
  background(kBlue);
  // The stencil covers (260..460, 540..740); the child (a red layer) covers 160..560 × 440..840.
  engine::Node* stencil = nullptr;
  // At 1 the stencil's alpha is not tested and its whole quad counts, which is why the untested
  // disc lets the box corner through.
  float threshold = 1;
  switch (c.stencil) {
    case ClipCase::Rectangle:
      stencil = filledRect(260, 540, 460, 740);
      break;
    case ClipCase::Disc:
    case ClipCase::DiscUntested: {
      auto* disc = engine::Sprite::createWithTexture(discTexture(100));
      // A radius of 50 doubled to 100; the box corner sample at (265, 735) is about 134 from the
      // centre.
      disc->setScale(2);
      disc->setPosition(Vec2(360, 640));
      stencil = disc;
      threshold = c.stencil == ClipCase::Disc ? 0.5f : 1;
      break;
    }
    case ClipCase::Diamond: {
      // Half a side of 70.71 gives half a diagonal of 100, so after the 45° turn the tips touch
      // the same 260 to 460 and 540 to 740 box.
      auto* square = filledRect(-70.71f, -70.71f, 70.71f, 70.71f);
      square->setRotation(45);
      square->setPosition(Vec2(360, 640));
      stencil = square;
      break;
    }
  }
  auto* clipper = engine::ClippingNode::create(stencil);
  clipper->setAlphaThreshold(threshold);
  clipper->setInverted(c.inverted);
  auto* child = engine::LayerColor::create(kRed, 400, 400);
  child->setPosition(Vec2(160, 440));
  clipper->addChild(child);
  scene()->addChild(clipper);
  render();

  EXPECT_TRUE(near(at(360, 640), c.centre ? kRed : kBlue)) << "centre";
  EXPECT_TRUE(near(at(265, 735), c.boxCorner ? kRed : kBlue)) << "stencil box corner";
  EXPECT_TRUE(near(at(200, 480), c.outside ? kRed : kBlue)) << "outside the stencil";
  EXPECT_TRUE(near(at(100, 300), kBlue)) << "outside the child";
}

// Inverting swaps the three expectations, as in true, true, false against false, false, true for
// the rectangle. The untested disc expects the same as the rectangle.
INSTANTIATE_TEST_SUITE_P(
    Stencils, ClippedChild,
    ::testing::Values(ClipCase{"rectangle", ClipCase::Rectangle, false, true, true, false},
                      ClipCase{"rectangleInverted", ClipCase::Rectangle, true, false, false, true},
                      ClipCase{"alphaTestedDisc", ClipCase::Disc, false, true, false, false},
                      ClipCase{"alphaTestedDiscInverted", ClipCase::Disc, true, false, true, true},
                      ClipCase{"untestedDiscClipsToItsQuad", ClipCase::DiscUntested, false, true, true,
                               false},
                      ClipCase{"turnedSquare", ClipCase::Diamond, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRendererTest, MaskedClipBlendsHalfTransparentChildrenOverWhatIsBelow) {
  background(kBlue);
  auto* disc = engine::Sprite::createWithTexture(discTexture(100));
  disc->setPosition(Vec2(360, 640));
  auto* clipper = engine::ClippingNode::create(disc);
  clipper->setAlphaThreshold(0.5f);
  // Red at 128 / 255 over blue leaves 255 × 127 / 255 = 127 of the blue; the second sample is
  // about 64 from the centre of a disc of radius 50.
  auto* child = engine::LayerColor::create(Color4B(255, 0, 0, 128), 720, 1280);
  clipper->addChild(child);
  scene()->addChild(clipper);
  render();
  EXPECT_TRUE(near(at(360, 640), Color4B(128, 0, 127, 255)));
  EXPECT_TRUE(near(at(360 + 45, 640 + 45), kBlue));
}

TEST_F(SdlRendererTest, NestedClipsShowTheIntersection) {
  background(kBlue);
  auto* outer = engine::ClippingNode::create(filledRect(100, 100, 400, 400));
  auto* disc = engine::Sprite::createWithTexture(discTexture(100));
  disc->setScale(2);
  // The disc of radius 100 is centred on the rectangle's corner: (350, 350) and (450, 450) are
  // both about 71 from it, but the second lies outside the rectangle.
  disc->setPosition(Vec2(400, 400));
  auto* inner = engine::ClippingNode::create(disc);
  inner->setAlphaThreshold(0.1f);
  inner->addChild(engine::LayerColor::create(kRed, 720, 1280));
  outer->addChild(inner);
  scene()->addChild(outer);
  // Drawn after the clips, so unclipped again.
  auto* after = engine::LayerColor::create(Color4B(0, 255, 0, 255), 50, 50);
  after->setPosition(Vec2(600, 600));
  scene()->addChild(after);
  render();
  EXPECT_TRUE(near(at(350, 350), kRed));                     // in both
  EXPECT_TRUE(near(at(450, 450), kBlue));                    // in the disc only
  EXPECT_TRUE(near(at(150, 150), kBlue));                    // in the rectangle only
  EXPECT_TRUE(near(at(620, 620), Color4B(0, 255, 0, 255)));  // clips are closed again
}

TEST_F(SdlRendererTest, ClipWithoutStencilHidesOrShowsAll) {
  background(kBlue);
  // No stencil at all and not inverted: nothing of the child may pass.
  auto* hidden = engine::ClippingNode::create();
  hidden->addChild(engine::LayerColor::create(kRed, 100, 100));
  scene()->addChild(hidden);
  auto* shown = engine::ClippingNode::create(engine::Node::create());  // a stencil that draws nothing
  // With an empty stencil the whole plane is outside it, so inverting lets the entire child
  // through.
  shown->setInverted(true);
  auto* child = engine::LayerColor::create(kRed, 100, 100);
  child->setPosition(Vec2(200, 0));
  shown->addChild(child);
  scene()->addChild(shown);
  render();
  EXPECT_TRUE(near(at(50, 50), kBlue));
  EXPECT_TRUE(near(at(250, 50), kRed));
}

// ---- render textures -------------------------------------------------------------

namespace {
// Captures `source` into `target` while the director's frame is being drawn.
class CaptureNode : public engine::Node {
 public:
  // The references are held by RefPtr members, so a source that belongs to no scene stays alive as
  // long as this node does.
  static CaptureNode* create(engine::RenderTexture* target, engine::Node* source) {
    auto* node = engine::createAndInit<CaptureNode>();
    node->target_ = target;
    node->source_ = source;
    return node;
  }
  // Runs inside the director's frame, so end has to hand drawing back to that frame; the node
  // itself adds nothing visible. It must be drawn before the target picture for the picture to
  // show this frame's capture.
  void draw(engine::Renderer* renderer, const engine::AffineTransform& transform) override {
    (void)renderer, (void)transform;
    // Clears to transparent, so what the source leaves uncovered shows the scene behind the
    // picture.
    target_->beginWithClear(0, 0, 0, 0);
    target_->drawNode(source_.get());
    target_->end();
  }

 private:
  engine::RefPtr<engine::RenderTexture> target_;
  engine::RefPtr<engine::Node> source_;
};
}  // namespace

TEST_F(SdlRendererTest, RenderTextureCapturedInsideAFrameShowsAndLeavesTheFrameIntact) {
  background(kBlue);
  auto* source = engine::LayerColor::create(kRed, 32, 16);
  source->setPosition(Vec2(0, 48));  // the top quarter of a 64 × 64 picture
  auto* picture = engine::RenderTexture::create(64, 64);
  picture->setPosition(Vec2(300, 300));
  scene()->addChild(CaptureNode::create(picture, source));
  scene()->addChild(picture);
  render();
  // (310, 360) is (10, 60) in the picture, within the source's 0 to 32 by 48 to 64; (350, 310) is
  // (50, 10), outside it.
  EXPECT_TRUE(near(at(310, 360), kRed));   // captured red, top-left
  EXPECT_TRUE(near(at(350, 310), kBlue));  // transparent part of the picture
  EXPECT_TRUE(near(at(100, 100), kBlue));  // the frame around it survived the nested one

  // The capture's pixels were read back at the picture's own size, rows from the top.
  const auto& pixels = picture->getTexture()->getPixels();
  ASSERT_EQ(pixels.size(), 64u * 64 * 4);
  EXPECT_EQ(pixels[0], 255);
  EXPECT_EQ(pixels[3], 255);
  // Last byte of the buffer, 4095 × 4 + 3 = 16383: the alpha of the bottom-right pixel, which the
  // source does not reach.
  EXPECT_EQ(pixels[(63 * 64 + 63) * 4 + 3], 0);

  source->setColor(engine::Color3B(0, 255, 0));  // the next capture re-uploads the picture
  render();
  EXPECT_TRUE(near(at(310, 360), Color4B(0, 255, 0, 255)));
}

// ---- labels --------------------------------------------------------------------------

TEST_F(SdlRendererTest, LabelsOfBothKindsPutInkInsideTheirBox) {
  FixtureFiles fixtures;
  background();
  auto* system = engine::LabelTTF::create("88", "Arial", 80);
  // With the anchor at the lower-left corner, position and content size give the label's box
  // directly, as inkOf needs.
  system->setAnchorPoint(Vec2(0, 0));
  system->setPosition(Vec2(100, 800));
  scene()->addChild(system);
  auto* bitmap = engine::LabelBMFont::create("20", "fonts/digits.fnt");
  ASSERT_NE(bitmap, nullptr);
  bitmap->setAnchorPoint(Vec2(0, 0));
  bitmap->setPosition(Vec2(100, 300));
  scene()->addChild(bitmap);
  render();

  auto inkOf = [&](engine::Node* label) {
    return inkIn(label->getPositionX(), label->getPositionY(), label->getContentSize().width,
                 label->getContentSize().height);
  };
  EXPECT_GT(inkOf(system), 0.05);
  // The upper bound rules out a solid block in place of glyphs.
  EXPECT_LT(inkOf(system), 0.9);
  EXPECT_GT(inkOf(bitmap), 0.02);
  EXPECT_EQ(inkIn(100 + system->getContentSize().width + 5, 800, 100, 80), 0.0);
}

TEST_F(SdlRendererTest, ParticlesArmaturesAndScrollViewsDrawWhereTheyStand) {
  FixtureFiles fixtures;
  // Starts from an empty manager, so armature data left by another test cannot stand in for the
  // fixture's.
  engine::ArmatureDataManager::destroyInstance();
  ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
      "armature/321_action0.png", "armature/321_action0.plist", "armature/321_action.ExportJson"));
  background();
  auto* stars = engine::ParticleSystem::create("particles/stars.plist");
  ASSERT_NE(stars, nullptr);
  stars->setDuration(engine::ParticleSystem::kDurationInfinity);  // small and short-lived: keep them coming
  stars->setPosition(Vec2(180, 960));
  scene()->addChild(stars);
  auto* armature = engine::Armature::create("321_action");
  ASSERT_NE(armature, nullptr);
  armature->getAnimation()->playByIndex(0);
  armature->setPosition(Vec2(540, 960));
  scene()->addChild(armature);
  // A 200 × 200 view on a red page twice its size: only the view shows.
  auto* view = engine::ui::ScrollView::create();
  view->setContentSize(engine::Size(200, 200));
  view->setInnerContainerSize(engine::Size(400, 400));
  view->setPosition(Vec2(100, 100));
  view->addChild(engine::LayerColor::create(kRed, 400, 400));
  scene()->addChild(view);
  // Time has to pass before particles have been emitted; the animation moves on as well.
  for (int i = 0; i < 15; ++i) host.step();
  render();
  engine::ArmatureDataManager::destroyInstance();

  // Low shares are enough, since the question is just whether there is ink in a 200 × 200 box
  // around each node: 0.002 of 40000 samples is 80.
  EXPECT_GT(inkIn(80, 860, 200, 200), 0.002) << "particles";
  EXPECT_GT(inkIn(440, 860, 200, 200), 0.01) << "armature";
  EXPECT_TRUE(near(at(105, 105), kRed));
  EXPECT_TRUE(near(at(295, 295), kRed));
  EXPECT_TRUE(near(at(305, 150), kBlack)) << "the page beyond the view is clipped";
  EXPECT_TRUE(near(at(150, 305), kBlack)) << "the page beyond the view is clipped";
  EXPECT_EQ(inkIn(0, 400, 720, 300), 0.0) << "nothing strays between them";
}

// ---- resources ----------------------------------------------------------------------

TEST_F(SdlRendererTest, SteadyFramesReuseTheirSurfacesAndUploads) {
  background(kBlue);
  auto* disc = engine::Sprite::createWithTexture(discTexture(64));
  disc->setPosition(Vec2(360, 640));
  auto* clipper = engine::ClippingNode::create(disc);
  clipper->setAlphaThreshold(0.5f);
  clipper->addChild(engine::Sprite::createWithTexture(quadrants(64)));
  scene()->addChild(clipper);
  auto* picture = engine::RenderTexture::create(32, 32);
  scene()->addChild(CaptureNode::create(picture, engine::LayerColor::create(kRed, 8, 8)));
  scene()->addChild(picture);
  // The first frames may create surfaces and uploads; after them the counts have to stand still,
  // although the clip is masked and the picture captured in each frame.
  for (int i = 0; i < 3; ++i) render();
  size_t surfaces = renderer_->getSurfaceCount(), uploads = renderer_->getUploadCount();
  for (int i = 0; i < 20; ++i) render();
  EXPECT_EQ(renderer_->getSurfaceCount(), surfaces);
  EXPECT_EQ(renderer_->getUploadCount(), uploads);
}

TEST_F(SdlRendererTest, PicturesSurviveAChangeOfRendererAndOutliveIt) {
  background();
  engine::RefPtr<engine::Texture2D> texture = solid(20, 20, kRed);
  auto* sprite = engine::Sprite::createWithTexture(texture.get());
  sprite->setPosition(Vec2(50, 50));
  scene()->addChild(sprite);
  render();
  EXPECT_TRUE(near(at(50, 50), kRed));

  // A second backend finds the first one's upload in the picture and makes its own.
  SDL_Renderer* second = SDL_CreateSoftwareRenderer(surface_);
  ASSERT_NE(second, nullptr);
  auto replacement = std::make_unique<engine::SdlRenderer>(second);
  // Taken before the move, which leaves replacement empty; from then on the director owns the
  // renderer.
  renderer_ = replacement.get();
  engine::Director::getInstance()->setRenderer(std::move(replacement));
  render();
  EXPECT_TRUE(near(at(50, 50), kRed));
  EXPECT_EQ(renderer_->getUploadCount(), 1u);

  engine::Director::getInstance()->setRenderer(nullptr);  // the picture now outlives its upload
  // The order matters: the engine's renderer draws through second, so it goes first.
  SDL_DestroyRenderer(second);
  renderer_ = nullptr;
  // Released with no renderer left, which must not touch the upload that went with it.
  texture.reset();
}
