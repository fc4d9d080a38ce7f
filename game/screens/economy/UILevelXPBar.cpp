/*
 * Shows the level and the progress towards the next one. It listens to the wallet for later
 * changes and reads the current values from it at the start.
 */
#include "game/screens/economy/UILevelXPBar.h"

#include "game/screens/economy/Wallet.h"
#include "game/world/locks/LockLevel.h"

namespace game {

void UILevelXPBar::OnStart() {
    UICounter::OnStart();
    Wallet::OnLevelChanged.Subscribe(this, [this](int level) {
        SetLevelNumber(level);
        Trigger("LevelUp");
    });
    Wallet::OnExperienceChanged.Subscribe(this, [this](bool reachedLevel) {
        SetBarSize(Wallet::Instance().ExperienceNormalized());
        // The wallet raises OnLevelChanged first, so the "LevelUp" trigger is already set in that
        // case.
        if (!reachedLevel) Trigger("Collected");
    });
    LockLevel::OnNotEnoughXP.Subscribe(this, [this] { Trigger("NotEnough"); });

    // Must be read before SetBarSize overwrites the scale.
    m_minBarWidth = m_progressBarRectTransform->LocalScale().x;
    SetLevelNumber(Wallet::Instance().CurrentLevel());
    SetBarSize(Wallet::Instance().ExperienceNormalized());
}

void UILevelXPBar::SetLevelNumber(int level) {
    m_levelText->SetText(LevelCaption(level));
}

void UILevelXPBar::SetBarSize(float experienceNormalized) {
    // With widths of 0.2 and 1, a progress of 0.5 gives a scale of 0.6.
    m_progressBarRectTransform->SetLocalScale({Lerp(m_minBarWidth, maxBarWidth, experienceNormalized), 1, 1});
}

}  // namespace game
