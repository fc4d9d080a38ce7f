/*
 * Builds the gate's dialog out of layout nodes and wires it to the component that judges the
 * input. One builder serves both orientations, with `portrait` choosing the width and the
 * arrangement of the two halves. The gate is added to the root before the question and the pad,
 * because the year row hands it its display and the keys subscribe to it. No digits are kept here:
 * a press goes to the gate, which redraws the slots.
 */
#include "sdk/club/gate/GateScene.h"

#include "sdk/club/gate/SubscriptionParentalGateScreen.h"
#include "sdk/club/navigation/SubscriptionManager.h"

namespace ombrelo::club {

using namespace engine;

namespace {

using Gate = SubscriptionParentalGateScreen;

constexpr float LANDSCAPE_WIDTH = 940;
constexpr Vec2 SLOT_SIZE{76, 92};
constexpr float DOT_SIZE = 14;
// Three keys and two gaps make a row 3 * 112 + 2 * 12 = 360 wide, and four rows with their gaps
// are 4 * 88 + 3 * 12 = 388 high.
constexpr GridLayoutDef PAD{.cellSize = {112, 88}, .spacing = {12, 12}, .columns = 3};
constexpr float KEY_RADIUS = 22;
constexpr float KEY_ICON_SIZE = 42;
constexpr TextStyle DIGIT{.size = 40, .color = INK};

void AddYear(UiNode parent, Gate& gate) {
    const RectTransform& row = AddRow(parent, "Year", Stretch(), Snug(12, {0, 6}));
    auto& display = row.GetObject().Add<ParentalGateInputDisplayController>();
    for (std::size_t i = 0; i < Gate::YEAR_DIGITS; ++i) {
        const Image& slot = AddImage(row, "Slot" + std::to_string(i), {}, Rounded(LINE, 18));
        FixSize(slot, SLOT_SIZE);
        AddImage(slot, "Field", Stretch(2), Rounded(WHITE, 16));
        // A view's index is the index of its digit, so the slots must be added in reading order.
        // The braces also fix the order of creation, the dot before the text.
        display.views.push_back({AddImage(slot, "Dot", {.size = Vec2(DOT_SIZE)}, {"ui/shapes/disc", LINE}),
                                 AddLabel(slot, "Text", Stretch(), "", {.size = 48, .color = PLUM})});
    }
    // The gate uses this reference without a check from its OnCreate on, so it must be set before
    // that runs.
    gate.inputDisplayController = display;
}

void AddDigit(UiNode pad, Gate& gate, int digit) {
    Button& key = AddPlainButton(pad, "Digit" + std::to_string(digit), {}, Rounded(SAND, KEY_RADIUS));
    AddLabel(key, "Text", Stretch(), std::to_string(digit), DIGIT);
    // `digit` is captured by value, because the parameter is gone by the time of a click.
    key.OnClick.Subscribe(&gate, [&gate, digit] { gate.NumberButtonClicked(digit); });
}

void AddPad(UiNode parent, Gate& gate) {
    const RectTransform& pad = AddRect(parent, "Pad");
    pad.GetObject().Add<GridLayoutGroup>(PAD);
    for (int digit = 1; digit <= 9; ++digit) AddDigit(pad, gate, digit);
    // An empty cell before the 0 puts it under the 8, and the erase key under the 9.
    AddRect(pad, "Gap");
    AddDigit(pad, gate, 0);

    Button& erase = AddPlainButton(pad, "DeleteButton", {}, Rounded(PAPER, KEY_RADIUS));
    AddIcon(erase, "erase", KEY_ICON_SIZE, SOFT_INK);
    erase.OnClick.Subscribe(&gate, &Gate::DeleteButtonClicked);
}

void Build(Object& root, bool portrait) {
    const Dialog dialog = AddDialog(root, portrait, "GateCard", portrait ? Dialog::WIDTH : LANDSCAPE_WIDTH);
    auto& gate = root.Add<Gate>();
    gate.Adopt(dialog);

    // In landscape the pad begins below the close button.
    const RectTransform& halves = AddPair(dialog.card, "Halves", portrait, 32, {0, portrait ? 0.0f : 52, 0, 8});
    const RectTransform& question = AddColumn(halves, "Question", Stretch(), Stack(14));
    FillWidth(question);
    AddEmblem(question, "lock", PLUM, PALE_PLUM);
    AddText(question, "Title", "parental_gate_top_text", TITLE);
    AddText(question, "Request", "parental_gate_bottom_text");
    AddYear(question, gate);
    AddText(question, "Info", "parental_gate_info_text", CAPTION);
    AddPad(halves, gate);
}

}  // namespace

void RegisterGateScenes() {
    RegisterScenePair(SubscriptionManager::GATE_SCENE, "ParentalGateScreen", Build);
}

}  // namespace ombrelo::club
