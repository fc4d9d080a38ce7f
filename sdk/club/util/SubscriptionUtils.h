/// What all of the club's screens share: their stacking order and whether they are silent.
#pragma once

#include "platform/base/Event.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

class SubscriptionUtils {
public:
    /// The sorting order of whatever the club shows next. It only grows, so that the latest is on top.
    static inline int CanvasSortOrder = 200;

    static inline engine::Event<bool> OnSubscriptionMuteSoundsValueChanged;

    static bool SubscriptionSoundsMuted() { return SavedData::GetInt(MUTE_KEY) == 1; }

    static void SetSubscriptionSoundsMuted(bool muted) {
        SavedData::SetInt(MUTE_KEY, muted);
        OnSubscriptionMuteSoundsValueChanged.Raise(muted);
    }

private:
    static constexpr const char* MUTE_KEY = "subscription_mute_sounds";
};

}  // namespace ombrelo
