/// Keeps a connector's failure from reaching the game or the other connectors.
#pragma once

#include "platform/base/Log.h"
#include "sdk/ads/AdService.h"

namespace ombrelo {

/// Logs the exceptions nested in `error`, outermost first.
inline void LogInnerExceptions(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        engine::Log::Error("Inner Exception: {}", inner.what());
        LogInnerExceptions(inner);
    }
}

/// The call's answer, or false if it threw. `attempt` goes on from "Failed to".
template <class Call>
bool CallConnector(const AdService& service, std::string_view attempt, Call call) {
    try {
        return call();
    } catch (const std::exception& error) {
        engine::Log::Error("Failed to {} ad service ID: {} with error: {}", attempt, service.title, error.what());
        LogInnerExceptions(error);
        return false;
    }
}

}  // namespace ombrelo
