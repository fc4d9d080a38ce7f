/// The bridge to the studio's native tools library: device id, install referrer, memory figures, stall reports, and a
/// key-value store outside the saved data that only ever holds ciphertext. Main thread only.
#pragma once

#include <deque>
#include <map>

#include "platform/java/Java.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "sdk/core/native/IVexaToolsNativeBridge.h"
#include "sdk/core/native/InstallRefererData.h"
#include "sdk/core/native/VexaToolsData.h"

namespace ombrelo {

/// It wakes after the SDK's root and lives as long as the process. Until then every call gives its default.
class VexaTools : public engine::Component, public engine::JavaMessageReceiver {
public:
    using Text = const std::string&;

    static constexpr const char* EVENT_ON_RECEIVED_DEVICE_APP_SET_ID = "receivedDeviceAppSetId";
    static constexpr const char* EVENT_ON_RECEIVED_INSTALL_REFERER = "receivedInstallReferer";
    static constexpr const char* EVENT_ON_RECEIVED_VALUE_ASYNC = "receivedAsyncValue";
    static constexpr const char* EVENT_ON_RECEIVED_ANR = "receivedANR";

    /// Seconds after which an asynchronous operation stops waiting for its reply.
    static constexpr float REPLY_TIMEOUT = 10;

    static inline engine::Ref<VexaTools> instance;
    static std::unique_ptr<IVexaToolsNativeBridge> vexaTools;

    static inline std::function<void(Text)> onReceivedDeviceAppSetId;
    static inline engine::Event<const InstallRefererData&> onReceivedInstallReferer;
    static inline engine::Event<Text> onReceivedANR;

    static void SetDebugMode(bool enabled) { vexaTools->SetDebugMode(enabled); }
    static void SetPlatformName(Text name) { vexaTools->SetPlatformName(name); }
    static void SetProductionAppId(Text id) { vexaTools->SetProductionAppId(id); }
    static bool ContainsDataInPackage(Text data) { return vexaTools->ContainsDataInPackage(data); }
    static int GetCurrentlyUsedMemory() { return vexaTools->GetCurrentlyUsedMemory(); }
    static int GetTotalAvailableMemory() { return vexaTools->GetTotalAvailableMemory(); }
    static std::string GetSharedPrefValue(Text key) { return vexaTools->GetSharedPrefsValue(key); }
    static std::string GetSharedStoragePath() { return vexaTools->GetSharedStoragePath(); }
    static std::string EncryptAES256(Text data) { return vexaTools->encryptAES256(data); }
    static std::string DecryptAES256(Text data) { return vexaTools->decryptAES256(data); }

    static void RequestDeviceId() { vexaTools->RequestDeviceId(); }

    /// Answers at once if a referrer was saved.
    static void RequestInstallReferer();

    /// A message of the Java side. One that is malformed is warned of.
    static void OnReceiveNativeEvent(Text key_value_pair);
    static void TryInvokeEvent(Text event_key, Text event_value);

    // The store. Asynchronous operations of one key run one after the other; on any failure they give the default
    // or false. A write that fails is logged and changes nothing.

    static bool SetValue(Text key, Text value);
    static std::string GetValue(Text key, Text default_value = {});
    static bool RemoveValue(Text key);
    static void GetValueAsync(Text key, std::function<void(Text)> callback, Text default_value = {});
    static void SetValueAsync(Text key, Text value, std::function<void(bool)> callback = {});

    /// On a worker; a failure gives the empty text, and the default.
    static engine::Future<std::string> EncryptAsync(Text text);
    static engine::Future<std::string> DecryptAsync(Text text, Text default_value);

    bool OnJavaMessage(std::string_view method, Text text) override;

private:
    void OnCreate() override;
    void OnStart() override;
    /// Makes the writes that have not yet reached the store, so that quitting loses none.
    void OnQuit() override;
    void Init();

    static bool CanQueue() { return instance && instance->GetObject().IsActive(); }
    static void Queue(Text key, engine::Routine operation);
    static engine::Routine RunOperations(std::string key);
    static engine::Routine Read(std::string key, std::function<void(Text)> callback, std::string default_value);
    static engine::Routine Write(std::string key, std::string value, std::function<void(bool)> callback);

    /// Makes the request, and gives the value of its reply or nothing.
    static engine::Async<std::optional<std::string>> Exchange(const char* operation, std::string cipherKey,
                                                              std::function<void()> request);

    /// By plain key. The first of a queue is running, and a key is here only while one is.
    std::map<std::string, std::deque<engine::Routine>> m_pendingOperations;
    /// By plain key: the last value asked for, until its write has been handed to the store.
    std::map<std::string, std::string> m_unsentValues;
    static inline std::vector<VexaToolsAsyncData> s_receivedAsyncValues;
};

}  // namespace ombrelo
