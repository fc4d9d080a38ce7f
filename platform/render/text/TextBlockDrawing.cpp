/*
 * Draws a block's fitted lines as quads from the glyph atlas, with untextured quads for
 * underlines. `Draw` rejects what cannot be seen, and its call of `Bounds` makes the fit that
 * `Drawing` reads. It then compares the scale on screen with that of the last draw. Steady text
 * gets pictures of its own size and, if upright, baselines on whole screen pixels; changing text
 * makes do with a few coarse sizes, which spares the atlas a new set of glyphs for each frame.
 */
#include "platform/base/Time.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextBlock.h"

namespace engine {

namespace {

// In font sizes.
constexpr float UNDERLINE_DROP = 0.1f;
constexpr float UNDERLINE_THICKNESS = 0.06f;
// Widens the tests for visibility, because ink can reach beyond the area of its line.
constexpr float INK_OVERHANG = 0.3f;

/// Scales that differ by less than this share are the same; a moving camera leaves such noise.
constexpr float SCALE_NOISE = 0.002f;

/// While text grows or shrinks, its pictures come in so many sizes for each doubling.
constexpr float SIZES_PER_OCTAVE = 2;

constexpr float QUARTERS = 4;

}  // namespace

/// One call of `Draw`.
class TextBlock::Drawing {
public:
    // Needs the block to be fitted to this same box. It holds references, the matrix included, so
    // it must not outlive the call.
    Drawing(const TextBlock& block, Painter& painter, const Mat4& toWorld, const Rect& box)
        : m_block(block), m_painter(painter), m_toWorld(toWorld), m_box(box), m_size(block.m_fitted->size) {
        // Measured over many pixels, which keeps the rounding of far-off world positions out of it.
        constexpr float SPAN = 100;
        m_origin = OnScreen({});
        // How far the screen position moves for one pixel up in the box; its length is the scale
        // and its direction shows any turn.
        m_up = (OnScreen({0, SPAN}) - m_origin) / SPAN;
    }

    /// Screen pixels for each pixel of the box.
    float Scale() const { return glm::length(m_up); }

    void Run(Color color, bool steady) {
        m_steady = steady;
        const TextStyle& style = m_block.m_style;
        const std::span<const TextLine> lines = VisibleLines();
        // The outlines of all visible lines go first, so that no outline covers the fill of a
        // neighbouring glyph.
        if (style.outline > 0) {
            const Color outline = WithAlpha(style.outlineColor, style.outlineColor.a * color.a);
            for (const TextLine& line : lines) DrawLine(line, outline, style.outline);
        }
        for (const TextLine& line : lines) DrawLine(line, color, 0);
    }

private:
    Vec2 OnScreen(Vec2 point) const { return m_painter.ScreenBounds(m_toWorld, {point, point}).min; }
    // Also false for text that is upside down, where `m_up.y` is negative.
    bool IsUpright() const { return std::abs(m_up.x) < m_up.y * SCALE_NOISE; }

    std::span<const TextLine> VisibleLines() const {
        // The clip's edges match heights in the box only while the text is upright; otherwise
        // every line is drawn.
        if (!IsUpright()) return m_block.m_fitted->text.lines;
        const float reach = m_size * INK_OVERHANG + m_block.m_style.outline;
        const auto lineAt = [&](float screenY, float offset) {
            return &m_block.LineNear(m_box, (screenY - m_origin.y) / m_up.y + offset);
        };
        // The clip's top and bottom are turned into heights in the box, each moved outwards by the
        // reach, so that a line just outside whose ink hangs in is kept. The 1 makes the end
        // exclusive.
        return {lineAt(m_painter.Clip().max.y, reach), lineAt(m_painter.Clip().min.y, -reach) + 1};
    }

