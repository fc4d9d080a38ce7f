#include "platform/java/browser/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/Strings.h"

namespace engine {

namespace {

constexpr std::size_t MAX_PAGE_BYTES = 200'000;
constexpr std::string_view BLANKS = " \t\r\n\f";

/// What an element becomes. `gap` is the number of line breaks that set it off.
struct Element {
    std::string_view name;
    int gap = 0;
    std::string_view open;
    std::string_view close;
};

constexpr std::string_view HEADING = "<b><size=115%><color=#7a55cc>";
constexpr std::string_view HEADING_END = "</color></size></b>";
constexpr Element ELEMENTS[] = {
    {"h1", 2, HEADING, HEADING_END},
    {"h2", 2, HEADING, HEADING_END},
    {"h3", 2, "<b>", "</b>"},
    {"p", 2},
    {"ul", 2},
    {"ol", 2},
    {"li", 1, "•  "},
    {"div", 1},
    {"tr", 1},
    {"br", 1},
    {"b", 0, "<b>", "</b>"},
    {"strong", 0, "<b>", "</b>"},
    {"i", 0, "<i>", "</i>"},
    {"em", 0, "<i>", "</i>"},
};

/// "&amp;" comes last, so that what it yields is not read again. The unseen space keeps a "<" from opening a tag.
constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
    {"&lt;", "<"},        {"<", "<\u200b"}, {"&gt;", ">"},    {"&quot;", "\""}, {"&#39;", "'"},  {"&apos;", "'"},
    {"&nbsp;", "\u00a0"}, {"&rsquo;", "’"}, {"&ndash;", "–"}, {"&mdash;", "—"}, {"&copy;", "©"}, {"&amp;", "&"},
};

std::string Decode(std::string_view source) {
    std::string text(source);
    for (const auto& [entity, character] : ENTITIES) text = ReplaceAll(text, entity, character);
    return text;
}

class Reader {
public:
    explicit Reader(std::string_view html) : m_html(html), m_lowerCase(ToLower(html)) {}

    HtmlText Read() {
        while (m_position < m_html.size()) {
            AddWords(Decode(TakeUntil("<")));
            if (m_position < m_html.size()) ReadTag();
        }
        return m_page;
    }

private:
    /// Moves past `end`, or to the end of the page.
    std::string_view TakeUntil(std::string_view end) {
        const std::size_t found = std::min(m_lowerCase.find(end, m_position), m_html.size());
        const std::size_t start = std::exchange(m_position, std::min(found + end.size(), m_html.size()));
        return m_html.substr(start, found - start);
    }

    void ReadTag() {
        const std::string_view rest = m_html.substr(m_position);
        if (rest.starts_with("!--")) return void(TakeUntil("-->"));
        const bool closes = rest.starts_with('/');
        if (!closes && !rest.starts_with('!') && !std::isalpha(static_cast<unsigned char>(rest.front()))) {
            return AddWords(Decode("<"));
        }

        const std::string_view tag = TakeUntil(">").substr(closes ? 1 : 0);
        const std::string name = ToLower(tag.substr(0, std::min(tag.find_first_of(BLANKS), tag.find('/'))));
        if (!closes && (name == "title" || name == "script" || name == "style")) {
            const std::string_view content = TakeUntil("</" + name);
            if (name == "title") m_page.title = Decode(Trim(content));
            TakeUntil(">");
        } else if (const auto element = std::ranges::find(ELEMENTS, name, &Element::name);
                   element != std::end(ELEMENTS)) {
            m_gap = std::max(m_gap, element->gap);
            (closes && m_opening.empty() ? m_page.richText : m_opening) += closes ? element->close : element->open;
        }
    }

    /// Breaks, blanks and opening marks wait for a word, so that none piles up or trails.
    void AddWords(std::string_view text) {
        for (const char c : text) {
            if (BLANKS.find(c) != std::string_view::npos) {
                m_blank = true;
                continue;
            }
            std::string& page = m_page.richText;
            if (!page.empty()) page += m_gap > 0 ? std::string(std::size_t(m_gap), '\n') : m_blank ? " " : "";
            page += std::exchange(m_opening, {}) + c;
            m_gap = 0;
            m_blank = false;
        }
    }

    std::string_view m_html;
    std::string m_lowerCase;
    std::size_t m_position = 0;
    HtmlText m_page;
    std::string m_opening;
    int m_gap = 0;
    bool m_blank = false;
};

}  // namespace

HtmlText HtmlText::Parse(std::string_view html) {
    return Reader(html.substr(0, MAX_PAGE_BYTES)).Read();
}

}  // namespace engine
