/*
 * Opens a scalable font with FreeType, shapes text with HarfBuzz, and either measures its width or
 * draws it into an alpha mask. open() sets the pixel size before it makes the shaper; after that
 * measure() and render() both call shape() and walk the glyphs with a pen in 26.6 fixed point, 64
 * units to a pixel. Both load glyphs into the face's one slot, so a FontFace must not be used by
 * two threads at once.
 */
#include "engine/2d/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

namespace engine {

namespace {
// Shaping, measuring and drawing share these flags so that advances and outlines come from the
// same hinting.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// 26.6 fixed point to whole pixels.
long floorPixels(long x) { return (x & -64) / 64; }
long ceilPixels(long x) { return ((x + 63) & -64) / 64; }

struct GlyphBitmap {
  int left = 0, top = 0, width = 0, rows = 0;
  std::vector<uint8_t> coverage;
};
}  // namespace

// FreeType's library handle, shared by every face opened through it.
struct FontFace::Library {
  FT_Library handle = nullptr;
  Library() {
    if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
  }
  ~Library() {
    if (handle) FT_Done_FreeType(handle);
  }
};

// The shaper goes first because it uses the face without owning it. Both must go before the
// Library, since FT_Done_FreeType also destroys the faces still open.
struct FontFace::Handles {
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  ~Handles() {
    if (shaper) hb_font_destroy(shaper);
    if (face) FT_Done_Face(face);
  }
};

// `glyphs` and `positions` point into `buffer` and are valid only while it lives; moving a Shaped
// keeps the same buffer.
struct FontFace::Shaped {
  std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer{hb_buffer_create(), hb_buffer_destroy};
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = nullptr;
  const hb_glyph_position_t* positions = nullptr;
};

std::unique_ptr<FontFace> FontFace::open(const std::string& file, int pixelSize, std::string& error) {
  static std::weak_ptr<Library> shared;
  std::shared_ptr<Library> library = shared.lock();
  if (!library) {
    library = std::make_shared<Library>();
    shared = library;
  }
  if (!library->handle) {
    error = "the TrueType library did not start";
    return nullptr;
  }
  std::unique_ptr<FontFace> font(new FontFace());
  font->library_ = library;
  font->handles_ = std::make_unique<Handles>();
  FT_Face face = nullptr;
  if (FT_New_Face(library->handle, file.c_str(), 0, &face) != 0) {
    error = "not a readable font file";
    return nullptr;
  }
  font->handles_->face = face;
  if (!FT_IS_SCALABLE(face) ||
      FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0) != 0) {
    error = "the face cannot be scaled";
    return nullptr;
  }
  // The scale turns font units into 26.6 pixels. The descender is normally negative, so
  // subtracting it adds the depth: 800 and -200 in a 1000-unit em at 20 pixels give an ascent of
  // 16 and a height of 20.
  const FT_Fixed scale = face->size->metrics.y_scale;
  font->ascent_ = static_cast<int>(ceilPixels(FT_MulFix(face->ascender, scale)));
  font->height_ = static_cast<int>(ceilPixels(FT_MulFix(face->ascender - face->descender, scale)));
  font->lineSkip_ = static_cast<int>(ceilPixels(FT_MulFix(face->height, scale)));
  // Must follow the size call, because the shaper takes its scale from the face when it is
  // created.
  font->handles_->shaper = hb_ft_font_create(face, nullptr);
  hb_ft_font_set_load_flags(font->handles_->shaper, kLoadFlags);
  return font;
}

FontFace::~FontFace() = default;

FontFace::Shaped FontFace::shape(const std::string& utf8) const {
  Shaped shaped;
  hb_buffer_t* buffer = shaped.buffer.get();
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_add_utf8(buffer, utf8.c_str(), static_cast<int>(utf8.size()), 0, -1);
  const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(handles_->shaper, buffer, &kerning, 1);
  // After shaping, `codepoint` holds a glyph index, not a character, and the positions are in 26.6
  // units.
  shaped.glyphs = hb_buffer_get_glyph_infos(buffer, &shaped.count);
  shaped.positions = hb_buffer_get_glyph_positions(buffer, &shaped.count);
  return shaped;
}

namespace {
// The glyph hinted and drawn, with a stroked outline of `outline` pixels when asked.
GlyphBitmap drawGlyph(FT_Library library, FT_Face face, unsigned index, int outline) {
  GlyphBitmap bitmap;
  if (FT_Load_Glyph(face, index, kLoadFlags) != 0) return bitmap;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return bitmap;
  if (outline > 0) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
      FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // The stroke replaces the filled glyph with a band reaching `outline` pixels to either side
      // of its contour. If no stroker could be made, the plain glyph is drawn.
      FT_Glyph_Stroke(&glyph, stroker, 1);
      FT_Stroker_Done(stroker);
    }
  }
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
    auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    bitmap.left = drawn->left;
    bitmap.top = drawn->top;
    bitmap.width = static_cast<int>(drawn->bitmap.width);
    bitmap.rows = static_cast<int>(drawn->bitmap.rows);
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.rows);
    // Copied row by row because FreeType's pitch may differ from the width, while `coverage` is
    // tightly packed.
    for (int row = 0; row < bitmap.rows; ++row)
      std::copy_n(drawn->bitmap.buffer + static_cast<ptrdiff_t>(row) * drawn->bitmap.pitch, bitmap.width,
                  bitmap.coverage.begin() + static_cast<ptrdiff_t>(row) * bitmap.width);
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}
}  // namespace

