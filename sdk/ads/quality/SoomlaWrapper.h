/// Starts the ad-quality SDK, and opens the gate that everything waiting for the app configuration stands at.
#pragma once

#include <string>

#include "platform/scene/Routine.h"

namespace ombrelo {

/// Nothing else moves `AppConfig` to its loaded state. It does so at once without a key for the SDK, and otherwise
/// when the SDK has started or failed to, or after five seconds.
class SoomlaWrapper {
public:
    /// A start hook, before the first scene.
    static void Init();

    static bool is_initialized() { return s_initialized; }

    /// Capital letters and digits.
    static std::string RandomString(int length);

private:
    static void OnAppConfigInitialized();
    static engine::Routine TimeOut();

    static inline bool s_initialized = false;
};

}  // namespace ombrelo
