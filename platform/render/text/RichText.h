/// Text with tags: <b>, <i>, <u>, <color=red>, <color=#RRGGBB[AA]>, <size=30>, <size=80%> and <link="id">.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace engine {

/// A stretch of one look. It begins where the one before it ends.
struct TextSpan {
    std::size_t end = 0;  // a byte of the plain text
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Color> color;
    float scale = 1;  // of the font size
    int link = -1;    // an index into the links
};

struct RichText {
    /// What is no known tag stays as it is written. `fontSize` is what absolute sizes are measured against.
    static RichText Parse(std::string_view text, float fontSize);

    /// Takes tags for text.
    static RichText Plain(std::string_view text);

    std::string plain;  // always UTF-8
    std::vector<TextSpan> spans;
    std::vector<std::string> links;
};

}  // namespace engine
