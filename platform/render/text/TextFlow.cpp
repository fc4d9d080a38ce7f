/*
 * Turns rich text into one row of shaped glyphs and cuts that row into lines. The constructor
 * splits the text into runs of one span and one typeface, shapes each run and marks the glyphs
 * where a line may begin; the row does not change after that. `Break` and `Truncate` only read it.
 * Their lines are index ranges into the row, so they mean something only together with the flow
 * that made them, and `Truncate` expects lines that come from `Break`.
 */
#include "platform/render/text/TextFlow.h"

#include <utility>

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include "platform/render/text/Utf8.h"

namespace engine {

namespace {

using Kind = FlowGlyph::Kind;

constexpr float BLANKS_PER_TAB = 4;

/// A box that was sized to its text must hold it whatever the rounding.
constexpr float SLACK = 0.005f;

}  // namespace

TextFlow::TextFlow(RichText text, bool bold) : m_text(std::move(text)), m_bold(bold) {
    std::size_t position = 0;
    for (std::uint32_t index = 0; index < m_text.spans.size(); ++index) {
        const TextSpan& span = m_text.spans[index];
        std::size_t runBegin = position;
        Typeface runFace{};
        while (position < span.end) {
            const std::size_t begin = position;
            const Typeface face = Font::FaceFor(utf8::Next(m_text.plain, position), bold || span.bold);
            if (face == runFace) continue;
            // At a span's first character this run is still empty, and `AddRun` ignores it.
            AddRun(runBegin, begin, runFace, index);
            runBegin = begin;
            runFace = face;
        }
        AddRun(runBegin, position, runFace, index);
    }
    MarkBreaks();
}

void TextFlow::AddRun(std::size_t begin, std::size_t end, Typeface face, std::uint32_t span) {
    if (begin == end) return;
    std::string run = m_text.plain.substr(begin, end - begin);
    // One byte replaces one byte, so `glyph.byte` indexes `run` and, offset by `begin`, the
    // original text alike.
    std::ranges::replace_if(
        run, [](unsigned char byte) { return byte < ' '; }, ' ');

    const float scale = m_text.spans[span].scale;
    for (const ShapedGlyph& glyph : Font::Shape(face, run)) {
        const char written = m_text.plain[begin + glyph.byte];
        const Kind kind = written == '\n' ? Kind::LineEnd : run[glyph.byte] == ' ' ? Kind::Blank : Kind::Ink;
        // A tab was shaped as a space and gets four times its advance; other control characters,
        // such as '\r' and '\n', keep a glyph but take no width.
        const float widths = kind == Kind::Ink || written == ' ' ? 1 : written == '\t' ? BLANKS_PER_TAB : 0;
        m_glyphs.push_back({face, kind, false, std::uint16_t(glyph.id), span, std::uint32_t(begin + glyph.byte),
                            glyph.advance * widths * scale, glyph.offset * scale});
    }
}

void TextFlow::MarkBreaks() {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer breaks(ubrk_open(UBRK_LINE, "en", nullptr, 0, &status));
    const icu::LocalUTextPointer text(utext_openUTF8(nullptr, m_text.plain.data(), m_text.plain.size(), &status));
    // The iterator is opened once for all flows, so `status` reports a failed opening only the
    // first time, hence the null check. Without marks, lines end only at '\n' or where a glyph
    // overflows.
    if (breaks.isNull() || U_FAILURE(status)) return;
    ubrk_setUText(breaks.getAlias(), text.getAlias(), &status);

    // Boundaries and glyphs are walked together, both as byte positions. In "ab cd" the boundaries
    // are 3 and 5: the glyph at byte 3 is marked, and 5 lies past the last one. If a boundary
    // falls inside a glyph, the next glyph takes the mark.
    std::int32_t next = ubrk_next(breaks.getAlias());
    for (FlowGlyph& glyph : m_glyphs) {
        if (next == UBRK_DONE || std::int32_t(glyph.byte) < next) continue;
        glyph.mayBeginLine = true;
        while (next != UBRK_DONE && next <= std::int32_t(glyph.byte)) next = ubrk_next(breaks.getAlias());
    }
}

TextLines TextFlow::Break(float width, float lineSpacing) const {
    TextLines text;
    std::size_t begin = 0;
    float top = 0;
    const auto endLine = [&](std::size_t end) {
        const TextLine& line = text.lines.emplace_back(MakeLine(begin, end, top));
        text.width = std::max(text.width, line.width);
        top += (line.bottom - line.top) * lineSpacing;
        begin = end;
    };

    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < m_glyphs.size();) {
        const FlowGlyph& glyph = m_glyphs[i];
        if (glyph.mayBeginLine) lastBreak = i;
        pen += glyph.advance;
        // Blanks may hang over the edge. `i > begin` leaves at least one glyph on each line, so
        // the loop advances even when `width` is tiny.
        const bool overflows = glyph.kind == Kind::Ink && pen > width + SLACK && i > begin;
        if (overflows) {
            text.splitsWord |= lastBreak <= begin;
            // Goes back to the last break and measures from there again. With advances of 1 and a
            // width of 4, "ab cd" overflows at 'd'; the line becomes [0, 3) and 'c' opens the next
            // one. With no break inside the line, it is cut right before the glyph that overflows.
            if (lastBreak > begin) i = lastBreak;
        } else {
            ++i;
        }
        if (overflows || glyph.kind == Kind::LineEnd) {
            endLine(i);
            pen = 0;
        }
    }
    // Closes what is left, which is an empty line when the text is empty or ends in '\n'.
    endLine(m_glyphs.size());
    return text;
}

