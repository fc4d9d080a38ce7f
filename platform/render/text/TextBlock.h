/// A text in a box: measuring, drawing and finding places in it. It redoes only what a change has made stale.
#pragma once

#include "platform/render/Painter.h"
#include "platform/render/text/Alignment.h"
#include "platform/render/text/TextFlow.h"

namespace engine {

/// Lengths are in the pixels of the box.
struct TextStyle {
    float size = 32;
    Color color = Rgb(0x4a2f27);
    Align align = Align::Center;
    bool bold = true;
    bool wrap = true;       // a box without width never wraps
    float minSize = 0;      // if set, the text shrinks as far as this to fit its box
    bool ellipsis = false;  // what still does not fit is cut, instead of overflowing
    float outline = 0;      // its width
    Color outlineColor = WHITE;
    float lineSpacing = 1;
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// Boxes have y up. Positions in the text are bytes of `PlainText`.
class TextBlock {
public:
    TextBlock(std::string text, const TextStyle& style) : m_text(std::move(text)), m_style(style) {}

    const std::string& Text() const { return m_text; }
    const TextStyle& Style() const { return m_style; }

    /// These say whether anything changed.
    bool SetText(std::string text);
    bool SetStyle(const TextStyle& style);

    /// Without its tags.
    const std::string& PlainText() { return Flow().Text().plain; }

    /// At its full size: the width without wrapping, and the height when wrapped to `width`.
    float PreferredWidth();
    float PreferredHeight(float width);

    /// The size that it has shrunk to, and what it then covers.
    float FittedSize(const Rect& box);
    Rect Bounds(const Rect& box);

    /// `color` stands in for the style's; its alpha also fades the outline and coloured spans. Only the lines that
    /// can be seen cost anything.
    void Draw(Painter& painter, const Mat4& toWorld, const Rect& box, Color color);

    /// The id of the link under a point.
    std::optional<std::string> LinkAt(const Rect& box, Vec2 point);

    /// Where a caret before that byte stands, as a rectangle without width; and the byte nearest to a point.
    Rect CaretAt(const Rect& box, std::size_t byte);
    std::size_t ByteAt(const Rect& box, Vec2 point);

private:
    class Drawing;

    struct Fitted {
        Vec2 box;
        float size;
        TextLines text;
    };

    const TextFlow& Flow();
    const Fitted& Fit(const Rect& box);
    TextLines Break(float width, float size);

    // These need `Fit` to have been called for the box.
    Rect LineArea(const Rect& box, const TextLine& line) const;
    const TextLine& LineNear(const Rect& box, float y) const;

    std::string m_text;
    TextStyle m_style;
    std::optional<TextFlow> m_flow;
    std::optional<Fitted> m_fitted;
    std::optional<float> m_preferredWidth;
    std::optional<Vec2> m_wrappedSize;  // the width last asked about, and its height

    float m_drawnScale = 0;
    std::int64_t m_drawnFrame = INT64_MIN;
};

}  // namespace engine
