/*
 * Builds the card of a system sheet over a dimmed screen and keeps its title, text and buttons in
 * step with a SheetDef. Create makes the fixed objects through Build, which leaves their
 * changeable contents to Apply; later changes go through Apply alone. The body holds either
 * scrolling text or whatever the definition's build function puts there. The buttons close the
 * sheet through its handle, and the view does not destroy itself.
 */
#include "platform/host/sheet/SheetView.h"

#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"

namespace engine {

namespace {

constexpr int ORDER = 32767;  // over every canvas of the application
constexpr Color DIMMER = Rgb(0x3a2a4d, 0.65f);
constexpr Color PLUM = Rgb(0x8e6bdb);

// The canvas is just the card and a margin, so that the card is as large as any window allows.
constexpr Vec2 CANVAS_SIZE{980, 720};
constexpr Vec2 CARD_SIZE{900, 640};
constexpr float BODY_TOP = 116;
constexpr float FOOTER_HEIGHT = 72;

}  // namespace

SheetView& SheetView::Create(SystemSheet sheet, const SheetDef& def) {
    Object& root = Scenes::System().Add("SystemSheet");
    // Inactive while it is being built, so that a half-made sheet neither shows nor runs.
    root.SetActive(false);
    AddCanvas(root, {.order = ORDER, .referenceSize = CANVAS_SIZE});
    SheetView& view = root.Add<SheetView>();
    view.Build(sheet, def);
    root.SetActive(true);
    return view;
}

void SheetView::Apply(const SheetDef& def) {
    m_title->SetText(def.title);
    m_close->SetActive(def.closable);
    m_acceptText->SetText(def.acceptText);
    // The label's parent is the accept button, so this hides the whole button and not just its
    // words.
    m_acceptText->GetObject().Parent()->SetActive(!def.acceptText.empty());
    // Without an accept button the body also takes the footer's room: 400 + 72 = 472.
    m_body->SetSize(Vertical, SheetDef::BODY_HEIGHT + (def.acceptText.empty() ? FOOTER_HEIGHT : 0));
    // A built body has no text label. Unchanged text is left alone, so that a new title or button
    // does not throw the reader back to the top.
    if (m_text && m_text->Text() != def.text) {
        m_text->SetText(def.text);
        m_scroll->StopMovement();
        m_scroll->content->SetAnchoredPosition({});
    }
}

void SheetView::Build(SystemSheet sheet, const SheetDef& def) {
    AddImage(*this, "Dimmer", Stretch(), {.color = DIMMER});
    const Image& card = AddImage(*this, "Card", {.size = CARD_SIZE}, {"ui/panels/popup"});

    const Image& tag = AddImage(card, "SampleTag", {anchor::TOP, {0, -8}, {330, 40}}, {"ui/shapes/rounded", PLUM});
    AddLabel(tag, "Text", Stretch(), "Sample system screen", {.size = 22, .color = WHITE});
    m_title = AddLabel(card, "SheetTitle", {anchor::TOP, {0, -74}, {700, 56}}, "",
                       {.size = 38, .minSize = 22, .ellipsis = true, .richText = false});

    m_body = AddRect(card, "SheetBody", {anchor::TOP, {0, -BODY_TOP}, {SheetDef::BODY_WIDTH, 0}, Vec2(0.5f, 1)});
    // Has to come before Apply, which fills the label that this makes.
    if (!def.build) AddScrollingText();

    Button& accept = AddButton(card, "SheetAccept", {anchor::BOTTOM, {0, 70}, {340, 100}}, {"ui/panels/pill_mint"});
    m_acceptText = AddLabel(accept, "Text", Stretch({34, 18, 34, 22}), "", {.color = WHITE, .minSize = 18});
    // Close posts a message and returns, so the view is not destroyed in the middle of its own
    // button's click. The same holds for a close asked for while the sheet is still being built.
    accept.OnClick.Subscribe(this, [sheet] { sheet.Close(SheetAnswer::Accepted); });

    Button& close = AddButton(card, "SheetClose", {anchor::TOP_RIGHT, {-30, -30}}, {"ui/hud/button_coral"});
    AddImage(close, "Icon", {}, {"ui/hud/icon_cross"});
    close.OnClick.Subscribe(this, [sheet] { sheet.Close(); });
    m_close = close.GetObject();

    // Gives the body its height before the definition's build function lays things out in it.
    Apply(def);
    // A body that fails half-way must not leave the application paused behind a sheet with no way out.
    if (def.build && !Guarded([&] { def.build(*m_body, sheet); })) sheet.Close();
}

void SheetView::AddScrollingText() {
    const LinearLayoutDef column{.padding = {14, 6}, .width = ChildSize::Expand, .height = ChildSize::Preferred};
    m_scroll = AddScrollView(*m_body, "Page", Stretch({0, 0, 34, 0}), {.layout = column});
    m_text = AddLabel(*m_scroll->content, "SheetText", {}, "", {.size = 25, .align = Align::TopLeft, .bold = false});
    AddScrollbar(*m_body, "Scrollbar", {anchor::RIGHT_EDGE, {-6, 0}, {16, -12}}, *m_scroll,
                 {.track = {"ui/panels/scroll_track"}, .handle = {"ui/panels/scroll_handle"}, .handleOverhang = 10});
}

}  // namespace engine
