/*
 * Builds the ad's picture, message, link and countdown, and turns the countdown into a finish
 * button when time is up. OnCreate lays everything out, OnFrame runs the clock and calls Finish
 * once at its end. Finish then lets the sheet be closed and reports completion, so an ad that is
 * closed early reports none.
 */
#include "platform/host/ads/SampleAdCard.h"

#include <cmath>

#include "platform/base/Time.h"

namespace engine {

namespace {

constexpr Color MINT = Rgb(0x35b795);
constexpr Color CREAM = Rgb(0xfffaf0);
constexpr float OWL_X = 0.24f;
constexpr float COLUMN_X = 185;  // of all that is not the picture

struct Programme {
    float seconds;
    const char* whileRunning;
    const char* atTheEnd;
};

/// By kind. All end well before the time after which an ad counts as watched anyway.
constexpr Programme PROGRAMMES[] = {
    {3, "A little break", "Back to the game!"},
    {5, "A little film", "Back to the game!"},
    {5, "Watch to the end for your reward", "Hooray,\nyou earned it!"},
};

// The kind serves as the index, so the table has to keep the order of SampleAdKind and gain a row
// with each new kind.
const Programme& ProgrammeOf(SampleAdKind kind) {
    return PROGRAMMES[std::size_t(kind)];
}

}  // namespace

SampleAdCard::SampleAdCard(SampleAdKind kind, SystemSheet sheet, SampleAd::Listener listener)
    : m_kind(kind), m_sheet(sheet), m_listener(std::move(listener)), m_secondsLeft(ProgrammeOf(kind).seconds) {}

void SampleAdCard::OnCreate() {
    m_picture = SampleAdPicture::AddTo(*this, 1, OWL_X);
    m_message = AddLabel(*this, "AdMessage", {.position = {COLUMN_X, 80}, .size = {330, 90}},
                         ProgrammeOf(m_kind).whileRunning, {.size = 34, .outline = 4});
    AddCountdown();

    Button& link =
        AddButton(*this, "AdLink", {.position = {COLUMN_X, -176}, .size = {240, 100}}, {"ui/panels/pill_plum"});
    AddLabel(link, "Text", Stretch({30, 18, 30, 22}), "Say hello", {.size = 30, .color = WHITE});
    // A click is only reported: the countdown goes on and the sheet stays open.
    link.OnClick.Subscribe(this, [this] {
        m_picture->Cheer();
        m_listener(SampleAdEvent::Clicked);
    });
}

// The finish button is built into the same dial as the number and stays hidden until Finish swaps
// the two.
void SampleAdCard::AddCountdown() {
    const Image& dial =
        AddImage(*this, "Dial", {.position = {COLUMN_X, -44}, .size = Vec2(132)}, {"ui/shapes/disc", CREAM});
    AddImage(dial, "Track", {}, {"ui/shapes/hold_track"});
    m_ring =
        AddImage(dial, "Ring", {}, {.sprite = "ui/shapes/hold_ring", .color = MINT, .fill = FillMethod::Clockwise});
    m_number = AddLabel(dial, "AdCountdown", Stretch(), "", {.size = 64});

    Button& done = AddButton(dial, "AdFinished", {.size = Vec2(128)}, {"ui/hud/button_mint"});
    AddImage(done, "Icon", {.size = Vec2(84)}, {"ui/hud/icon_check"});
    // Closing goes through the sheet, whose onClosed then reports Closed, so the card does not
    // report it itself.
    done.OnClick.Subscribe(this, [this] { m_sheet.Close(); });
    m_finished = done.GetObject();
    m_finished->SetActive(false);
}

void SampleAdCard::OnFrame() {
    // Once the time has run out nothing below runs again, which keeps Finish and its Completed to
    // a single call.
    if (m_secondsLeft <= 0) return;
    // Capped, so that the time for which the window was minimised does not count as watching.
    m_secondsLeft -= std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
    // With 2 of 5 seconds left the ring is 0.6 full. The last step can take the time below zero,
    // and the cap keeps the ring at 1.
    m_ring->fillAmount = std::min(1.0f, 1 - m_secondsLeft / ProgrammeOf(m_kind).seconds);
    // Rounded up, so 4.2 seconds show as 5 and the number does not reach 0 while time is left.
    m_number->SetText(std::to_string(int(std::ceil(m_secondsLeft))));
    if (m_secondsLeft <= 0) Finish();
}

void SampleAdCard::Finish() {
    m_number->GetObject().SetActive(false);
    m_finished->SetActive(true);
    m_message->SetText(ProgrammeOf(m_kind).atTheEnd);
    m_picture->Cheer();
    // Matters for ads that were not skippable, whose sheet was opened without a way to close it.
    m_sheet.Change([](SheetDef& def) { def.closable = true; });
    // Comes last, so the listener finds the card and the sheet already in their final state.
    m_listener(SampleAdEvent::Completed);
}

}  // namespace engine
