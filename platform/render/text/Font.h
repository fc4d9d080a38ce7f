/// The typefaces: from characters to glyphs, and from glyphs to pixels. Each file is opened on first use.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace engine {

enum class Typeface : std::uint8_t { Medium, Bold, FallbackRegular, FallbackBold };

/// Lengths are in font sizes.
struct ShapedGlyph {
    std::uint32_t id;
    std::size_t byte;  // where its character begins
    float advance;
    Vec2 offset;
};

/// What one picture of a glyph is made from.
struct GlyphKey {
    Typeface face;
    bool italic;
    std::uint16_t id;
    std::uint16_t quarterPixels;         // the font size
    std::uint16_t outlineQuarterPixels;  // how far it is grown all round

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphBitmap {
    /// So many columns to a pixel, which keeps a glyph sharp when it stands between two.
    static constexpr int OVERSAMPLING = 2;

    int width = 0;
    int height = 0;
    int left = 0;                        // from the pen, in columns
    int top = 0;                         // above the baseline
    std::vector<std::uint8_t> coverage;  // from the top row down
};

/// Main thread only. These throw when a font file is missing.
class Font {
public:
    /// In font sizes; a line is as high as both.
    static constexpr float ASCENT = 0.98f;
    static constexpr float DESCENT = 0.27f;

    /// The house typeface of that weight, or its fallback for a character that it lacks.
    static Typeface FaceFor(char32_t character, bool bold);

    static std::vector<ShapedGlyph> Shape(Typeface face, std::string_view text);
    static GlyphBitmap Rasterise(const GlyphKey& key);
};

}  // namespace engine
