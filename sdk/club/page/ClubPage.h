/// The scrolling page of the club screen: a column of sections.
#pragma once

#include "sdk/club/kit/Widgets.h"

namespace ombrelo::club {

struct Page {
    engine::ScrollView& scroll;
    bool portrait;

    /// Of every section.
    float Width() const { return portrait ? 672 : 1120; }

    /// A column as broad as the page and as high as its children ask.
    engine::RectTransform& AddSection(std::string name, engine::Insets padding = {}) const;

    /// The same on a rounded panel.
    engine::RectTransform& AddPanel(std::string name, engine::Color color) const;
};

/// Fills `rect` of the parent with an empty page.
Page AddPage(UiNode parent, const engine::RectDef& rect, bool portrait);

/// What a parent sees first before signing in: a picture of our games, with a few words.
void AddHeroSection(const Page& page);

/// The club's own video, which plays in the page.
void AddVideoSection(const Page& page);

/// Questions and answers.
void AddFaqSection(const Page& page);

}  // namespace ombrelo::club

namespace ombrelo {

/// Fills its label with the answers of the club configuration whenever it is shown.
class FAQTextView : public engine::Component {
public:
    engine::Ref<engine::Label> text;

private:
    void OnEnable() override;
};

/// Shown only while nobody is signed in.
class HeroImageGroup : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override { Apply(); }
    void Apply();
};

/// Likewise, but it keeps how it was made until the first sign-in or sign-out.
class HeroImageTextHolder : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace ombrelo
