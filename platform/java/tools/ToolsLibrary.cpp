#include "platform/java/tools/ToolsLibrary.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/host/Memory.h"
#include "platform/java/tools/StallWatchdog.h"
#include "platform/java/tools/ToolsStore.h"

namespace engine {

namespace {

using Text = const std::string&;

constexpr const char* BRIDGE_CLASS = "com.ombrelo.tools.stagio.StagioBridge";
constexpr const char* EVENT_METHOD = "OnReceiveNativeEvent";
constexpr const char* REFERRER = "utm_source=sample-store&utm_medium=organic";

/// What the package of this application would declare.
constexpr std::string_view MANIFEST = "android.permission.INTERNET android.permission.ACCESS_NETWORK_STATE";

struct Library {
    ToolsStore store;
    std::mutex mutex;
    std::string eventObject;
    bool debug = false;
};

/// Never freed: a write that is under way still answers while the statics are being destroyed.
Library& s_library = *new Library;

template <class T>
void Configure(T& setting, const T& value) {
    const std::lock_guard lock(s_library.mutex);
    setting = value;
}

void SendEvent(Text key, Text value) {
    const std::lock_guard lock(s_library.mutex);
    if (s_library.debug) Log::Info("The tools library sends {}", key);
    Java::SendMessage(s_library.eventObject, EVENT_METHOD, Json::Object({{"key", key}, {"value", value}}).Dump());
}

void Reply(const char* operation, Text key, Text value = {}) {
    SendEvent("receivedAsyncValue", Json::Object({{"operation", operation}, {"key", key}, {"value", value}}).Dump());
}

void GetValueAsync(Text key, Text fallback) {
    Java::RunOnJavaThread([key, fallback] { Reply("get", key, s_library.store.Get(key, fallback)); });
}

void SetValueAsync(Text key, Text value) {
    s_library.store.Put(key, value, [key] { Reply("set", key); });
}

void RemoveValueAsync(Text key) {
    s_library.store.Put(key, std::nullopt, [key] { Reply("remove", key); });
}

void StartWatchdog(int milliseconds) {
    static std::optional<StallWatchdog> watchdog;
    watchdog.emplace(std::chrono::milliseconds(milliseconds), [milliseconds] {
        SendEvent("receivedANR", fmt::format("The main thread has not responded for {} ms", milliseconds));
    });
}

}  // namespace

std::vector<JavaClassDef> ToolsLibrary() {
    return {{BRIDGE_CLASS,
             {
                 {"getInstance", [](JavaObject /*activity*/) { return JavaObject::New(BRIDGE_CLASS); }},
                 {"setEventObjectName", [](Text name) { Configure(s_library.eventObject, name); }},
                 {"init", [](JavaObject /*activity*/, JavaObject /*context*/) {}},
                 {"initAnrWatchdog", StartWatchdog},
                 {"setDebugMode", [](bool enabled) { Configure(s_library.debug, enabled); }},
                 {"setPlatformName", [](Text) {}},
                 {"setProductionAppId", [](Text) {}},

                 {"getValue", [](Text key, Text fallback) { return s_library.store.Get(key, fallback); }},
                 {"setValue", [](Text key, Text value) { s_library.store.Put(key, value); }},
                 {"removeValue", [](Text key) { s_library.store.Put(key, std::nullopt); }},
                 {"getValueAsync", GetValueAsync},
                 {"setValueAsync", SetValueAsync},
                 {"removeValueAsync", RemoveValueAsync},
                 {"getSharedPrefsValue", [] { return JavaValue(); }},

                 {"requestDeviceId", [] { SendEvent("receivedDeviceAppSetId", s_library.store.AppSetId()); }},
                 {"requestInstallReferer", [] { SendEvent("receivedInstallReferer", REFERRER); }},
                 {"containsDataInPackage", [](Text data) { return Contains(MANIFEST, data); }},
                 {"getCurrentlyUsedMemory", Memory::ResidentMegabytes},
                 {"getTotalAvailableMemory", Memory::DeviceMegabytes},
             }}};
}

}  // namespace engine
