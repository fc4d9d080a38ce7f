/*
 * Lays a text out for a box and answers questions of size and place from that layout. A change of
 * text or style drops the flow; the next call of `Flow` rebuilds it and clears the measurements
 * and the fit made from the old one. Queries therefore go through `Flow` or `Fit` before they read
 * a stored result. Lines are broken in font sizes and multiplied by the size to give pixels, so
 * one flow serves every size that `Fit` tries.
 */
#include "platform/render/text/TextBlock.h"

namespace engine {

namespace {

// Each step halves the range: between 16 and 32 the result is within 16 / 128 = 0.125 of the
// limit.
constexpr int SHRINK_STEPS = 7;
// Keeps rounding from shrinking a text whose box was made to its measured size.
constexpr float FIT_SLACK = 0.1f;  // pixels

}  // namespace

bool TextBlock::SetText(std::string text) {
    if (text == m_text) return false;
    m_text = std::move(text);
    m_flow.reset();
    return true;
}

// Any difference, even of colour alone, causes a new flow and a new fit.
bool TextBlock::SetStyle(const TextStyle& style) {
    if (style == m_style) return false;
    m_style = style;
    m_flow.reset();
    return true;
}

const TextFlow& TextBlock::Flow() {
    if (!m_flow) {
        m_fitted.reset();
        m_preferredWidth.reset();
        m_wrappedSize.reset();
        m_flow.emplace(m_style.richText ? RichText::Parse(m_text, m_style.size) : RichText::Plain(m_text),
                       m_style.bold);
    }
    return *m_flow;
}

// A width of 320 at size 32 becomes 10 font sizes. Zero or less means no limit, which is how
// `PreferredWidth` gets unwrapped lines.
TextLines TextBlock::Break(float width, float size) {
    return Flow().Break(m_style.wrap && width > 0 ? width / size : INFINITY, m_style.lineSpacing);
}

float TextBlock::PreferredWidth() {
    // Must come before the test, since it clears a width that belongs to an earlier text or style.
    Flow();
    if (!m_preferredWidth) m_preferredWidth = Break(0, m_style.size).width * m_style.size;
    return *m_preferredWidth;
}

float TextBlock::PreferredHeight(float width) {
    Flow();
    if (!m_wrappedSize || m_wrappedSize->x != width) {
        m_wrappedSize = Vec2(width, Break(width, m_style.size).Height() * m_style.size);
    }
    return m_wrappedSize->y;
}

const TextBlock::Fitted& TextBlock::Fit(const Rect& box) {
    Flow();
    // Only the size of the box counts, so a text that merely moves keeps its fit.
    if (m_fitted && m_fitted->box == box.Size()) return *m_fitted;

    const Vec2 room(box.Width() > 0 ? box.Width() : INFINITY, box.Height() > 0 ? box.Height() : INFINITY);
    const auto at = [&](float size) { return Fitted{box.Size(), size, Break(box.Width(), size)}; };
    const auto fits = [&](const Fitted& trial) {
        const Vec2 excess = Vec2(trial.text.width, trial.text.Height()) * trial.size - room;
        // A size at which a word had to be split counts as too large, even if the lines would fit
        // the box.
        return !trial.text.splitsWord && std::max(excess.x, excess.y) <= FIT_SLACK;
    };

    m_fitted = at(m_style.size);
    if (m_style.minSize > 0 && m_style.minSize < m_style.size && !fits(*m_fitted)) {
        float small = m_style.minSize;
        float large = m_style.size;
        // `small` is a size that fits, or the minimum, which is accepted untested; `large` is one
        // that does not. From 16 and 32 it tries 24, then 28 if that fits or 20 if not. Ending on
        // `small` leans towards fitting.
        for (int step = 0; step < SHRINK_STEPS; ++step) {
            const float middle = (small + large) / 2;
            (fits(at(middle)) ? small : large) = middle;
        }
        m_fitted = at(small);
    }
    // Cutting comes last, as the sizes above must be judged by whole lines.
    if (m_style.ellipsis) m_flow->Truncate(m_fitted->text, room / m_fitted->size);
    return *m_fitted;
}

float TextBlock::FittedSize(const Rect& box) {
    return Fit(box).size;
}

Rect TextBlock::Bounds(const Rect& box) {
    const Fitted& fitted = Fit(box);
    const Vec2 size = Vec2(fitted.text.width, fitted.text.Height()) * fitted.size;
    // Negative when the text overflows, so centred text then sticks out equally on both sides.
    const Vec2 spare = (box.Size() - size) * AlignFraction(m_style.align);
    const Vec2 min(box.min.x + spare.x, box.max.y - spare.y - size.y);
    return {min, min + size};
}

Rect TextBlock::LineArea(const Rect& box, const TextLine& line) const {
    const float size = m_fitted->size;
    // Each line is aligned by its own width, but the height is that of the whole text, so the
    // lines move up or down together.
    const Vec2 spare = (box.Size() - Vec2(line.width, m_fitted->text.Height()) * size) * AlignFraction(m_style.align);
    const float left = box.min.x + spare.x;
    const float top = box.max.y - spare.y;
    return {{left, top - line.bottom * size}, {left + line.width * size, top - line.top * size}};
}

const TextLine& TextBlock::LineNear(const Rect& box, float y) const {
    const std::vector<TextLine>& lines = m_fitted->text.lines;
    // Finds the first line whose lower edge is not above `y`. Leaving the last line out of the
    // search makes it the answer for points below the text; there must be at least one line.
    return *std::partition_point(lines.begin(), lines.end() - 1,
                                 [&](const TextLine& line) { return LineArea(box, line).min.y > y; });
}

std::optional<std::string> TextBlock::LinkAt(const Rect& box, Vec2 point) {
    const float size = Fit(box).size;
    const TextLine& line = LineNear(box, point.y);
    const Rect area = LineArea(box, line);
    if (!area.Contains(point)) return std::nullopt;

    float pen = area.min.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const FlowGlyph& glyph = m_flow->Glyphs()[i];
        // Passes the glyphs that end left of the point; the first one that reaches it decides,
        // link or not.
        if ((pen += glyph.advance * size) < point.x) continue;
        const int link = m_flow->Text().spans[glyph.span].link;
        if (link >= 0) return m_flow->Text().links[std::size_t(link)];
        break;
    }
    return std::nullopt;
}