    void DrawLine(const TextLine& line, Color color, float outline) {
        const Rect area = m_block.LineArea(m_box, line);
        Vec2 pen(area.min.x, area.max.y - (line.baseline - line.top) * m_size);
        // Rounds the baseline on screen and converts it back: with the origin at 10.25, a scale of
        // 2 and the pen at 5, 20.25 becomes 20 and the pen 4.875. While the scale changes, this
        // would make lines jump.
        if (m_steady && IsUpright()) pen.y = (std::round(m_origin.y + pen.y * m_up.y) - m_origin.y) / m_up.y;

        const TextFlow& flow = *m_block.m_flow;
        const auto draw = [&](const FlowGlyph& glyph) {
            const TextSpan& span = flow.Text().spans[glyph.span];
            // Outlines ignore the colours of spans; a coloured span keeps its own alpha,
            // multiplied by that of the draw.
            const Color tint = span.color && outline == 0 ? WithAlpha(*span.color, span.color->a * color.a) : color;
            const float next = pen.x + glyph.advance * m_size;
            if (glyph.kind == FlowGlyph::Kind::Ink) DrawGlyph(glyph, span, pen, tint, outline);
            // A glyph whose middle lies beyond the line's measured width gets no underline.
            if (span.underline && outline == 0 && (pen.x + next) / 2 < area.max.x) DrawUnderline(pen, next, tint);
            pen.x = next;
        };
        for (std::size_t i = line.begin; i < line.end; ++i) draw(flow.Glyphs()[i]);
        if (line.ellipsis) draw(flow.Ellipsis(line));
    }

    void DrawGlyph(const FlowGlyph& glyph, const TextSpan& span, Vec2 pen, Color tint, float outline) {
        const float size = m_size * span.scale;
        float pixels = size * Scale();
        // Rounds up to the next half power of two, so that pictures are shrunk rather than
        // enlarged: 40 pixels become 2^5.5, about 45.25.
        if (!m_steady) pixels = std::exp2(std::ceil(std::log2(pixels) * SIZES_PER_OCTAVE) / SIZES_PER_OCTAVE);
        pixels = std::round(std::clamp(pixels, 1.0f, GlyphAtlas::MAX_FONT_PIXELS) * QUARTERS) / QUARTERS;

        // Box pixels for each pixel of the picture. It makes up for the rounded size: a size of 20
        // drawn from a 40 pixel picture gives 0.5, and an outline of 3 is then 6 picture pixels,
        // or 24 quarters.
        const float unit = size / pixels;
        const AtlasGlyph& picture =
            GlyphAtlas::Get({glyph.face, span.italic, glyph.id, std::uint16_t(pixels * QUARTERS),
                             std::uint16_t(std::ceil(outline / unit * QUARTERS))});
        if (!picture.texture) return;
        const Vec2 at = pen + glyph.offset * m_size;
        const Rect area{at + picture.area.min * unit, at + picture.area.max * unit};
        m_painter.DrawQuad(picture.texture, m_toWorld, area, picture.uv, {tint});
    }

    void DrawUnderline(Vec2 pen, float end, Color tint) {
        const float top = pen.y - m_size * UNDERLINE_DROP;
        // At least one screen pixel, or the line under small text could vanish.
        const float thickness = std::max(m_size * UNDERLINE_THICKNESS, 1 / Scale());
        m_painter.DrawQuad(nullptr, m_toWorld, {{pen.x, top - thickness}, {end, top}}, {}, {tint});
    }

    const TextBlock& m_block;
    Painter& m_painter;
    const Mat4& m_toWorld;
    Rect m_box;
    float m_size;
    Vec2 m_origin;
    Vec2 m_up;
    bool m_steady = true;
};

void TextBlock::Draw(Painter& painter, const Mat4& toWorld, const Rect& box, Color color) {
    if (m_text.empty() || color.a <= 0 || m_style.size <= 0) return;
    const Rect bounds = Bounds(box);
    const Vec2 reach(m_fitted->size * INK_OVERHANG + m_style.outline);
    // Tested with the overhang and outline added, since ink outside the bounds may still be in
    // view.
    if (!painter.ScreenBounds(toWorld, {bounds.min - reach, bounds.max + reach}).Overlaps(painter.Clip())) return;

    Drawing drawing(*this, painter, toWorld, box);
    const float scale = drawing.Scale();
    // Later steps divide by the scale; written this way, the test also stops a scale that is not a
    // number.
    if (!(scale > 0)) return;
    // Counts as changing only if the last draw was in this frame or the one before, so text that
    // reappears at another scale is sharp at once. The initial INT64_MIN makes a first draw
    // steady.
    const bool changing =
        m_drawnFrame + 1 >= Time::FrameCount() && std::abs(scale - m_drawnScale) > scale * SCALE_NOISE;
    m_drawnScale = scale;
    m_drawnFrame = Time::FrameCount();
    drawing.Run(color, !changing);
}

}  // namespace engine
