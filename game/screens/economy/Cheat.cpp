/*
 * Counts presses at the left and right edges that follow the pattern, and toggles the cheat flag
 * when it is complete. The count falls back to zero after a wrong side or too long a pause.
 */
#include "game/screens/economy/Cheat.h"

#include "game/shell/Config.h"
#include "platform/base/Screen.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "sdk/core/reporting/GoogleAnalytics.h"

namespace game {

namespace {

constexpr int FADE_FRAMES = 100;
constexpr int ALL_BUT_UI = ~(1 << UI_OBJECT_LAYER);

}  // namespace

void Cheat::OnCreate() {
    m_text = GetObject().InChildren<Label>();
    if (const Camera* camera = Camera::Main()) m_originalCamCullMask = camera->cullingMask;
}

void Cheat::OnFrame() {
    if (Input::PrimaryPressed()) {
        if (const int side = CheckArea(Input::PrimaryPosition())) CheckCondition(side);
    }
    if (m_tapsMatched == 0) return;

    m_timeoutTimer -= Time::Delta();
    if (m_timeoutTimer < 0) m_tapsMatched = 0;
    if (m_tapsMatched == pattern.size()) {
        Toggle();
        m_tapsMatched = 0;
    }
}

int Cheat::CheckArea(Vec2 screenPoint) const {
    // With the default 0.04 on a 1000 by 500 screen, x below 40 is left, x above 960 is right, and
    // y must lie from 230 to 270.
    const Vec2 at = screenPoint / Screen::Size();
    if (std::abs(at.y - 0.5f) > areaScreenPercentage) return 0;
    if (at.x < areaScreenPercentage) return LEFT;
    return at.x > 1 - areaScreenPercentage ? RIGHT : 0;
}

void Cheat::CheckCondition(int side) {
    // A wrong side starts over at 0 and does not count as a first tap. The index stays in range
    // because OnFrame resets a full count in the same frame.
    m_tapsMatched = side == pattern[m_tapsMatched] ? m_tapsMatched + 1 : 0;
    m_timeoutTimer = timeoutInterval;
}

void Cheat::Toggle() {
    if (Config::RELEASE_CONFIG && !Config::CHEAT) ombrelo::GoogleAnalytics::TrackEvent("CheatEnabled", "");
    Config::CHEAT = !Config::CHEAT;
    if (!m_text) return;

    m_text->SetText(Config::CHEAT ? "Cheat enabled..." : "Cheat disabled...");
    // Ends a fade that is still running, which would otherwise set the alpha too.
    StopAllRoutines();
    StartRoutine(ShowMsg());
}

Routine Cheat::ShowMsg() {
    for (int framesLeft = FADE_FRAMES; framesLeft >= 0; --framesLeft) {
        m_text->SetAlpha(float(framesLeft) / FADE_FRAMES);
        co_await NextFrame();
    }
}

void Cheat::SwitchUIVisibility() {
    Camera* camera = Camera::Main();
    if (camera) camera->cullingMask = camera->cullingMask == m_originalCamCullMask ? ALL_BUT_UI : m_originalCamCullMask;
}

}  // namespace game
