/*
 * Checks the size, wrapping, alignment and fallbacks of the two label kinds. Bitmap labels are
 * held against metrics worked out by hand from the test font, system labels against SDL_ttf
 * measuring the same font file. Sizes are read straight after create() or setString(), without
 * drawing, so layout must be up to date by then. The last test also draws a label and inspects the
 * pixels of its picture.
 */
#include <SDL_ttf.h>

#include "VisualFixture.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/LabelTTF.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

using namespace engine;

using BitmapLabelTest = VisualTest;
using SystemLabelTest = VisualTest;

TEST_F(BitmapLabelTest, MeasuresAsTheFontSays) {
  // Advances 0:14 1:10 2:13 space:6, kerning 1→2 −2, line height 24.
  struct Case {
    const char* text;
    Size size;
  } cases[] = {
      {"12", Size(21, 24)},
      {"0 1", Size(30, 24)},
      {"0\n12", Size(21, 48)},
      {"", Size(0, 0)},
      {"1x2", Size(21, 24)}  // unknown glyphs are skipped, kerning still joins 1 and 2,
  };
  // Worked out: "12" is 10 + 13 - 2 = 21; "0 1" is 14 + 6 + 10 = 30; "0\n12" takes the wider line,
  // 21, and two lines of 24. Empty text has no height at all, not one line's.
  for (const auto& c : cases) {
    LabelBMFont* label = LabelBMFont::create(c.text, "fonts/digits.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), c.size) << c.text;
  }
  LabelBMFont* label = LabelBMFont::create("20", "fonts/digits.fnt");
  ASSERT_EQ(label->getLetters().size(), 2u);
  // '2' sits at x offset 1, its top 2 below the line top.
  EXPECT_EQ(label->getLetters()[0].rect, Rect(1, 2, 12, 20));
  // The first '2' advances the pen by 13, and the glyph's x offset of 1 puts the second at 14.
  EXPECT_EQ(label->getLetters()[1].rect, Rect(14, 2, 12, 20));
  EXPECT_EQ(label->getLetters()[0].textureRect, Rect(32, 0, 12, 20));
  // A new text must be measured at once, without a draw in between.
  label->setString("1");
  EXPECT_EQ(label->getContentSize(), Size(10, 24));
}

TEST_F(BitmapLabelTest, WrapsAtSpacesWithinTheWidthAndAligns) {
  // "10" is 10 + 14 = 24 wide, so two with a space need 24 + 6 + 24 = 54 and do not fit in 50.
  // Three lines of 24 give the height of 72, and the width is the 50 asked for, not that of the
  // longest line.
  LabelBMFont* label = LabelBMFont::create("10 10 10", "fonts/digits.fnt", 50, TextAlignment::Right);
  // "10 10" is 54 wide: every "10" gets its own line.
  EXPECT_EQ(label->getContentSize(), Size(50, 72));
  ASSERT_FALSE(label->getLetters().empty());
  EXPECT_GT(label->getLetters().front().rect.getMinX(), 0) << "right-aligned line starts inside the box";
}

TEST_F(BitmapLabelTest, BrokenOrMissingFontIsLoggedWithTheFileName) {
  LogCapture log;
  LabelBMFont* broken = LabelBMFont::create("12", "fonts/broken.fnt");
  // A font that cannot be read still gives a usable label, with size zero, so callers need no null
  // check for this case.
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->getContentSize(), Size(0, 0));
  EXPECT_TRUE(log.contains("fonts/broken.fnt"));
  log.clear();
  LabelBMFont::create("12", "fonts/absent.fnt");
  EXPECT_TRUE(log.contains("fonts/absent.fnt"));
}

namespace {
// Expected size of one line: the width SDL_ttf measures and the font's line skip as height. The
// measured h is left out because labels stack lines by line skip.
Size measureWith(const char* file, int size, const char* text) {
  // As a static it is initialised once, on the first call, and SDL_ttf then stays up for later
  // calls.
  static const bool ready = TTF_Init() == 0;  // the reference renderer
  if (!ready) return Size();
  TTF_Font* f = TTF_OpenFont(file, size);
  int w = 0, h = 0;
  TTF_SizeUTF8(f, text, &w, &h);
  Size s(static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(f)));
  TTF_CloseFont(f);
  return s;
}
const std::string kFonts = "/usr/share/fonts/truetype/dejavu/";
}  // namespace

