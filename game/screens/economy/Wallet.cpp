/*
 * Keeps the player's diamonds, experience and level, and tells counters and locks of changes
 * through events. OnCreate loads the saved values and then decides on the starter award, which
 * needs them. Later changes come through AddDiamond, SpendDiamonds and AddExperience, which also
 * write the saved data at once.
 */
#include "game/screens/economy/Wallet.h"

#include "game/screens/economy/Purchases.h"
#include "game/screens/economy/UIDiamondsBar.h"
#include "game/screens/economy/UILevelXPBar.h"
#include "game/screens/economy/gifts/Pickups.h"
#include "game/shell/Config.h"
#include "sdk/core/reporting/GoogleAnalytics.h"
#include "sdk/core/storage/SavedData.h"

namespace game {

using ombrelo::SavedData;

namespace {

constexpr const char* KEY_EXPERIENCE = "exp";
constexpr const char* KEY_LEVEL = "lvl";
constexpr const char* KEY_THRESHOLD = "exp_to_lvl";
constexpr const char* KEY_DIAMONDS = "dia";
constexpr const char* KEY_AWARDED = "initial_diamonds_awarded";
constexpr const char* KEY_SESSION = "session_num";

// A new player is one star short of the second level.
constexpr int FIRST_LEVEL = 1;
constexpr int FIRST_EXPERIENCE = 1;
constexpr int FIRST_THRESHOLD = 2;
constexpr float THRESHOLD_GROWTH = 1.1f;

// The starter award is for whoever is still new and cannot afford the first animal.
constexpr int STARTER_DIAMONDS = 8;
constexpr int LAST_STARTER_SESSION = 9;
constexpr int MOST_DIAMONDS_FOR_AWARD = 4;
constexpr const char* FIRST_ANIMAL_FOR_SALE = "Bunny";

}  // namespace

void Wallet::OnCreate() {
    Singleton::OnCreate();
    // A second wallet stops here; if it subscribed too, a star would count twice.
    if (!IsTheInstance()) return;

    XPStar::Collected.Subscribe(this, [this] { AddExperience(false); });
    Load();
    GiveStarterAward();

    m_audioSource = GetObject().Get<AudioSource>();
    if (m_audioSource) SetUpSource(*m_audioSource).rolloff = Rolloff::Linear;
}

void Wallet::Load() {
    m_experience = SavedData::GetInt(KEY_EXPERIENCE);
    m_level = SavedData::GetInt(KEY_LEVEL);
    m_experienceToNextLevel = SavedData::GetInt(KEY_THRESHOLD);
    m_diamonds = std::max(0, SavedData::GetInt(KEY_DIAMONDS));

    // A level or threshold below 1 means there is no usable progress, so all three values are
    // replaced together. The diamonds are kept.
    if (m_level < FIRST_LEVEL || m_experienceToNextLevel < 1) {
        m_level = FIRST_LEVEL;
        m_experience = FIRST_EXPERIENCE;
        m_experienceToNextLevel = FIRST_THRESHOLD;
    }
}

// Given at most once, on a start with no more than 4 diamonds: 4 become 12. A player who has too
// many is not marked and may still get it at a later start, up to session 9.
void Wallet::GiveStarterAward() {
    if (SavedData::GetInt(KEY_AWARDED) == 1 || SavedData::GetInt(KEY_SESSION) > LAST_STARTER_SESSION) return;
    if (m_diamonds > MOST_DIAMONDS_FOR_AWARD) return;
    if (Purchases::IsBought(Purchases::AnimalButton(FIRST_ANIMAL_FOR_SALE))) return;

    m_diamonds += STARTER_DIAMONDS;
    SavedData::SetInt(KEY_DIAMONDS, m_diamonds);
    SavedData::SetInt(KEY_AWARDED, 1);
}

void Wallet::AddDiamond(int amt, bool addSound) {
    m_diamonds += amt;
    OnDiamondAdded.Raise(m_diamonds);
    SavedData::SetInt(KEY_DIAMONDS, m_diamonds);
    if (addSound && UIDiamondsBar::Instance) UIDiamondsBar::Instance->PlayCollectSound();
}

void Wallet::SpendDiamonds(int amt) {
    // Stops at 0 and does not refuse: spending 5 of 3 leaves 0.
    m_diamonds = std::max(0, m_diamonds - amt);
    OnDiamondsSpent.Raise(m_diamonds);
    SavedData::SetInt(KEY_DIAMONDS, m_diamonds);
}

void Wallet::AddExperience(bool withSound) {
    // A new player has 1 of 2, so the first star makes 2, leads to level 2 and leaves 0 of 3.
    const bool reachesLevel = ++m_experience >= m_experienceToNextLevel;
    if (reachesLevel) LevelUp();
    // Written after LevelUp, which takes the old threshold off the experience.
    SavedData::SetInt(KEY_EXPERIENCE, m_experience);
    OnExperienceChanged.Raise(reachesLevel);
    if (withSound && UILevelXPBar::Instance) UILevelXPBar::Instance->PlayCollectSound();
}

void Wallet::LevelUp() {
    ++m_level;
    m_experience -= m_experienceToNextLevel;
    // Rounded up so that it grows by at least one: 2 becomes 3, then 4. Cut off instead, 2.2 would
    // stay at 2 forever.
    m_experienceToNextLevel = int(std::ceil(float(m_experienceToNextLevel) * THRESHOLD_GROWTH));
    SavedData::SetInt(KEY_LEVEL, m_level);
    SavedData::SetInt(KEY_THRESHOLD, m_experienceToNextLevel);

    if (m_audioSource) m_audioSource->Play(m_levelUpSound);
    OnLevelChanged.Raise(m_level);
    if (Config::RELEASE_CONFIG) ombrelo::GoogleAnalytics::TrackEvent("LevelUp", std::to_string(m_level));
}

}  // namespace game
