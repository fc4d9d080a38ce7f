/// The player's diamonds, level and experience. It alone changes and saves them.
#pragma once

#include "game/shell/Singleton.h"
#include "game/shell/Sound.h"

namespace game {

class Wallet : public Singleton<Wallet> {
public:
    static constexpr const char* TYPE_NAME = "Wallet";

    /// After every gain, with whether it reached a new level.
    static inline Event<bool> OnExperienceChanged;

    /// With the new level, before `OnExperienceChanged`.
    static inline Event<int> OnLevelChanged;

    /// With the new total.
    static inline Event<int> OnDiamondAdded;
    static inline Event<int> OnDiamondsSpent;

    /// Plays on the object's own audio source, if it has one.
    AudioClip m_levelUpSound;

    int Diamonds() const { return m_diamonds; }
    int CurrentLevel() const { return m_level; }

    /// The way to the next level, from 0 to just under 1.
    float ExperienceNormalized() const { return float(m_experience) / float(m_experienceToNextLevel); }

    void AddDiamond(int amt, bool addSound);

    /// The caller compares the price with `Diamonds` first. The balance stops at zero.
    void SpendDiamonds(int amt);

    /// One star's worth.
    void AddExperience(bool withSound);

private:
    void OnCreate() override;

    void Load();
    void GiveStarterAward();
    void LevelUp();

    int m_diamonds = 0;
    int m_level = 0;
    int m_experience = 0;
    int m_experienceToNextLevel = 0;
    Ref<AudioSource> m_audioSource;
};

}  // namespace game
