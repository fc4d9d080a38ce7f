/// What the parental gate looks like.
#include "platform/ui/Elements.h"
#include "sdk/core/club/ParentalGate.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int ANSWER_COUNT = 4;
constexpr float ANSWER_PITCH = 136;
constexpr Color INK = Rgb(0x5a3a28);
constexpr Color DIMMER = Rgb(0x3a2a4d, 0.5f);

}  // namespace

// Everything visible goes below "Content", which Hide() switches off while the gate component
// stays active. The question and number labels start empty; GenerateQuestion() and
// AssignAnswerValues() fill them at each showing.
ParentalGate& ParentalGate::AddTo(Object& canvas) {
    ParentalGate* gate = &AddRect(canvas, "ParentalGate").GetObject().Add<ParentalGate>();
    const RectTransform& content = AddRect(*gate, "Content");
    gate->childrenObj = content.GetObject();
    AddImage(content, "Dimmer", Stretch(), {.color = DIMMER});

    const Image& panel = AddImage(content, "Panel", {.size = {680, 380}}, {"ui/panels/popup"});
    gate->questionObj = AddLabel(panel, "Question", {.position = {0, 70}}, "", {.size = 52, .color = INK});
    for (int i = 0; i < ANSWER_COUNT; ++i) {
        // Centres the row: four buttons land at -204, -68, 68 and 204. At 124 wide, they stand 12
        // apart.
        const float x = (float(i) - (ANSWER_COUNT - 1) / 2.0f) * ANSWER_PITCH;
        Button* button = &AddButton(panel, "Answer" + std::to_string(i), {.position = {x, -60}, .size = {124, 100}},
                                    {"ui/panels/pill_blue"});
        AddLabel(*button, "Number", Stretch({0, 0, 0, 10}), "", {.size = 44, .color = WHITE});
        // Passes the button itself, since SubmitAnswer() reads the answer from its label.
        button->OnClick.Subscribe(gate, [gate, button] { gate->SubmitAnswer(*button); });
        // Added from left to right, so the ascending answers read in that order. The close button
        // stays out of this list, as it carries no number.
        gate->answersObj.emplace_back(button);
    }

    Button& close = AddButton(panel, "Close", {anchor::TOP_RIGHT, {-30, -30}}, {"ui/hud/button_coral"});
    AddImage(close, "Icon", {}, {"ui/hud/icon_cross"});
    close.OnClick.Subscribe(gate, &ParentalGate::Close);
    return *gate;
}

}  // namespace ombrelo
