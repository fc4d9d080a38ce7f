#include "sdk/core/native/VexaTools.h"

#include "platform/base/JsonRecord.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/native/VexaToolsAndroid.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/util/SystemUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

template <class Record>
std::optional<Record> ParseEventJson(const std::string& text) {
    std::optional<Record> record = TryFromJson<Record>(text);
    if (!record) Log::Warning("VexaTools: a malformed message of {} bytes is ignored", text.size());
    return record;
}

}  // namespace

std::unique_ptr<IVexaToolsNativeBridge> VexaTools::vexaTools = std::make_unique<VexaToolsAndroid>();

void VexaTools::RequestInstallReferer() {
    if (const auto saved = InstallRefererData::TryGetFromSavedData()) return onReceivedInstallReferer.Raise(*saved);
    vexaTools->RequestInstallReferer();
}

void VexaTools::OnReceiveNativeEvent(Text key_value_pair) {
    if (key_value_pair.empty()) return;
    const auto event = ParseEventJson<VexaToolsEventData>(key_value_pair);
    if (event && event->key) TryInvokeEvent(*event->key, event->value);
}

void VexaTools::TryInvokeEvent(Text event_key, Text event_value) try {
    if (event_key == EVENT_ON_RECEIVED_DEVICE_APP_SET_ID) {
        // A copy, since the handler may assign another.
        if (const auto handler = onReceivedDeviceAppSetId) handler(event_value);
    } else if (event_key == EVENT_ON_RECEIVED_INSTALL_REFERER) {
        onReceivedInstallReferer.Raise(InstallRefererData(event_value));
    } else if (event_key == EVENT_ON_RECEIVED_VALUE_ASYNC) {
        if (const auto reply = ParseEventJson<VexaToolsAsyncData>(event_value)) s_receivedAsyncValues.push_back(*reply);
    } else if (event_key == EVENT_ON_RECEIVED_ANR) {
        onReceivedANR.Raise(event_value);
    } else {
        Log::Warning("Event not registered. Received Key = {}, Values = {}.", event_key, event_value);
    }
} catch (const std::out_of_range&) {
    Log::Error("Failed invoking '{}' event. Too few event arguments provided.", event_key);
}

bool VexaTools::OnJavaMessage(std::string_view method, Text text) {
    if (method != "OnReceiveNativeEvent") return false;
    OnReceiveNativeEvent(text);
    return true;
}

void VexaTools::OnCreate() {
    if (instance) {
        if (&instance->GetObject() != &GetObject()) GetObject().Destroy();
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
    Init();
}

void VexaTools::OnStart() {
    if (instance != this) return;
    SDKDebug::InitDebugService(SDKDebug::ServiceName::VexaTools);
    if (SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::VexaTools)) SetDebugMode(true);
}

void VexaTools::Init() {
    vexaTools->Init(Name());
    SetPlatformName(PlatformUtils::GetCurrentPlatformName());
    SetProductionAppId(AppConfig::production_app_id);
}

}  // namespace ombrelo
