/*
 * Draws small scenes into a 16 × 16 software frame and checks the resulting RGBA bytes pixel by
 * pixel. The fixture's draw helper runs a scene callback between the start and end of a frame,
 * then copies the finished picture into shared members that the pixel accessor reads, so a test
 * has to draw before it looks. Scenes use design coordinates with y up, while pixels are read by
 * row from the top. In a 16-high frame, design y from a to b therefore lands on rows 16-b to 15-a.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/render/software/SoftwareRenderer.h"
#include "engine/textures/Texture2D.h"

using engine::Color4B;
using engine::Quad;
using engine::Vec2;

namespace {

// A 4 × 4 picture: red top-left, green top-right, blue bottom-left, white
// bottom-right, so orientation shows.
engine::Texture2D* quadrants() {
  std::vector<uint8_t> rgba(4 * 4 * 4);
  const Color4B colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                 {{0, 0, 255, 255}, {255, 255, 255, 255}}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Halving the coordinates picks the quadrant: x = 3, y = 0 gives colours[0][1], which is
      // green.
      const Color4B& c = colours[y / 2][x / 2];
      uint8_t* p = &rgba[(y * 4 + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  engine::Texture2D* t = engine::Texture2D::createWithPixels(4, 4, std::move(rgba));
  // The caller owns this reference and has to release it; the fixture does so in TearDown.
  t->retain();
  return t;
}

// Corners are given bottom-left first with y up, so y0 must be the lower edge. Texture, colour and
// flips keep the defaults of Quad until a test sets them.
Quad square(float x0, float y0, float x1, float y1) {
  Quad q;
  q.bl = {x0, y0}, q.br = {x1, y0}, q.tl = {x0, y1}, q.tr = {x1, y1};
  return q;
}

class SoftwareRendererTest : public ::testing::Test {
 protected:
  void TearDown() override { texture_->release(); }

  // Each call overwrites the size and pixels of the one before. The ASSERT leaves only this
  // helper, not the test that called it, so the test's own checks still run after a failed read.
  void draw(const std::function<void()>& scene, Color4B clear = {0, 0, 0, 255}) {
    renderer_.beginFrame(engine::Size(16, 16), clear);
    scene();
    renderer_.endFrame();
    ASSERT_TRUE(renderer_.readPixels(width_, height_, pixels_));
  }
  // Pixel by column and row from the top.
  Color4B at(int x, int y) const {
    // Rows are packed without padding, four bytes a pixel: column 2, row 14 of a 16-wide frame
    // starts at (14 * 16 + 2) * 4 = 904. There is no range check here, so x and y must lie inside
    // the last frame read.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  engine::SoftwareRenderer renderer_;
  // Runs anew for each test, because the framework builds a new fixture object every time; the
  // release in TearDown pairs with it.
  engine::Texture2D* texture_ = quadrants();
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

const Color4B kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

}  // namespace

TEST_F(SoftwareRendererTest, NothingToReadBeforeAFrameEnds) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  EXPECT_FALSE(renderer_.readPixels(w, h, rgba));
}

TEST_F(SoftwareRendererTest, SolidQuadCoversExactlyThePixelsWhoseCentresItHolds) {
  draw([&] {
    Quad q = square(2, 2, 6, 5);  // design y up: rows 11..13 from the top
    q.color = Color4B(10, 200, 30, 255);
    renderer_.drawQuad(q);
  });
  EXPECT_EQ(width_, 16);
  EXPECT_EQ(height_, 16);
  // The loop shows that no pixel outside the rectangle has the colour and that no pixel has a
  // third colour. Only the count shows that none inside was missed: 4 columns by 3 rows make 12.
  int covered = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (at(x, y) == Color4B(10, 200, 30, 255)) {
        ++covered;
        EXPECT_TRUE(x >= 2 && x < 6 && y >= 11 && y < 14) << x << ", " << y;
      } else {
        EXPECT_EQ(at(x, y), kBlack) << x << ", " << y;
      }
  EXPECT_EQ(covered, 12);  // the diagonal's pixels are drawn once, not blended twice
  EXPECT_EQ(renderer_.getDrawCount(), 1u);
}

// Where each picture quadrant lands on a 8 × 8 quad at (4, 4)..(12, 12).
struct OrientationCase {
  const char* name;
  bool rotated, flipX, flipY;
  Color4B topLeft, topRight, bottomLeft, bottomRight;
};

class TextureOrientation : public SoftwareRendererTest,
                           public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(TextureOrientation, QuadrantsLandWhereTheFrameSays) {
  const OrientationCase& c = GetParam();
  draw([&] {
    Quad q = square(4, 4, 12, 12);
    q.texture = texture_;
    q.textureRect = engine::Rect(0, 0, 4, 4);
    q.textureRotated = c.rotated;
    q.flipX = c.flipX;
    q.flipY = c.flipY;
    renderer_.drawQuad(q);
  });
  // The quad covers columns and rows 4 to 11, so each texel fills 2 × 2 pixels. Pixel (5, 5) falls
  // in texel (0, 0) and pixel (10, 10) in texel (3, 3), well away from the quadrant borders.
  EXPECT_EQ(at(5, 5), c.topLeft);
  EXPECT_EQ(at(10, 5), c.topRight);
  EXPECT_EQ(at(5, 10), c.bottomLeft);
  EXPECT_EQ(at(10, 10), c.bottomRight);
  EXPECT_EQ(at(2, 2), kBlack);
}

// The four colours are read as top-left, top-right, bottom-left, bottom-right on screen. The
// lambda turns each case's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, TextureOrientation,
    ::testing::Values(OrientationCase{"upright", false, false, false, kRed, kGreen, kBlue, kWhite},
                      OrientationCase{"flipX", false, true, false, kGreen, kRed, kWhite, kBlue},
                      OrientationCase{"flipY", false, false, true, kBlue, kWhite, kRed, kGreen},
                      // Stored turned clockwise: the shown top edge runs down the stored right side.
                      OrientationCase{"storedTurned", true, false, false, kGreen, kWhite, kRed, kBlue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoftwareRendererTest, ColourModulatesAndBlendsNormallyOrAdditively) {
  draw(
      [&] {
        // Design y 8 to 16 is the upper half of the picture, so this quad is checked at row 2 and
        // the additive one below it at row 12.
        Quad faded = square(0, 8, 8, 16);
        faded.color = Color4B(255, 0, 0, 128);
        renderer_.drawQuad(faded);
        Quad tinted = square(8, 8, 16, 16);
        tinted.texture = texture_;
        tinted.textureRect = engine::Rect(2, 2, 2, 2);  // white
        tinted.color = Color4B(255, 128, 0, 255);
        renderer_.drawQuad(tinted);
        Quad added = square(0, 0, 8, 8);
        added.color = Color4B(0, 200, 0, 128);
        added.additive = true;
        renderer_.drawQuad(added);
      },
      Color4B(0, 0, 100, 255));
  // Rounding as integer blending does: within one step.
  auto near = [](Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 && a.a == b.a;
  };
  // Normal blending at alpha 128: red is 255 * 128 / 255 = 128, and the blue background keeps 100
  // * 127 / 255, about 50. The additive quad below adds 200 * 128 / 255, about 100 green, and
  // leaves the blue at 100.
  EXPECT_TRUE(near(at(2, 2), Color4B(128, 0, 50, 255)));
  EXPECT_TRUE(near(at(12, 2), Color4B(255, 128, 0, 255)));
  EXPECT_TRUE(near(at(2, 12), Color4B(0, 100, 100, 255)));
}

TEST_F(SoftwareRendererTest, TrianglesAreFilledSolid) {
  draw([&] {
    renderer_.drawTriangles({{0, 0}, {16, 0}, {0, 16}, {1, 1}}, kGreen);
  });  // the stray point is dropped
  // This pixel's centre is (1.5, 1.5) in design units, well inside x + y < 16. The next one's
  // centre is (14.5, 1.5), whose sum is exactly 16, so it also pins down that a centre on this
  // slanted edge stays unfilled.
  EXPECT_EQ(at(1, 14), kGreen);
  EXPECT_EQ(at(14, 14), kBlack);  // across the diagonal
  EXPECT_EQ(at(14, 1), kBlack);
}

TEST_F(SoftwareRendererTest, ClipsLetChildrenThroughTheStencilOnlyAndNest) {
  draw([&] {
    // Outer: the left half. Inner, inverted: everything but the bottom rows.
    renderer_.beginClip([&] { renderer_.drawQuad(square(0, 0, 8, 16)); }, 1, false);
    // The strip covers design y 0 to 4, rows 12 to 15, and inversion keeps the rest. Together with
    // the outer clip only columns 0 to 7 of rows 0 to 11 stay open.
    renderer_.beginClip(
        [&] {
          // The stencil is drawn in red, yet pixel (2, 14) inside it must stay black: stencil
          // drawing marks the clip and leaves no colour.
          renderer_.drawTriangles({{0, 0}, {16, 0}, {16, 4}, {0, 0}, {16, 4}, {0, 4}}, kRed);
        },
        1, true);
    Quad all = square(0, 0, 16, 16);
    all.color = kRed;
    renderer_.drawQuad(all);
    // One end for each begin, innermost first; the blue quad afterwards lies outside the outer
    // clip and would vanish if either were still open.
    renderer_.endClip();
    renderer_.endClip();
    Quad after = square(12, 12, 16, 16);  // clips are closed again
    after.color = kBlue;
    renderer_.drawQuad(after);
  });
  EXPECT_EQ(at(2, 2), kRed);
  EXPECT_EQ(at(2, 14), kBlack);  // held back by the inverted inner clip
  EXPECT_EQ(at(10, 8), kBlack);  // outside the outer clip
  EXPECT_EQ(at(14, 2), kBlue);
}

TEST_F(SoftwareRendererTest, AlphaTestedStencilUsesItsTextureAlpha) {
  std::vector<uint8_t> rgba(4 * 4 * 4, 255);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) rgba[(y * 4 + x) * 4 + 3] = x < 2 ? 255 : 40;  // right half faint
  engine::Texture2D* half = engine::Texture2D::createWithPixels(4, 4, std::move(rgba));
  // Our own reference keeps the texture alive through both passes of the loop; it is given back
  // after the last one.
  half->retain();
  for (bool inverted : {false, true}) {
    draw([&] {
      renderer_.beginClip(
          [&] {
            Quad stencil = square(0, 0, 16, 16);
            stencil.texture = half;
            stencil.textureRect = engine::Rect(0, 0, 4, 4);
            renderer_.drawQuad(stencil);
          },
          0.5f, inverted);
      Quad all = square(0, 0, 16, 16);
      all.color = kGreen;
      renderer_.drawQuad(all);
      renderer_.endClip();
    });
    // With a threshold of 0.5, alpha 255 counts as stencil and 40, about 0.16, does not. Column 2
    // samples the opaque left half and column 13 the faint right half, so inverting swaps the two
    // results.
    EXPECT_EQ(at(2, 8), inverted ? kBlack : kGreen) << inverted;
    EXPECT_EQ(at(13, 8), inverted ? kGreen : kBlack) << inverted;
  }
  half->release();
}

TEST_F(SoftwareRendererTest, EmptyStencilHidesAllOrInvertedShowsAll) {
  for (bool inverted : {false, true}) {
    draw([&] {
      renderer_.beginClip([] {}, 1, inverted);
      Quad all = square(0, 0, 16, 16);
      all.color = kGreen;
      renderer_.drawQuad(all);
      renderer_.endClip();
    });
    EXPECT_EQ(at(8, 8), inverted ? kGreen : kBlack) << inverted;
  }
}

TEST_F(SoftwareRendererTest, NestedFrameIsReadAndTheOuterFrameGoesOn) {
  renderer_.beginFrame(engine::Size(16, 16), kBlack);
  renderer_.beginFrame(engine::Size(4, 2), kRed);
  renderer_.endFrame();
  int w = 0, h = 0;
  std::vector<uint8_t> inner;
  // The outer frame is still open here, so the read must give the frame that ended last, the 4 × 2
  // one.
  ASSERT_TRUE(renderer_.readPixels(w, h, inner));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(inner[0], 255);
  Quad q = square(0, 0, 16, 16);
  q.color = kBlue;
  renderer_.drawQuad(q);
  renderer_.endFrame();
  // Once the outer frame ends it replaces the inner one as the picture to read, at its own size
  // and with the quad drawn after the nesting.
  ASSERT_TRUE(renderer_.readPixels(width_, height_, pixels_));
  EXPECT_EQ(width_, 16);
  EXPECT_EQ(at(8, 8), kBlue);
}
