/// Saved on/off switches for a game's settings screen. Main thread only.
#pragma once

#include <string>

#include "platform/base/Event.h"

namespace ombrelo {

enum class IndicatorType { Music = 0, Sounds = 1, Vibration = 2 };

class IndicatorController {
public:
    static constexpr const char* INDICATOR_SAVE_PREFIX = "VexaIndicator_";

    /// Raised only for a change.
    engine::Event<bool> OnValueChanged;
    engine::Event<bool> OnEnabledChanged;

    explicit IndicatorController(IndicatorType type);

    /// Whether it is on.
    bool Value() const { return (m_state & VALUE) != 0; }
    void SetValue(bool value);

    /// Whether the player is offered it.
    bool Enabled() const { return (m_state & ENABLED) != 0; }
    void SetEnabled(bool enabled);

private:
    enum IndicatorSaveFlags { ENABLED = 1, VALUE = 2, DEFAULT_STATE = ENABLED | VALUE };

    /// Whether that changed it.
    bool SetFlag(IndicatorSaveFlags flag, bool set);

    std::string m_savedDataKey;
    int m_state;
};

class IndicatorManager {
public:
    /// The first call reads all three from the saved data. Throws for any other type.
    static IndicatorController& GetController(IndicatorType type);
};

}  // namespace ombrelo
