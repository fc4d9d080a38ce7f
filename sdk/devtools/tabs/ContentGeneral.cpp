/*
 * Switches the performance popup and lays boxes over the game's buttons. The popup's switch lives
 * in the saved data, and the button's caption is read from there, whereas the popup object is
 * built at its first use and from then on only shown and hidden. The boxes are children of the
 * buttons they mark, and the tab keeps references to them so that it can remove them.
 */
#include "sdk/devtools/tabs/ContentGeneral.h"

#include <utility>

#include "platform/ui/layout/LayoutElement.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/devtools/DebugConsole.h"
#include "sdk/devtools/kit/ConsoleRows.h"
#include "sdk/devtools/performance/PerformancePopUp.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr Color HITBOX_COLOR = Rgb(0xff2bd6);
constexpr float HITBOX_FILL_ALPHA = 0.3f;
constexpr float HITBOX_EDGE = 3;

void BuildHitbox(Object& hitbox) {
    const Graphic* target = hitbox.Parent()->Get<Graphic>();
    // The box follows the area that takes taps, not just the visible one: it is stretched over the
    // button with the negated raycast margin of its graphic, or exactly over it if there is none.
    RectTransform::On(hitbox, Stretch(target ? -target->raycastMargin : 0));
    // Keeps a layout on the button from making room for the box.
    hitbox.Add<LayoutElement>(LayoutElementDef{.ignoreLayout = true});
    // Neither the fill nor the edges catch taps, so the button below still works.
    hitbox.Add<Image>(ImageDef{.color = WithAlpha(HITBOX_COLOR, HITBOX_FILL_ALPHA), .raycastTarget = false});
    for (const Anchors& edge : {anchor::TOP_EDGE, anchor::BOTTOM_EDGE, anchor::LEFT_EDGE, anchor::RIGHT_EDGE}) {
        // Gives thickness only across the edge: anchors that span (1, 0) leave (0, 1), thus a size
        // of (0, 3), full width and 3 high.
        const Vec2 across = Vec2(1) - (edge.max - edge.min);
        AddImage(hitbox, "Edge", {edge, {}, across * HITBOX_EDGE}, {.color = HITBOX_COLOR, .raycastTarget = false});
    }
}

}  // namespace

void ContentGeneral::Build(Object& tab) {
    ContentGeneral& content = tab.Add<ContentGeneral>();
    const ConsoleRows rows = ConsoleRows::Scrolling(tab);

    const ConsoleRows performance = rows.Card("Performance");
    performance.Heading("Performance");
    performance.Text("About", "Frame rate and memory in a popup that stays when the console is closed.");
    Button& popUp = performance.Button("PerformanceButton", TEXT_DISABLED);
    popUp.OnClick.Subscribe(&content, &ContentGeneral::OnClick);
    content.performance_text = CaptionOf(popUp);

    const ConsoleRows hitboxes = rows.Card("Hitboxes");
    hitboxes.Heading("Hit boxes");
    hitboxes.Text("About", "Outlines where each button of the game can be tapped. Fold the menu away to see them.");
    const ConsoleRows buttons = hitboxes.Row("Buttons");
    buttons.Button("ShowHitboxes", "Show Boxes")
        .OnClick.Subscribe(&content, &ContentGeneral::TryShowAllButtonsClickArea);
    buttons.Button("RemoveHitboxes", "Hide Boxes", console_look::NEUTRAL)
        .OnClick.Subscribe(&content, &ContentGeneral::RemoveAllHitboxes);
}

bool ContentGeneral::PopUpEnabled() {
    return SavedData::GetInt(SAVED_DATA_KEY) == 1;
}

void ContentGeneral::Init() {
    if (PopUpEnabled()) EnablePopUp();
    ShowSwitch();
    // The command opens the popup without saving the switch, so the button's caption stays as it
    // was.
    DebugConsole::AddCommand(
        "performance", "Enables performance graph", [tab = Ref(this)](const std::string&) { tab->EnablePopUp(); },
        true);
}

void ContentGeneral::OnClick() {
    const bool enable = !PopUpEnabled();
    enable ? EnablePopUp() : DisablePopUp();
    // Must come before ShowSwitch, which reads the saved value back.
    SavedData::SetInt(SAVED_DATA_KEY, enable);
    ShowSwitch();
}

void ContentGeneral::EnablePopUp() {
    if (!m_popUp) {
        m_popUp =
            Template::Build({.parent = DebugConsole::instance->input->GetObject().Parent(), .name = "PerformancePopUp"},
                            performance::PerformancePopUp::Build);
    }
    m_popUp->SetActive(true);
}

void ContentGeneral::DisablePopUp() {
    if (m_popUp) m_popUp->SetActive(false);
}

void ContentGeneral::TryShowAllButtonsClickArea() {
    // Otherwise a second tap would stack new boxes on the old ones.
    RemoveAllHitboxes();
    const Object& sdkRoot = *DebugConsole::instance->GetObject().Parent();
    for (Object* object : Scenes::ActiveObjects()) {
        // Leaves out the buttons below the console's parent, such as those of the console itself.
        if (!object->Get<Button>() || object->IsWithin(sdkRoot)) continue;
        m_hitboxes.emplace_back(Template::Build({.parent = object, .name = "Hitbox"}, BuildHitbox));
    }
}

void ContentGeneral::RemoveAllHitboxes() {
    for (Object* hitbox : std::exchange(m_hitboxes, {})) {
        // A box is gone already if its button was destroyed in the meantime.
        if (hitbox) hitbox->DestroyNow();
    }
}

void ContentGeneral::ShowSwitch() {
    performance_text->SetText(PopUpEnabled() ? TEXT_ENABLED : TEXT_DISABLED);
}

}  // namespace ombrelo
