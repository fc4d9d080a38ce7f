/// A text as a row of glyphs, and how that row breaks into lines. Lengths are in font sizes, y down.
#pragma once

#include "platform/render/text/Font.h"
#include "platform/render/text/RichText.h"

namespace engine {

struct FlowGlyph {
    enum class Kind : std::uint8_t { Ink, Blank, LineEnd };

    Typeface face;
    Kind kind;
    bool mayBeginLine;
    std::uint16_t id;
    std::uint32_t span;
    std::uint32_t byte;
    float advance;
    Vec2 offset;  // y up
};

struct TextLine {
    std::size_t begin = 0;  // glyphs, with the blanks and the line end that follow the last letter
    std::size_t end = 0;
    float width = 0;  // without those
    float top = 0;
    float baseline = 0;
    float bottom = 0;
    bool ellipsis = false;  // it was cut short, and its width counts the dots
};

struct TextLines {
    float Height() const { return lines.back().bottom; }

    std::vector<TextLine> lines;  // never empty
    float width = 0;
    bool splitsWord = false;
};

class TextFlow {
public:
    TextFlow(RichText text, bool bold);

    const RichText& Text() const { return m_text; }
    const std::vector<FlowGlyph>& Glyphs() const { return m_glyphs; }

    /// `width` may be infinite. A word that is wider than it is split.
    TextLines Break(float width, float lineSpacing) const;

    /// Drops the lines that do not fit, but for the first, and ends with dots those that lose something.
    void Truncate(TextLines& text, Vec2 box) const;

    /// The dots for a line that was cut short.
    FlowGlyph Ellipsis(const TextLine& line) const;

private:
    void AddRun(std::size_t begin, std::size_t end, Typeface face, std::uint32_t span);
    void MarkBreaks();
    TextLine MakeLine(std::size_t begin, std::size_t end, float top) const;

    RichText m_text;
    bool m_bold;
    std::vector<FlowGlyph> m_glyphs;
};

}  // namespace engine
