/// The platform's side of `VexaTools`.
#pragma once

#include <string>

namespace ombrelo {

/// What a platform does not override does nothing and gives its default.
class IVexaToolsNativeBridge {
public:
    using Text = const std::string&;

    static constexpr int UNKNOWN_MEMORY = -1;

    virtual ~IVexaToolsNativeBridge() = default;

    virtual void Init(Text /*event_object_name*/) {}
    virtual void SetDebugMode(bool /*enabled*/) {}
    virtual void SetValue(Text /*key*/, Text /*value*/) {}
    virtual std::string GetValue(Text /*key*/, Text default_value) { return default_value; }
    virtual void RemoveValue(Text /*key*/) {}
    virtual bool ContainsDataInPackage(Text /*data*/) { return false; }
    virtual void RequestDeviceId() {}
    virtual void RequestInstallReferer() {}
    virtual void SetProductionAppId(Text /*production_app_id*/) {}
    virtual void SetPlatformName(Text /*platform_name*/) {}
    virtual void GetValueAsync(Text /*key*/, Text /*default_value*/) {}
    virtual void SetValueAsync(Text /*key*/, Text /*value*/) {}
    virtual void RemoveValueAsync(Text /*key*/) {}
    virtual std::string GetSharedStoragePath() { return {}; }
    virtual std::string encryptAES256(Text /*data*/) { return {}; }
    virtual std::string decryptAES256(Text /*data*/) { return {}; }

    /// In megabytes.
    virtual int GetCurrentlyUsedMemory() { return UNKNOWN_MEMORY; }
    virtual int GetTotalAvailableMemory() { return UNKNOWN_MEMORY; }

    virtual std::string GetSharedPrefsValue(Text /*key*/) { return {}; }
};

class VexaToolsIOS final : public IVexaToolsNativeBridge {};

/// Fixed answers, for running without a device.
class VexaToolsDummy final : public IVexaToolsNativeBridge {
public:
    std::string GetValue(Text, Text) override { return {}; }
    void RequestDeviceId() override;
    void RequestInstallReferer() override;
    int GetCurrentlyUsedMemory() override;
    int GetTotalAvailableMemory() override;
};

}  // namespace ombrelo
