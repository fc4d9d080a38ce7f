/// What a label can do besides being read: links to tap, and its text to copy.
#pragma once

#include <map>

#include "platform/input/Clipboard.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Object.h"
#include "platform/ui/Label.h"

namespace ombrelo {

/// Beside a label with `<link="id">` tags.
class TextURLLink : public engine::Component, public engine::ClickHandler {
public:
    std::map<std::string, engine::Event<>> links;  // by their ids

    void OnPointerClick(const engine::Pointer& pointer) override {
        const auto link = links.find(GetObject().Require<engine::Label>().LinkAt(pointer->pressPosition).value_or(""));
        if (link != links.end() && !link->first.empty()) link->second.Raise();
    }

private:
    void OnCreate() override { GetObject().Require<engine::Label>().raycastTarget = true; }
};

class CopyToClipboardUtility : public engine::Component {
public:
    engine::Ref<engine::Label> textField;

    void CopyCodeToClipboard() const { engine::Clipboard::SetText(textField->Text()); }
};

}  // namespace ombrelo