TEST_F(SystemLabelTest, NamedFontsMapToDejaVuAndMeasureTheRealText) {
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {
      {"Verdana-Bold", "DejaVuSans-Bold.ttf"},
      {"Helvetica", "DejaVuSans.ttf"},
      {"Arial", "DejaVuSans.ttf"},
      {"Marker Felt", "DejaVuSansCondensed-Bold.ttf"},
      {"", "DejaVuSans.ttf"},
      {"SomeUnknownFace", "DejaVuSans.ttf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is checked apart from the size, so a wrong mapping shows as such and not merely as
    // a wrong width. Empty and unknown names fall back to the plain face.
    EXPECT_EQ(SystemFont::getInstance()->fontFileFor(c.name), kFonts + c.file);
    LabelTTF* label = LabelTTF::create("Score 1234", c.name, 30);
    Size expected = measureWith((kFonts + c.file).c_str(), 30, "Score 1234");
    EXPECT_EQ(label->getContentSize(), expected);
  }
  LabelTTF* label = LabelTTF::create("a", "Arial", 30);
  float narrow = label->getContentSize().width;
  label->setString("a much longer text");
  EXPECT_GT(label->getContentSize().width, narrow * 5);
}

TEST_F(SystemLabelTest, WidthWrapsAndStrokeGrowsTheBox) {
  // A height of 0 leaves the box free to grow with the number of lines, while the width of 100 is
  // fixed and becomes the content width even if every line is shorter.
  LabelTTF* wrapped =
      LabelTTF::create("one two three four five six", "Helvetica", 20, Size(100, 0), TextAlignment::Left);
  ASSERT_GT(wrapped->getLayout().lines.size(), 2u);
  for (float w : wrapped->getLayout().lineWidths) EXPECT_LE(w, 100);
  EXPECT_EQ(wrapped->getContentSize().width, 100);
  EXPECT_EQ(wrapped->getContentSize().height,
            wrapped->getLayout().lineHeight * static_cast<float>(wrapped->getLayout().lines.size()));

  // A word longer than the width is cut inside the word rather than overflowing.
  LabelTTF* longWord =
      LabelTTF::create("abcdefghijklmnopqrstuvwxyz", "Helvetica", 20, Size(60, 0), TextAlignment::Left);
  EXPECT_GT(longWord->getLayout().lines.size(), 1u);
  for (float w : longWord->getLayout().lineWidths) EXPECT_LE(w, 60);

  LabelTTF* plain = LabelTTF::create("Level", "Arial", 25);
  LabelTTF* stroked = LabelTTF::create("Level", "Arial", 25);
  // A stroke of 2 goes around the whole text, adding 2 on each side and so 4 to both width and
  // height.
  stroked->enableStroke(Color3B::BLACK, 2);
  EXPECT_EQ(stroked->getContentSize(),
            Size(plain->getContentSize().width + 4, plain->getContentSize().height + 4));

  // With both dimensions given, the box decides the size, however small the text is.
  LabelTTF* boxed = LabelTTF::create("hi", "Arial", 25, Size(200, 80), TextAlignment::Center,
                                     VerticalTextAlignment::Center);
  EXPECT_EQ(boxed->getContentSize(), Size(200, 80));
}

TEST_F(SystemLabelTest, PictureIsDrawnAlignedInsideTheBox) {
  LabelTTF* label = LabelTTF::create("ok", "Arial", 30, Size(200, 40), TextAlignment::Right);
  HeadlessRenderer renderer;
  renderer.beginFrame(Size(720, 1280), Color4B());
  label->visit(&renderer, AffineTransform());
  EXPECT_EQ(renderer.getDrawCount(), 1u);
  // Read after the visit, so the picture examined is the one that was drawn.
  Texture2D* picture = label->getTexture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getContentSize(), Size(200, 40));
  // Counts pixels with any alpha in each half of the 200-wide box. Two right-aligned letters at
  // size 30 fit in the right half, so a single inked pixel on the left means wrong alignment.
  int leftInk = 0, rightInk = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) (x < 100 ? leftInk : rightInk) += picture->alphaAt(x, y) > 0;
  EXPECT_EQ(leftInk, 0);
  EXPECT_GT(rightInk, 20);
  EXPECT_EQ(label->getContentSize(), Size(200, 40));
}
