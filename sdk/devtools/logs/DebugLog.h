/// One message of the engine's log, as the console keeps it.
#pragma once

#include <string>

#include "platform/culture/DateTime.h"
#include "platform/scene/Scenes.h"

namespace ombrelo {

struct DebugLog {
    /// Also the index of a row's colour.
    enum Type { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    std::string logString;
    std::string stackTrace;
    Type type = Log;
    std::string sceneName = engine::Scenes::Active().Name();
    engine::DateTime time = engine::DateTime::Now();
};

}  // namespace ombrelo