Rect TextBlock::CaretAt(const Rect& box, std::size_t byte) {
    const Fitted& fitted = Fit(box);
    const std::vector<FlowGlyph>& glyphs = m_flow->Glyphs();
    // The first glyph at or behind the byte, or one past the last glyph for the end of the text.
    // The search needs glyphs in byte order.
    const auto index = std::size_t(std::ranges::lower_bound(glyphs, byte, {}, &FlowGlyph::byte) - glyphs.begin());
    // An index equal to a line's end belongs to the next line, so a caret at a break stands at the
    // start of the lower line.
    const TextLine& line = *std::partition_point(fitted.text.lines.begin(), fitted.text.lines.end() - 1,
                                                 [index](const TextLine& passed) { return passed.end <= index; });
    Rect area = LineArea(box, line);
    for (std::size_t i = line.begin; i < std::min(index, line.end); ++i) area.min.x += glyphs[i].advance * fitted.size;
    area.max.x = area.min.x;
    return area;
}

std::size_t TextBlock::ByteAt(const Rect& box, Vec2 point) {
    const Fitted& fitted = Fit(box);
    const TextLine& line = LineNear(box, point.y);
    const bool isLast = &line == &fitted.text.lines.back();
    float pen = LineArea(box, line).min.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const FlowGlyph& glyph = m_flow->Glyphs()[i];
        // Behind a line's last glyph the next line begins.
        if (point.x < pen + glyph.advance * fitted.size / 2 || (i + 1 == line.end && !isLast)) return glyph.byte;
        pen += glyph.advance * fitted.size;
    }
    return PlainText().size();
}

}  // namespace engine
