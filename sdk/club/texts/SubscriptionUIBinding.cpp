/*
 * Puts club texts and colours on an object's label or image when the component is created. Each
 * binding's key is looked up; a text has its escapes decoded and goes to the label, while a colour
 * is parsed and goes to the label or the image. An escape without meaning throws; OnCreate logs
 * it, and the bindings after it are not applied.
 */
#include "sdk/club/texts/SubscriptionUIBinding.h"

#include "platform/base/Log.h"
#include "platform/render/text/ColorText.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr std::string_view ESCAPE_LETTERS = "abefnrtv";
// Matches ESCAPE_LETTERS by position: n is at index 4 there, and the newline is at index 4 here.
constexpr std::string_view ESCAPED = "\a\b\x1b\f\n\r\t\v";
constexpr std::size_t UNICODE_ESCAPE_LENGTH = 6;
constexpr std::size_t HEX_DIGITS = 2;

/// JSON knows these escapes too, and how two of them make one character.
std::string Decode(std::string_view unicodeEscapes) {
    return Json::Parse(fmt::format("\"{}\"", unicodeEscapes)).AsString();
}

/// The characters for the escape with which `text` begins, and its length.
std::pair<std::string, std::size_t> ReadEscape(std::string_view text) {
    std::size_t run = 0;
    while (run < text.size() && text.substr(run).starts_with("\\u")) run += UNICODE_ESCAPE_LENGTH;
    if (run > 0) return {Decode(text.substr(0, run)), run};
    if (text.starts_with("\\x")) return {Decode(fmt::format("\\u00{}", text.substr(2, HEX_DIGITS))), 2 + HEX_DIGITS};

    if (text.size() > 1) {
        if (const std::size_t i = ESCAPE_LETTERS.find(text[1]); i != text.npos) return {{ESCAPED[i]}, 2};
        // Punctuation stands for itself, as in \" for a quote. The cast keeps isalnum's argument
        // from being negative.
        if (!std::isalnum(std::uint8_t(text[1])) && text[1] != '_') return {{text[1]}, 2};
    }
    throw std::runtime_error(fmt::format("unrecognized escape sequence {}", text.substr(0, 2)));
}

}  // namespace

std::string SubscriptionUIBinding::Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at; (at = text.find('\\')) != text.npos;) {
        const auto [characters, length] = ReadEscape(text.substr(at));
        // What was decoded is not scanned again, so a doubled backslash followed by n gives a
        // backslash and an n, not a newline.
        plain.append(text.substr(0, at)).append(characters);
        text.remove_prefix(at + length);
    }
    return plain.append(text);
}

void SubscriptionUIBinding::OnCreate() {
    try {
        for (const SubscriptionUIBindingData& data : bindings) Bind(data);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot bind the text of {}: {}", GetObject().Path(), error.what());
    }
}

void SubscriptionUIBinding::Bind(const SubscriptionUIBindingData& data) const {
    using enum SubscriptionUIBindingObjectType;
    const std::string value = ClubText(data.binding);
    auto* label = GetObject().Get<Label>();
    if (data.object_type == Text) {
        if (label && !value.empty()) label->SetText(Unescape(value));
        return;
    }
    Graphic* graphic = data.object_type == TextColor ? static_cast<Graphic*>(label) : GetObject().Get<Image>();
    // A value that is no colour leaves the present one.
    if (graphic) graphic->color = ParseColor(value).value_or(graphic->color);
}

}  // namespace ombrelo
