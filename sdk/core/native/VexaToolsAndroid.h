/// The calls to the studio's Java tools library. Until `Init` has bound it, each gives its default.
#pragma once

#include "platform/java/JavaObject.h"
#include "sdk/core/native/IVexaToolsNativeBridge.h"

namespace ombrelo {

class VexaToolsAndroid final : public IVexaToolsNativeBridge {
public:
    static constexpr const char* ANDROID_NATIVE_BRIDGE_CLASS = "com.ombrelo.tools.stagio.StagioBridge";
    static constexpr int WATCHDOG_TIMEOUT = 3000;  // milliseconds

    void Init(Text event_object_name) override;
    void SetDebugMode(bool enabled) override { Tell("setDebugMode", enabled); }
    void SetValue(Text key, Text value) override { Tell("setValue", key, value); }
    std::string GetValue(Text key, Text default_value) override;
    void RemoveValue(Text key) override { Tell("removeValue", key); }
    bool ContainsDataInPackage(Text data) override { return Ask(false, "containsDataInPackage", data); }
    void RequestDeviceId() override { Tell("requestDeviceId"); }
    void RequestInstallReferer() override { Tell("requestInstallReferer"); }
    void SetProductionAppId(Text production_app_id) override { Tell("setProductionAppId", production_app_id); }
    void SetPlatformName(Text platform_name) override { Tell("setPlatformName", platform_name); }
    void GetValueAsync(Text key, Text default_value) override { Tell("getValueAsync", key, default_value); }
    void SetValueAsync(Text key, Text value) override { Tell("setValueAsync", key, value); }
    void RemoveValueAsync(Text key) override { Tell("removeValueAsync", key); }
    int GetCurrentlyUsedMemory() override { return Ask(UNKNOWN_MEMORY, "getCurrentlyUsedMemory"); }
    int GetTotalAvailableMemory() override { return Ask(UNKNOWN_MEMORY, "getTotalAvailableMemory"); }
    std::string GetSharedPrefsValue(Text) override { return Ask(std::string(), "getSharedPrefsValue"); }

private:
    bool IsBound() const { return m_nativeBridge && m_activity; }

    void Tell(const char* method, const auto&... arguments) const {
        if (IsBound()) m_nativeBridge.CallStatic(method, arguments...);
    }

    template <class Result>
    Result Ask(Result unbound, const char* method, const auto&... arguments) const {
        return IsBound() ? m_nativeBridge.CallStatic<Result>(method, arguments...) : unbound;
    }

    engine::JavaObject m_activity;
    engine::JavaObject m_context;
    engine::JavaObject m_nativeBridge;
};

}  // namespace ombrelo
