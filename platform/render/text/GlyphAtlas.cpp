/*
 * Finds a glyph's picture by its key or, on a miss, rasterises it, packs it onto a shelf of a page
 * and uploads it. Each request for a glyph with ink stamps its page with a rising count. When no
 * page has room and no more may be added, the page with the oldest stamp is emptied and its
 * entries are forgotten. Glyphs without ink get entries too, which spares rasterising them at each
 * request.
 */
#include "platform/render/text/GlyphAtlas.h"

#include <bit>
#include <unordered_map>

namespace engine {

namespace {

constexpr int MARGIN = 1;      // clear texels all round, for the filter to fade into
constexpr int SHELF_STEP = 8;  // shelves come in multiples of this height
constexpr int SIZE = GlyphAtlas::PAGE_SIZE;

struct Page {
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };

    // Takes the first shelf of exactly the rounded height that has room, or opens one below the
    // last: a height of 19 becomes 24. A page too full for a new shelf can still take glyphs on
    // its old ones.
    std::optional<glm::ivec2> Reserve(int width, int height) {
        height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        for (Shelf& shelf : shelves) {
            if (shelf.height != height || shelf.used + width > SIZE) continue;
            shelf.used += width;
            return glm::ivec2(shelf.used - width, shelf.y);
        }
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > SIZE) return std::nullopt;
        shelves.push_back({y, height, width});
        return glm::ivec2(0, y);
    }

    TexturePtr texture = Texture::FromBitmap(Bitmap::Blank(SIZE, SIZE), false);
    std::vector<Shelf> shelves;
    std::uint64_t lastUse = 0;
};

struct Entry {
    AtlasGlyph glyph;
    // Glyphs without a picture carry 0 here, so they are forgotten along with page 0 and
    // rasterised again when next asked for.
    std::size_t page;
};

std::vector<Page> s_pages;
std::unordered_map<std::uint64_t, Entry> s_entries;
std::uint64_t s_uses = 0;
int s_rasterised = 0;

std::pair<std::size_t, glm::ivec2> Reserve(int width, int height) {
    for (std::size_t page = 0; page < s_pages.size(); ++page) {
        if (const auto place = s_pages[page].Reserve(width, height)) return {page, *place};
    }
    std::size_t page = s_pages.size();
    if (page < GlyphAtlas::MAX_PAGES) {
        s_pages.emplace_back();
    } else {
        // A new texture, since triangles of this very frame may still be waiting to be drawn from the old one.
        page = std::size_t(std::ranges::min_element(s_pages, {}, &Page::lastUse) - s_pages.begin());
        s_pages[page] = Page();
        std::erase_if(s_entries, [page](const auto& entry) { return entry.second.page == page; });
    }
    // An empty page has room for certain: the caller turns away pictures larger than a page, and
    // rounding the height cannot pass SIZE, a multiple of SHELF_STEP.
    return {page, s_pages[page].Reserve(width, height).value()};
}

Entry Rasterise(const GlyphKey& key) {
    ++s_rasterised;
    const GlyphBitmap ink = Font::Rasterise(key);
    const glm::ivec2 size(ink.width + 2 * MARGIN, ink.height + 2 * MARGIN);
    if (ink.coverage.empty() || size.x > SIZE || size.y > SIZE) return {{}, 0};

    Bitmap patch = Bitmap::Blank(size.x, size.y);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            std::fill_n(patch.At(x + MARGIN, y + MARGIN), Bitmap::CHANNELS, ink.coverage[y * ink.width + x]);
        }
    }
    const auto [page, place] = Reserve(size.x, size.y);
    s_pages[page].texture->Update(place.x, place.y, patch);

    const Vec2 texel(1.0f / GlyphBitmap::OVERSAMPLING, 1);
    // With `top` 20 and 18 rows of ink, the patch is 20 high and reaches from 1 to 21 above the
    // baseline, a margin beyond the ink on both sides.
    const Vec2 bottomLeft(ink.left - MARGIN, ink.top + MARGIN - size.y);
    const Rect area{bottomLeft * texel, (bottomLeft + Vec2(size)) * texel};
    // The area has y up but texture rows run down, so its lower edge takes the larger v.
    const Rect uv{Vec2(place.x, place.y + size.y) / float(SIZE), Vec2(place.x + size.x, place.y) / float(SIZE)};
    return {{s_pages[page].texture, area, uv}, page};
}

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(const GlyphKey& key) {
    // The key's fields fill exactly eight bytes without padding, so equal keys give equal codes. A
    // larger key would not compile here.
    const auto code = std::bit_cast<std::uint64_t>(key);
    auto found = s_entries.find(code);
    // Rasterising may erase entries of a reused page, but it is finished before the new entry goes
    // in.
    if (found == s_entries.end()) found = s_entries.emplace(code, Rasterise(key)).first;
    if (found->second.glyph.texture) s_pages[found->second.page].lastUse = ++s_uses;
    return found->second.glyph;
}

std::size_t GlyphAtlas::PageCount() {
    return s_pages.size();
}

int GlyphAtlas::RasterisedCount() {
    return s_rasterised;
}

}  // namespace engine
