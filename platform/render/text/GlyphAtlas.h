/// The pictures of the glyphs in use, on a few pages of which the least used makes room when all are full.
#pragma once

#include "platform/render/Texture.h"
#include "platform/render/text/Font.h"

namespace engine {

struct AtlasGlyph {
    TexturePtr texture;  // null for a glyph without ink
    Rect area;           // in pixels from the pen, y up
    Rect uv;
};

class GlyphAtlas {
public:
    static constexpr int PAGE_SIZE = 1024;
    static constexpr std::size_t MAX_PAGES = 3;

    /// Larger text is drawn from pictures of this size.
    static constexpr float MAX_FONT_PIXELS = 192;

    /// Good until the next call.
    static const AtlasGlyph& Get(const GlyphKey& key);

    static std::size_t PageCount();
    static int RasterisedCount();
};

}  // namespace engine
