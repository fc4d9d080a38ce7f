/// The counter of levels and experience, to which collected stars fly.
#pragma once

#include "game/screens/economy/UICounter.h"

namespace game {

inline std::string LevelCaption(int level) {
    return "Level " + std::to_string(level);
}

class UILevelXPBar : public UICounter {
public:
    /// The one that was enabled last.
    static inline Ref<UILevelXPBar> Instance;

    /// Its horizontal scale shows the progress; the scale that it starts with stands for none.
    Ref<Object> m_progressBarRectTransform;
    Ref<Object> m_barStarTransform;
    float maxBarWidth = 1;

    Vec3 GetWorldPosition() const { return m_barStarTransform->Position(); }
    void SetLevelNumber(int level);
    void SetBarSize(float experienceNormalized);

private:
    void OnEnable() override { Instance = this; }
    void OnStart() override;

    float m_minBarWidth = 0;
};

}  // namespace game