int FontFace::measure(const std::string& utf8) const {
  if (utf8.empty()) return 0;
  FT_Face face = handles_->face;
  Shaped shaped = shape(utf8);
  long pen = 0;
  long minX = 0, maxX = 0;
  for (unsigned i = 0; i < shaped.count; ++i) {
    const long x = pen + shaped.positions[i].x_offset;
    pen += shaped.positions[i].x_advance;
    if (FT_Load_Glyph(face, shaped.glyphs[i].codepoint, kLoadFlags) != 0) continue;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const long left = floorPixels(x) + floorPixels(metrics.horiBearingX);
    minX = std::min(minX, left);
    maxX = std::max(maxX, left + ceilPixels(metrics.width));
  }
  // The range includes the origin and reaches at least the pen's end, so trailing spaces count.
  // With a bearing of -1, a width of 8 and an advance of 7 pixels, one glyph spans -1 to 7 and
  // measures 8.
  maxX = std::max(maxX, floorPixels(pen));
  return static_cast<int>(maxX - minX);
}

FontFace::Mask FontFace::render(const std::string& utf8, int outline) const {
  struct Placed {
    GlyphBitmap bitmap;
    long x, y;
  };
  Mask mask;
  if (utf8.empty()) return mask;
  outline = std::max(0, outline);
  FT_Face face = handles_->face;
  Shaped shaped = shape(utf8);
  std::vector<Placed> placed;
  long pen = 0;
  long minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (unsigned i = 0; i < shaped.count; ++i) {
    const long x = pen + shaped.positions[i].x_offset;
    // Rows grow downwards while HarfBuzz offsets grow upwards, hence the minus. The baseline sits
    // `outline` pixels lower to leave room for the stroke above.
    const long y = static_cast<long>(ascent_ + outline) * 64 - shaped.positions[i].y_offset;
    pen += shaped.positions[i].x_advance;
    GlyphBitmap bitmap = drawGlyph(library_->handle, face, shaped.glyphs[i].codepoint, outline);
    // The box a glyph claims is the plain glyph's, grown by the outline; a
    // stroke that spills further is cut off.
    const GlyphBitmap plain =
        outline > 0 ? drawGlyph(library_->handle, face, shaped.glyphs[i].codepoint, 0) : GlyphBitmap();
    const long plainLeft = floorPixels(x) + (outline > 0 ? plain.left : bitmap.left);
    const int plainWidth = outline > 0 ? plain.width : bitmap.width;
    minX = std::min(minX, plainLeft);
    maxX = std::max(maxX, plainLeft + plainWidth + 2 * outline);
    const long top = floorPixels(y) - bitmap.top;
    minY = std::min(minY, top);
    maxY = std::max(maxY, top + bitmap.rows);
    // Moving right by `outline` puts the stroke's left edge where the plain glyph's was: with a
    // plain left of 1 and an outline of 2, the stroke's left is about -1, and 2 - 1 = 1.
    placed.push_back({std::move(bitmap), floorPixels(x) + outline, top});
  }
  maxX = std::max(maxX, floorPixels(pen) + 2 * outline);
  mask.width = static_cast<int>(maxX - minX);
  mask.height = static_cast<int>(std::max(maxY - minY, static_cast<long>(height_ + 2 * outline)));
  mask.alpha.assign(static_cast<size_t>(mask.width) * mask.height, 0);
  // Shifts everything right or down when a glyph starts before 0, so that the smallest coordinate
  // lands on column or row 0.
  const long startX = minX < 0 ? -minX : 0, startY = minY < 0 ? -minY : 0;
  for (const Placed& glyph : placed) {
    const GlyphBitmap& b = glyph.bitmap;
    for (int row = 0; row < b.rows; ++row) {
      const long my = startY + glyph.y + row;
      if (my < 0 || my >= mask.height) continue;
      for (int col = 0; col < b.width; ++col) {
        const long mx = startX + glyph.x + b.left + col;
        if (mx < 0 || mx >= mask.width) continue;
        // Overlapping glyphs keep the union of their coverage bits.
        mask.alpha[static_cast<size_t>(my) * mask.width + mx] |=
            b.coverage[static_cast<size_t>(row) * b.width + col];
      }
    }
  }
  return mask;
}

}  // namespace engine
