/*
 * Collects a year of birth and tells the waiting caller whether the age it gives is within bounds.
 * Open loads the scene and keeps the caller's completion in a static, where the screen finds it
 * once it exists; the keys then fill the year until the fourth digit leads to the verdict. Each
 * way out goes through that one completion, and closing without a verdict counts as a failure.
 */
#include "sdk/club/gate/SubscriptionParentalGateScreen.h"

#include "platform/base/Strings.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/util/SubscriptionSoundManager.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/util/SystemUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

/// The service's date comes first, since a child can set the device's.
int CurrentYear() {
    // The text is trimmed first, so a date of nothing but spaces also falls back to the device's
    // clock.
    const std::string_view updated = AppConfig::info ? Trim(AppConfig::info->updated_readable) : "";
    return (updated.empty() ? DateTime::Now() : SystemUtils::DateTimeParse(updated)).year;
}

}  // namespace

void ParentalGateInputDisplayController::DisplayInput(std::string_view digits) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        // With "19" typed, the first two places show 1 and 9 and the other two their dots.
        const bool empty = i >= digits.size();
        views[i].dot->GetObject().SetActive(empty);
        views[i].text->SetText(empty ? "" : std::string(1, digits[i]));
    }
}

void SubscriptionParentalGateScreen::Open(Completion on_completed) {
    if (SubscriptionManager::LoadBehindBlocker(SubscriptionManager::PARENTAL_GATE_SCENE())) {
        s_parentalGateComplete = std::move(on_completed);
    }
}

void SubscriptionParentalGateScreen::Guard(std::function<void()> onPassed) {
    Open([onPassed = std::move(onPassed)](bool passed) {
        if (passed) onPassed();
    });
}

void SubscriptionParentalGateScreen::OnCreate() {
    SlidingScreen::OnCreate();
    m_currentYear = CurrentYear();
    inputDisplayController->DisplayInput("");
}

void SubscriptionParentalGateScreen::NumberButtonClicked(int digit) {
    // Presses beyond the fourth digit are dropped, so the year stays within four digits and
    // std::stoi can't overflow.
    if (m_inputYear.size() >= YEAR_DIGITS) return;
    m_inputYear += std::to_string(digit);
    inputDisplayController->DisplayInput(m_inputYear);
    // Only years are compared: in 2030 an input of 2012 gives 18 and passes, even before the
    // birthday.
    if (m_inputYear.size() == YEAR_DIGITS) Judge(m_currentYear - std::stoi(m_inputYear));
}

void SubscriptionParentalGateScreen::DeleteButtonClicked() {
    if (!m_inputYear.empty()) m_inputYear.pop_back();
    inputDisplayController->DisplayInput(m_inputYear);
}

void SubscriptionParentalGateScreen::Judge(int age) {
    // Both bounds are included. A year in the future gives a negative age and fails the minimum,
    // while 0000 fails the maximum.
    const bool passed = minimumAge <= age && age <= maximumAge;
    if (passed) {
        SubscriptionFirebaseAnalytics::ParentalGateSuccess();
    } else {
        SubscriptionFirebaseAnalytics::ParentalGateFailed();
        SubscriptionSoundManager::PlaySound(SubscriptionSound::Wrong);
    }
    // The verdict must go out before Close, which itself completes with false.
    Complete(s_parentalGateComplete, passed);
    Close();
    if (!passed) SubscriptionManager::UnloadSubscriptionScene();
}

void SubscriptionParentalGateScreen::Close() {
    Complete(s_parentalGateComplete, false);
    SlidingScreen::Close();
}

}  // namespace ombrelo
