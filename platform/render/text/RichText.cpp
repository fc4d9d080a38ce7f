/*
 * Splits tagged text into plain text and spans of one look. The parser eats the text from the
 * front: a known tag changes a stack of open styles, and everything else is appended as it stands.
 * The first text after a tag opens a span with the tops of the stacks, and further text extends
 * that span. The input is repaired as UTF-8 beforehand, so span ends count bytes of the repaired
 * text.
 */
#include "platform/render/text/RichText.h"

#include "platform/base/Strings.h"
#include "platform/render/text/ColorText.h"
#include "platform/render/text/Utf8.h"

namespace engine {

namespace {

// Bounds the search for '>', so text full of stray '<' is not scanned to its end for each one. A
// longer tag stays text.
constexpr std::size_t MAX_TAG_LENGTH = 256;
constexpr float MAX_SCALE = 20;

// At a font size of 20, "30" gives 1.5 and "80%" gives 0.8. Zero, negative or unreadable sizes
// give nothing, which leaves the tag in the text.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const std::optional<float> number = ParseNumber<float>(value.substr(0, value.size() - percent));
    if (!number) return std::nullopt;
    const float scale = *number / (percent ? 100 : fontSize);
    return scale > 0 ? std::optional(std::min(scale, MAX_SCALE)) : std::nullopt;
}

/// Each kind of tag nests on its own, so tags that overlap do no harm.
class Parser {
public:
    explicit Parser(float fontSize) : m_fontSize(fontSize) {}

    RichText Run(std::string_view text) {
        while (!text.empty()) {
            const std::size_t close = text[0] == '<' ? text.substr(0, MAX_TAG_LENGTH).find('>') : text.npos;
            if (close != text.npos && Apply(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                m_restyled = true;
                continue;
            }
            // The search starts behind the first character, so a '<' that opens no tag is taken as
            // text and the loop moves on: "a < b" is appended as "a " and "< b".
            const std::string_view run = text.substr(0, text.find('<', 1));
            Append(run);
            text.remove_prefix(run.size());
        }
        return std::move(m_result);
    }

private:
    void Append(std::string_view run) {
        m_result.plain += run;
        // Waiting for text before opening a span means that "<b><i>x" makes one span and that tags
        // around nothing make none. The flag starts out true, so `back()` below has a span even
        // when no tag came first.
        if (m_restyled) {
            m_result.spans.push_back({0, !m_bold.empty(), !m_italic.empty(), !m_underline.empty(),
                                      m_colors.empty() ? std::nullopt : std::optional(m_colors.back()),
                                      m_scales.empty() ? 1 : m_scales.back(), m_links.empty() ? -1 : m_links.back()});
            m_restyled = false;
        }
        m_result.spans.back().end = m_result.plain.size();
    }

    bool Apply(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        const std::size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals).substr(closing));
        std::string_view value = equals == tag.npos ? std::string_view() : tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        // A closing tag with nothing open is swallowed, while an opening tag with a bad value
        // returns false and is kept as text. In "<color=red><b>x</color>y" the y loses its colour
        // but stays bold.
        const auto nest = [closing](auto& stack, auto opened) {
            if (closing && !stack.empty()) stack.pop_back();
            if (!closing && opened) stack.push_back(*opened);
            return closing || opened;
        };
        if (name == "b") return nest(m_bold, std::optional(true));
        if (name == "i") return nest(m_italic, std::optional(true));
        if (name == "u") return nest(m_underline, std::optional(true));
        if (name == "color") return nest(m_colors, ParseColor(value));
        if (name == "size") return nest(m_scales, ParseScale(value, m_fontSize));
        if (name != "link") return false;
        // Added before the index is taken, so the last index is this link's own.
        if (!closing) m_result.links.emplace_back(value);
        return nest(m_links, std::optional(int(m_result.links.size()) - 1));
    }

    float m_fontSize;
    RichText m_result;
    bool m_restyled = true;
    std::vector<bool> m_bold, m_italic, m_underline;
    std::vector<Color> m_colors;
    std::vector<float> m_scales;
    std::vector<int> m_links;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float fontSize) {
    // The repaired string is a temporary that lives until this statement ends. The parser's views
    // point into it, and the result holds copies.
    return Parser(fontSize).Run(utf8::Repair(text));
}

RichText RichText::Plain(std::string_view text) {
    RichText result{utf8::Repair(text)};
    // One span covers everything and exists even for empty text, where `Parse` yields none.
    result.spans.push_back({result.plain.size()});
    return result;
}

}  // namespace engine
