/// A few words below the top edge that fade away by themselves. A new toast replaces the one that is there.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ombrelo {

/// Sizes a rectangle to its text: one line as broad as it needs, or as many as it takes at the greatest width.
class DynamicLayoutText : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Label> text;
    float maxWidth = 650;
    float minHeight = 65;
    engine::Vec2 padding{};

    void SetText(std::string message);
    const std::string& MessageText() const { return text->Text(); }
    void SetColor(engine::Color color) { text->color = color; }
    engine::Color GetColor() const { return text->color; }

    void UpdateLayout();
    engine::Vec2 GetPreferredSizeDelta() const;

private:
    void OnStart() override { UpdateLayout(); }
};

class ToastMessageView : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<DynamicLayoutText> text;
    float showDuration = 3;  // seconds, with the fade
    float fadeAfter = 2;
    float heightPadding = 50;
    float widthPadding = 50;

    void Setup(std::string message);
    void UpdateLayout();
    engine::Vec2 SizeDelta() const { return text->GetPreferredSizeDelta() + engine::Vec2(widthPadding, heightPadding); }

private:
    void Slide();
    void Fade();
};

class ToastSystem {
public:
    static constexpr const char* TEMPLATE = "Popups/ToastMessage";

    /// On the topmost canvas; without one, nothing is shown.
    static void Show(std::string message);

private:
    static inline engine::Ref<ToastMessageView> s_currentView;
};

}  // namespace ombrelo
