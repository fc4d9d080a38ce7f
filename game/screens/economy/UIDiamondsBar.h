/// The counter of diamonds, to which collected ones fly.
#pragma once

#include "game/screens/economy/UICounter.h"

namespace game {

class UIDiamondsBar : public UICounter {
public:
    /// The one that was enabled last.
    static inline Ref<UIDiamondsBar> Instance;

    Ref<Object> target;

    /// Shown while an ad can be watched for diamonds.
    Ref<Object> plusIndicator;

    Vec3 GetWorldPosition() const { return target->Position(); }
    void SetDiamondsBarText(int diamonds);

private:
    void OnEnable() override;
    void OnStart() override;

    void ShowOffer();
    void ShowChange(int diamonds, std::string_view trigger);
};

}  // namespace game
