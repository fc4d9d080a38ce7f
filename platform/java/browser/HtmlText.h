/// A web page as readable text: its headings, paragraphs, lists and emphasis, and nothing that runs or loads.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct HtmlText {
    /// Takes any bytes. A very long page is cut.
    static HtmlText Parse(std::string_view html);

    std::string title;
    std::string richText;
};

}  // namespace engine