TextLine TextFlow::MakeLine(std::size_t begin, std::size_t end, float top) const {
    // A line without glyphs still gets the height of scale 1; otherwise the largest scale on the
    // line decides.
    float scale = begin == end ? 1 : 0;
    float pen = 0;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        scale = std::max(scale, m_text.spans[m_glyphs[i].span].scale);
        pen += m_glyphs[i].advance;
        if (m_glyphs[i].kind == Kind::Ink) width = pen;
    }
    return {begin, end, width, top, top + Font::ASCENT * scale, top + (Font::ASCENT + Font::DESCENT) * scale};
}

void TextFlow::Truncate(TextLines& text, Vec2 box) const {
    const std::size_t count = text.lines.size();
    while (text.lines.size() > 1 && text.Height() > box.y + SLACK) text.lines.pop_back();

    for (TextLine& line : text.lines) {
        const bool losesRest = &line == &text.lines.back() && text.lines.size() < count;
        if (!losesRest && line.width <= box.x + SLACK) continue;
        const float dots = Ellipsis(line).advance;
        // The line shrinks to its dots alone, then takes back letters while they fit. With
        // advances of 1 and a box 4 wide, "abcdef" keeps "abc" and the dots. Blanks count towards
        // `pen` but do not move the end, so the dots follow a letter directly.
        const std::size_t end = std::exchange(line.end, line.begin);
        line.ellipsis = true;
        line.width = dots;
        float pen = dots;
        for (std::size_t i = line.begin; i < end && (pen += m_glyphs[i].advance) <= box.x; ++i) {
            if (m_glyphs[i].kind != Kind::Ink) continue;
            line.end = i + 1;
            line.width = pen;
        }
    }
}

FlowGlyph TextFlow::Ellipsis(const TextLine& line) const {
    // An empty last line begins past the row and borrows the first span, so the text needs at
    // least one.
    const std::uint32_t span = line.begin < m_glyphs.size() ? m_glyphs[line.begin].span : 0;
    const Typeface face = Font::FaceFor(U'…', m_bold);
    const ShapedGlyph dots = Font::Shape(face, "…").front();
    return {face, Kind::Ink, false, std::uint16_t(dots.id), span, 0, dots.advance * m_text.spans[span].scale, {}};
}

}  // namespace engine
