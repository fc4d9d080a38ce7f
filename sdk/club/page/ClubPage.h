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
    engine::RectTransform& AddSection(std::string name) const;

    /// The same on a rounded panel.
    engine::RectTransform& AddPanel(std::string name, engine::Color color) const;
};

/// Fills `rect` of the parent with an empty page.
Page AddPage(UiNode parent, const engine::RectDef& rect, bool portrait);

}  // namespace ombrelo::club
