#include "sdk/core/storage/IndicatorManager.h"

#include <array>
#include <stdexcept>

#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

namespace {

constexpr std::array TYPE_NAMES{"Music", "Sounds", "Vibration"};

}  // namespace

IndicatorController::IndicatorController(IndicatorType type)
    : m_savedDataKey(std::string(INDICATOR_SAVE_PREFIX) + TYPE_NAMES.at(std::size_t(type))),
      m_state(SavedData::GetInt(m_savedDataKey, DEFAULT_STATE)) {}

void IndicatorController::SetValue(bool value) {
    if (SetFlag(VALUE, value)) OnValueChanged.Raise(value);
}

void IndicatorController::SetEnabled(bool enabled) {
    if (SetFlag(ENABLED, enabled)) OnEnabledChanged.Raise(enabled);
}

bool IndicatorController::SetFlag(IndicatorSaveFlags flag, bool set) {
    if (((m_state & flag) != 0) == set) return false;
    m_state ^= flag;
    SavedData::SetInt(m_savedDataKey, m_state);
    return true;
}

IndicatorController& IndicatorManager::GetController(IndicatorType type) {
    static std::array controllers{IndicatorController(IndicatorType::Music), IndicatorController(IndicatorType::Sounds),
                                  IndicatorController(IndicatorType::Vibration)};
    if (std::size_t(type) >= controllers.size()) throw std::invalid_argument("Indicator not added to list");
    return controllers[std::size_t(type)];
}

}  // namespace ombrelo
