/// The fixture of the SDK's tests: files in the data folder, runs in processes of their own, and the local services.
#pragma once

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/ReadFile.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Files.h"
#include "sdk/core/SdkSettings.h"
#include "tests/support/EngineTest.h"
#include "tools/services/Services.h"

namespace test {

class SdkTest : public EngineTest {
protected:
    /// What every reader of JSON must survive.
    static std::vector<std::string> BadTexts();

    static void Write(std::string_view name, std::string_view text);

    /// Once everything queued has been written.
    static std::optional<std::string> Read(std::string_view name);

    /// One run of the application, in a process of its own; the case must have started no thread.
    static void Launch(const std::function<void()>& run);

    /// Starts the local services in "services" of the data folder, and points the SDK at them.
    tools::Services& StartServices();

    /// Runs frames until no request or worker task is left.
    void Settle();

private:
    std::optional<tools::Services> m_web;
};

}  // namespace test
