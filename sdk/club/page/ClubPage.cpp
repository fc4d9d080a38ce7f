#include "sdk/club/page/ClubPage.h"

#include "platform/scene/Object.h"
#include "sdk/club/adapters/ObjectEvents.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float SECTION_GAP = 36;
constexpr float END_MARGIN = 24;
constexpr float SECTION_SPACING = 20;
constexpr Insets PANEL_PADDING{36, 26};

}  // namespace

RectTransform& Page::AddSection(std::string name) const {
    return AddColumn(*scroll.content, std::move(name), Stretch(), Stack(SECTION_SPACING));
}

RectTransform& Page::AddPanel(std::string name, Color color) const {
    RectTransform& panel =
        AddColumn(*scroll.content, std::move(name), Stretch(), Stack(SECTION_SPACING, PANEL_PADDING));
    panel.GetObject().Add<Image>(Rounded(color));
    return panel;
}

Page AddPage(UiNode parent, const RectDef& rect, bool portrait) {
    ScrollView& scroll = AddScrollView(parent, "Page", rect, {.layout = Stack(SECTION_GAP)});
    AddScrollbar(scroll, "Scrollbar", {anchor::RIGHT_EDGE, {-6, 0}, {8, -2 * END_MARGIN}}, scroll,
                 {.track = {.color = CLEAR}, .handle = Rounded(LINE, 4)});

    // However broad the window is, the sections keep their width and the margins take the rest.
    const Page page{scroll, portrait};
    const auto centre = [page] {
        const float margin = std::max(page.scroll.GetRect().Width() - page.Width(), 0.0f) / 2;
        page.scroll.content->GetObject().Require<LayoutGroup>().SetPadding({margin, END_MARGIN});
    };
    scroll.GetObject().Add<OnRectTransformDimensionsChanged>().onChanged.Subscribe(&scroll, centre);
    centre();
    return page;
}

}  // namespace ombrelo::club
