/*
 * Chooses a typeface for a character, shapes text into placed glyphs with HarfBuzz and draws
 * single glyphs as grey bitmaps with FreeType. They share `Open`, which keeps a FreeType and a
 * HarfBuzz view of the same font file, so the glyph ids that shaping yields are the ones that
 * rasterising loads. Shaped lengths are divided by the em and know no font size; the size enters
 * with the `GlyphKey`. The faces are shared static state without a lock, and rasterising changes
 * the size set on them.
 */
#include "platform/render/text/Font.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "platform/base/Application.h"

namespace engine {

namespace {

/// In the order of `Typeface`.
constexpr std::array FILES{"Quicksand-Medium.ttf", "Quicksand-Bold.ttf", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"};

// FreeType counts 64 units to a pixel: 32.5 pixels are 130 quarters, and 130 * 16 = 2080 = 32.5 *
// 64.
constexpr int UNITS_PER_QUARTER_PIXEL = 16;
constexpr FT_Fixed ONE = 0x10000;
constexpr FT_Fixed ITALIC_SLANT = ONE / 5;

// The release function is part of the type, so an owner needs no stored deleter. It is not called
// for a null handle.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, std::integral_constant<decltype(Release), Release>>;

FT_Library Library() {
    static const Owned<FT_Library, &FT_Done_FreeType> library([] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }());
    return library.get();
}

struct Face {
    FT_Face outlines = nullptr;  // the library owns it
    Owned<hb_font_t*, &hb_font_destroy> shaper;
};

// `shaper` is set last and marks a face as complete. If reading the file throws, it stays null and
// the next call tries again.
const Face& Open(Typeface typeface) {
    static std::array<Face, FILES.size()> faces;
    Face& face = faces[std::size_t(typeface)];
    if (face.shaper) return face;

    const std::string path = Application::AssetPath(std::string("fonts/") + FILES[std::size_t(typeface)]);
    if (FT_New_Face(Library(), path.c_str(), 0, &face.outlines)) throw std::runtime_error("Cannot read " + path);
    // The font keeps a reference to its face and the face to its blob, so these two owners may let
    // go at the end.
    const Owned<hb_blob_t*, &hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t*, &hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face.shaper.reset(hb_font_create(tables.get()));
    return face;
}

// Replaces the glyph with its outer border and frees the old one. Without a stroker the glyph
// stays as thin as it was.
void Grow(FT_Glyph& glyph, FT_Fixed radius) {
    FT_Stroker made = nullptr;
    if (FT_Stroker_New(Library(), &made)) return;
    const Owned<FT_Stroker, &FT_Stroker_Done> stroker(made);
    FT_Stroker_Set(made, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, made, false, true);
}

}  // namespace

// Characters up to '~' take the house typeface without a lookup. Nothing checks whether the
// fallback has the character.
Typeface Font::FaceFor(char32_t character, bool bold) {
    const Typeface house = bold ? Typeface::Bold : Typeface::Medium;
    hb_codepoint_t glyph = 0;
    if (character <= '~' || hb_font_get_nominal_glyph(Open(house).shaper.get(), character, &glyph)) return house;
    return bold ? Typeface::FallbackBold : Typeface::FallbackRegular;
}

std::vector<ShapedGlyph> Font::Shape(Typeface typeface, std::string_view text) {
    // Young readers want each letter apart, and so does a caret.
    static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    const Face& face = Open(typeface);
    const Owned<hb_buffer_t*, &hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), int(text.size()), 0, int(text.size()));
    // Guessing fills in only what is unset, so the direction must be set before it; script and
    // language are then taken from the text.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face.shaper.get(), buffer.get(), &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = face.outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // A new HarfBuzz font is scaled to its units per em: an advance of 600 in an em of 1000
        // becomes 0.6. The cluster is the byte offset in `text`.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, float(places[i].x_advance) / em,
                     Vec2(places[i].x_offset, places[i].y_offset) / em};
    }
    return glyphs;
}

GlyphBitmap Font::Rasterise(const GlyphKey& key) {
    const FT_Face face = Open(key.face).outlines;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, key.quarterPixels * UNITS_PER_QUARTER_PIXEL, 0, 0) ||
        FT_Load_Glyph(face, key.id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (key.outlineQuarterPixels > 0) Grow(glyph, key.outlineQuarterPixels * UNITS_PER_QUARTER_PIXEL);
    // Stretches x alone, after growing, so that the outline is even before it is stretched. The
    // slant is doubled as well: a point 10 pixels up moves 2 pixels, which are 4 columns.
    FT_Matrix shape{ONE * GlyphBitmap::OVERSAMPLING, key.italic ? ITALIC_SLANT * GlyphBitmap::OVERSAMPLING : 0, 0, ONE};
    FT_Glyph_Transform(glyph, &shape, nullptr);
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    // Taken over only now, since a successful conversion frees the outline and puts a bitmap glyph
    // in its place, while a failed one leaves the outline to be freed.
    const Owned<FT_Glyph, &FT_Done_Glyph> owner(glyph);
    if (failed) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphBitmap bitmap{int(drawn.bitmap.width), int(drawn.bitmap.rows), drawn.left, drawn.top};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows can be padded, so they are `pitch` bytes apart, while the copy is packed to the
        // width.
        const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
