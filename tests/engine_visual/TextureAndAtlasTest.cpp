/*
 * Checks the path from picture files to drawable quads: the texture cache decodes files, the
 * sprite frame cache cuts named frames out of atlas textures, and sprites turn either into a quad.
 * The caches are singletons that the fixture empties around each test, which is why tests may
 * count frames and log lines from zero. Failures are checked in two ways, by the empty result and
 * by the file name in the log.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "VisualFixture.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/textures/PropertyList.h"

using namespace engine;

using TextureTest = VisualTest;
using AtlasTest = VisualTest;
using SpriteTest = VisualTest;

TEST_F(TextureTest, DecodesPngAndJpegToTheirPixelSize) {
  Texture2D* png = TextureCache::getInstance()->addImage("pictures/red_64x32.png");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->getPixelsWide(), 64);
  EXPECT_EQ(png->getPixelsHigh(), 32);
  // Four bytes a pixel without row padding: 64 * 32 * 4 = 8192.
  ASSERT_EQ(png->getPixels().size(), 64u * 32u * 4u);
  EXPECT_EQ(png->getPixels()[0], 255);  // red, opaque
  EXPECT_EQ(png->getPixels()[1], 0);
  EXPECT_EQ(png->getPixels()[3], 255);
  EXPECT_EQ(TextureCache::getInstance()->addImage("pictures/red_64x32.png"), png) << "decoded once, shared";

  // A JPEG written here, read back by its full path inside the writable folder.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  std::string jpeg = (writable_ / "blue.jpg").string();
  // IMG_SaveJPG returns 0 on success. Only the size is compared after reading back, since JPEG
  // does not keep pixel values exactly.
  ASSERT_EQ(IMG_SaveJPG(surface, jpeg.c_str(), 90), 0);
  SDL_FreeSurface(surface);
  Texture2D* jpg = TextureCache::getInstance()->addImage(jpeg);
  ASSERT_NE(jpg, nullptr);
  EXPECT_EQ(jpg->getContentSize(), Size(40, 20));
}

TEST_F(TextureTest, MissingPictureIsLoggedOnceAndYieldsNone) {
  LogCapture log;
  EXPECT_EQ(TextureCache::getInstance()->addImage("pictures/absent.png"), nullptr);
  EXPECT_EQ(TextureCache::getInstance()->addImage("pictures/absent.png"), nullptr);
  size_t mentions = 0;
  // Adds one for each line that names the file. The second request must therefore give null again
  // without logging again.
  for (const auto& line : log.lines()) mentions += line.find("pictures/absent.png") != std::string::npos;
  EXPECT_EQ(mentions, 1u);

  // Not a picture at all: also none, also logged.
  log.clear();
  EXPECT_EQ(TextureCache::getInstance()->addImage("fonts/digits.fnt"), nullptr);
  EXPECT_TRUE(log.contains("fonts/digits.fnt"));
}

TEST_F(TextureTest, CompressedContainerNameFallsBackToPng) {
  Texture2D* t = TextureCache::getInstance()->addImage("atlas/blocks.pvr.ccz");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getContentSize(), Size(128, 64));
}

TEST_F(TextureTest, KeepsTheTextureKeyPartsAndRefusesBadIndices) {
  auto* cache = TextureCache::getInstance();
  // Distinct values, 0x1000 to 0x1003, so that a part stored under the wrong index would show.
  for (int i = 0; i < 4; ++i) cache->setTextureKeyPart(i, 0x1000u + static_cast<uint32_t>(i));
  LogCapture log;
  // Both indices lie just outside 0 to 3. Each must add one log line and leave all four stored
  // parts as they were.
  cache->setTextureKeyPart(4, 7);
  cache->setTextureKeyPart(-1, 7);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cache->getTextureKeyPart(i), 0x1000u + static_cast<uint32_t>(i));
  EXPECT_EQ(log.lines().size(), 2u);
  // 4096 is 0x1000 in decimal, the value of part 0.
  EXPECT_FALSE(log.contains("4096")) << "key values stay out of the log";
}

// Needs no fixture, as parsing works on the string alone and touches neither files nor caches.
TEST(PropertyListText, ParsesBraceGeometryAndRejectsGarbage) {
  Rect r;
  EXPECT_TRUE(PropertyList::parseRect("{{1,2},{30,40}}", r));
  EXPECT_EQ(r, Rect(1, 2, 30, 40));
  Vec2 p;
  EXPECT_TRUE(PropertyList::parsePoint("{ -2.5, 3 }", p));
  EXPECT_EQ(p, Vec2(-2.5f, 3));
  // In turn: nothing, a point instead of a rectangle, a missing number, a letter, a number too
  // many, and no braces. Only the return value is checked, not what r holds afterwards.
  for (const char* bad : {"", "{1,2}", "{{1,2},{3}}", "{{a,2},{3,4}}", "{{1,2},{3,4,5}}", "1,2,3,4"})
    EXPECT_FALSE(PropertyList::parseRect(bad, r)) << bad;
}

TEST_F(AtlasTest, FramesHaveTheRectanglesOffsetsAndRotationOfTheAtlas) {
  auto* frames = SpriteFrameCache::getInstance();
  ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas/blocks.plist", "atlas/blocks.pvr.ccz"));
  ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas/blocks_v3.plist"));  // texture from its metadata
  struct Case {
    const char* name;
    Rect rect;
    Vec2 offset;
    Size source;
    bool rotated;
  };
  // A trimmed frame has a smaller rect than its source size: green is 48 × 24 cut from 52 × 30.
  // For a turned frame the rect still gives the upright width and height, and only the flag tells
  // that it is stored turned.
  const Case cases[] = {
      {"red.png", Rect(0, 0, 32, 32), Vec2(0, 0), Size(32, 32), false},
      {"green.png", Rect(32, 0, 48, 24), Vec2(2, -1), Size(52, 30), false},
      {"blue_turned.png", Rect(80, 0, 48, 24), Vec2(0, 0), Size(48, 24), true},
      {"v3_green.png", Rect(32, 0, 48, 24), Vec2(2, -1), Size(52, 30), false},
      {"v3_green_alias.png", Rect(32, 0, 48, 24), Vec2(2, -1), Size(52, 30), false},
      {"v3_blue_turned.png", Rect(80, 0, 48, 24), Vec2(0, 0), Size(48, 24), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteFrame* f = frames->getSpriteFrameByName(c.name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect(), c.rect);
    EXPECT_EQ(f->getOffset(), c.offset);
    EXPECT_EQ(f->getOriginalSize(), c.source);
    EXPECT_EQ(f->isRotated(), c.rotated);
    ASSERT_NE(f->getTexture(), nullptr);
    EXPECT_EQ(f->getTexture()->getContentSize(), Size(128, 64));
  }
  EXPECT_EQ(frames->getSpriteFrameByName("red.png")->getTexture(),
            frames->getSpriteFrameByName("v3_green.png")->getTexture())
      << "one texture for both names of the same file";
}

TEST_F(AtlasTest, BrokenAtlasesAreLoggedWithTheFileName) {
  auto* frames = SpriteFrameCache::getInstance();
  LogCapture log;
  EXPECT_FALSE(frames->addSpriteFramesWithFile("atlas/broken_xml.plist", "atlas/blocks.png"));
  EXPECT_TRUE(log.contains("atlas/broken_xml.plist"));

  // Clearing between the cases keeps a message about an earlier file from satisfying a later
  // check.
  log.clear();
  EXPECT_FALSE(frames->addSpriteFramesWithFile("atlas/broken_frames.plist"));
  EXPECT_TRUE(log.contains("atlas/broken_frames.plist"));
  EXPECT_TRUE(log.contains("outside.png"));
  EXPECT_TRUE(log.contains("garbled.png"));
  EXPECT_FALSE(frames->hasSpriteFrame("outside.png"));

  log.clear();
  EXPECT_FALSE(frames->addSpriteFramesWithFile("atlas/absent.plist", "atlas/blocks.png"));
  EXPECT_TRUE(log.contains("atlas/absent.plist"));

  log.clear();
  EXPECT_FALSE(frames->addSpriteFramesWithFile("atlas/blocks.plist", "atlas/no_texture.pvr.ccz"));
  EXPECT_TRUE(log.contains("atlas/blocks.plist"));
  // None of the four failed loads may leave a frame behind, not even the last, whose plist loads
  // well in other tests but whose texture cannot be found.
  EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteTest, ContentSizeComesFromThePictureOrTheUntrimmedFrame) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/blocks.plist", "atlas/blocks.pvr.ccz");
  struct Case {
    Sprite* sprite;
    Size size;
    bool textured;
  };
  // A leading "#" asks for a sprite frame by name, other names are picture files. When either is
  // missing the sprite still exists, with size zero and no texture, so callers need no null check.
  const Case cases[] = {
      {Sprite::create("pictures/red_64x32.png"), Size(64, 32), true},
      {Sprite::create("#green.png"), Size(52, 30), true},
      {Sprite::createWithSpriteFrameName("blue_turned.png"), Size(48, 24), true},
      {Sprite::create(), Size(0, 0), false},
      {Sprite::create("pictures/absent.png"), Size(0, 0), false},
      {Sprite::create("#absent.png"), Size(0, 0), false},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.sprite, nullptr) << "a missing asset still gives a sprite";
    EXPECT_EQ(c.sprite->getContentSize(), c.size);
    EXPECT_EQ(c.sprite->getTexture() != nullptr, c.textured);
    EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  }
}

TEST_F(SpriteTest, QuadCarriesRectRotationFlipColourAndTrimOffset) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/blocks.plist", "atlas/blocks.pvr.ccz");
  Sprite* s = Sprite::createWithSpriteFrameName("green.png");  // 48x24 trimmed inside 52x30, offset (2,-1)
  s->setColor(Color3B(10, 20, 30));
  s->setOpacity(128);
  Rect r = s->getQuadRect();
  // The trimmed picture is centred in its source size and then moved by the offset: x = (52 - 48)
  // / 2 + 2 = 4 and y = (30 - 24) / 2 - 1 = 2. Flipped in x, the offset changes sign: 2 - 2 = 0.
  EXPECT_EQ(r, Rect(4, 2, 48, 24));
  s->setFlipX(true);
  EXPECT_EQ(s->getQuadRect(), Rect(0, 2, 48, 24)) << "the trim offset mirrors with the picture";
  // The default transform leaves the corners where the quad rect has them: (0, 2) and (0 + 48, 2 +
  // 24). The flip travels as a flag, and the texture rect stays that of the frame.
  Quad q = s->makeQuad(AffineTransform());
  EXPECT_EQ(q.bl, Vec2(0, 2));
  EXPECT_EQ(q.tr, Vec2(48, 26));
  EXPECT_EQ(q.textureRect, Rect(32, 0, 48, 24));
  EXPECT_TRUE(q.flipX);
  EXPECT_EQ(q.color, Color4B(10, 20, 30, 128));

  Sprite* turned = Sprite::createWithSpriteFrameName("blue_turned.png");
  EXPECT_TRUE(turned->makeQuad(AffineTransform()).textureRotated);

  Sprite* part = Sprite::create("pictures/red_64x32.png", Rect(8, 4, 16, 8));
  // The size follows the given part, not the whole 64 × 32 picture.
  EXPECT_EQ(part->getContentSize(), Size(16, 8));
  EXPECT_EQ(part->getTextureRect(), Rect(8, 4, 16, 8));

  HeadlessRenderer renderer;
  renderer.beginFrame(Size(720, 1280), Color4B());
  s->visit(&renderer, AffineTransform());
  Sprite::create()->visit(&renderer, AffineTransform());
  EXPECT_EQ(renderer.getDrawCount(), 1u) << "an empty sprite draws nothing";
}
