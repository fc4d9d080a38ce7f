/// The "SDK Debugging" tab: a switch for each service, which is its test mode and also shows its rows of the SDK's log.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "sdk/core/reporting/SDKDebug.h"

namespace ombrelo {

class ContentSDKDebugging final : public engine::Component {
public:
    static inline engine::Ref<ContentSDKDebugging> instance;

    engine::Ref<engine::Object> row_parent;

    static void Build(engine::Object& tab);
    /// Adds the rows of the services that have registered, and from then on of those that do.
    void Init();

private:
    void AddEntry(SDKDebug::ServiceName service);
};

/// One service's switch.
class SDKDebuggingEntry final : public engine::Component {
public:
    static inline engine::Refs<SDKDebuggingEntry> instances;

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Button> button;
    SDKDebug::ServiceName filter{};
    bool isEnabled = false;

    void Init(SDKDebug::ServiceName service);

private:
    void Switch();
    void ShowState();
};

/// Marks a row of the SDK's log with its service.
class SDKDebuggingLogEntry final : public engine::Component {
public:
    static inline engine::Refs<SDKDebuggingLogEntry> instances;

    SDKDebug::ServiceName filter{};

    /// Hides the row unless the service has a switch that is on.
    void Init(SDKDebug::ServiceName service);
};

}  // namespace ombrelo
