// Text and pictures are drawn and decoded without SDL; the desktop look they
// must keep is SDL_ttf's and SDL_image's, so both are held against them here.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/2d/FontFace.h"
#include "engine/textures/ImageCodec.h"

using namespace engine;

namespace {
// Ends in a slash because file names are appended to it directly. The tests read the fonts
// installed here, so a machine without them fails at FontFace::open.
const std::string kFonts = "/usr/share/fonts/truetype/dejavu/";

// A path that cannot be opened gives an empty string rather than an error, so the caller notices
// it through what the decoder makes of no bytes.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The picture as SDL reads it, in RGBA; empty when it cannot.
ImageCodec::Image sdlImage(SDL_Surface* loaded) {
  ImageCodec::Image image;
  if (!loaded) return image;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The function takes over the surface it is given and frees it here, before the conversion is
  // checked, so a failed conversion does not leak it. Callers can pass the result of an SDL load
  // or render call straight in.
  SDL_FreeSurface(loaded);
  if (!rgba) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  for (int row = 0; row < rgba->h; ++row) {
    // SDL may pad each row, so pitch can exceed w * 4. Rows are found by pitch but copied by
    // width, which leaves the result tightly packed like the engine's own pictures.
    const auto* line = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
    image.rgba.insert(image.rgba.end(), line, line + static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}
}  // namespace

TEST(DesktopEquivalence, TextMeasuresAndDrawsAsSdlTtfDoes) {
  ASSERT_EQ(TTF_Init(), 0);
  // Chosen for what tends to differ between text renderers: kerned pairs, characters beyond ASCII,
  // a character the font may lack, a lone space, and letters reaching below the baseline.
  const char* texts[] = {"Score 1234", "AVAV To fi", "j", "中文 (no glyph)", " ", "Wé!", "g.y-Q"};
  for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf"}) {
    for (int size : {12, 22, 31}) {
      std::string error;
      auto face = FontFace::open(kFonts + file, size, error);
      ASSERT_TRUE(face) << error;
      TTF_Font* reference = TTF_OpenFont((kFonts + file).c_str(), size);
      ASSERT_NE(reference, nullptr);
      EXPECT_EQ(face->lineSkip(), TTF_FontLineSkip(reference));
      for (int outline : {0, 2}) {
        // The outline is state kept in the SDL font, so it is set on every pass, zero included,
        // before anything is measured or drawn.
        TTF_SetFontOutline(reference, outline);
        for (const char* text : texts) {
          SCOPED_TRACE(std::string(file) + " " + std::to_string(size) + " outline " +
                       std::to_string(outline) + " \"" + text + "\"");
          // measure() takes no outline, while SDL_ttf adds the font's current outline to its size,
          // so the two widths are comparable at outline 0 alone.
          if (outline == 0) {
            int w = 0, h = 0;
            TTF_SizeUTF8(reference, text, &w, &h);
            EXPECT_EQ(face->measure(text), w);
          }
          const FontFace::Mask mask = face->render(text, outline);
          const ImageCodec::Image drawn =
              sdlImage(TTF_RenderUTF8_Blended(reference, text, SDL_Color{0, 0, 0, 255}));
          // Both sizes must match before the loop below, which uses the mask's indices to reach
          // into SDL's pixels.
          ASSERT_EQ(mask.width, drawn.width);
          ASSERT_EQ(mask.height, drawn.height);
          size_t differing = 0;
          // The mask holds one byte per pixel and SDL's picture four, so mask byte 5 is held
          // against byte 5 * 4 + 3 = 23. Colour is ignored, and each mismatch adds one.
          for (size_t i = 0; i < mask.alpha.size(); ++i) differing += mask.alpha[i] != drawn.rgba[i * 4 + 3];
          EXPECT_EQ(differing, 0u);
        }
      }
      TTF_CloseFont(reference);
    }
  }
  TTF_Quit();
}

TEST(DesktopEquivalence, ShippedPicturesDecodeAsSdlImageReadsThem) {
  // Counted so that a Resources folder without pictures fails at the end instead of passing with
  // nothing compared.
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("Resources")) {
    const std::string extension = entry.path().extension().string();
    // The match is case-sensitive: a file ending in .PNG is passed over.
    if (extension != ".png" && extension != ".jpg") continue;
    SCOPED_TRACE(entry.path().string());
    ImageCodec::Image ours;
    std::string error;
    ASSERT_TRUE(ImageCodec::decode(readFile(entry.path()), ours, error)) << error;
    const ImageCodec::Image reference = sdlImage(IMG_Load(entry.path().c_str()));
    ASSERT_EQ(ours.width, reference.width);
    ASSERT_EQ(ours.height, reference.height);
    EXPECT_TRUE(ours.rgba == reference.rgba);
    ++pictures;
  }
  EXPECT_GT(pictures, 0);
}

TEST(DesktopEquivalence, WrittenPicturesReadBackAsWritten) {
  ImageCodec::Image image{3, 2, {}};
  // Alpha runs from 0 to 250 in steps of 50. The first pixel is fully transparent yet has colour
  // (0, 200, 255), so a writer that drops or premultiplies hidden colour is caught.
  for (int i = 0; i < 6; ++i)
    image.rgba.insert(image.rgba.end(), {uint8_t(40 * i), 200, uint8_t(255 - 40 * i), uint8_t(50 * i)});
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("codec_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string error;
  ASSERT_TRUE(ImageCodec::writePng((folder / "a.png").string(), image, error)) << error;
  EXPECT_TRUE(sdlImage(IMG_Load((folder / "a.png").c_str())).rgba == image.rgba) << "PNG keeps every byte";
  ASSERT_TRUE(ImageCodec::writeJpeg((folder / "a.jpg").string(), image, 90, error)) << error;
  ImageCodec::Image jpeg;
  ASSERT_TRUE(ImageCodec::decode(readFile(folder / "a.jpg"), jpeg, error)) << error;
  // JPEG loses detail, so the engine's decoding is compared with SDL's decoding of the same file,
  // not with the pixels that were written.
  EXPECT_TRUE(sdlImage(IMG_Load((folder / "a.jpg").c_str())).rgba == jpeg.rgba);
  EXPECT_EQ(jpeg.width, 3);

  EXPECT_FALSE(ImageCodec::decode("GIF89a", jpeg, error));
  // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes keep the size readable
  // but end before any pixel data.
  EXPECT_FALSE(ImageCodec::decode(readFile(folder / "a.png").substr(0, 40), jpeg, error)) << "a cut-off PNG";
  EXPECT_FALSE(error.empty());
  std::filesystem::remove_all(folder);
}
