/// The fixture of the SDK core's tests.
#pragma once

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/ReadFile.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Files.h"
#include "sdk/core/SdkSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Mishaps.h"
#include "tools/services/Services.h"

namespace ombrelo {

class SdkCoreTest : public test::EngineTest {
protected:
    /// What every reader of JSON must survive.
    static std::vector<std::string> BadTexts() {
        return {"", R"({"pairs":[{"k":"a)", std::string("\0\xff\x01", 3), R"({"x":)" + std::string(100'000, '['),
                R"({"pairs":5,"settings":{"ads_enabled":"yes"}})", "<html>"};
    }

    static void Write(std::string_view name, std::string_view text) {
        ASSERT_FALSE(engine::ReplaceFile(engine::Application::DataPath(name), text));
    }

    /// Once everything queued has been written.
    static std::optional<std::string> Read(std::string_view name) {
        engine::Workers::WaitForAll();
        return engine::ReadFile(engine::Application::DataPath(name));
    }

    /// One run of the application, in a process of its own.
    static void Launch(const std::function<void()>& run) { ASSERT_TRUE(test::ChildProcess(run).Succeeded()); }

    /// Starts the local services and points the SDK at them.
    tools::Services& StartServices() {
        m_web.emplace(engine::Application::DataPath("services"));
        engine::ReadJsonValue(m_web->Settings(), SdkSettings::current);
        engine::Network::caFile = m_web->Settings()["ca_file"].AsString();
        return *m_web;
    }

    void Settle() {
        ASSERT_TRUE(RunUntil([] { return !engine::MainThread::ExpectsMessages(); }));
    }

private:
    std::optional<tools::Services> m_web;
};

}  // namespace ombrelo
