/*
 * Helps the SDK's tests with files, separate runs of the application and the local services. File
 * names are relative to the data folder, which a launched child shares with its parent.
 */
#include "tests/support/sdk/SdkTest.h"

#include "tests/support/Mishaps.h"

namespace test {

using namespace engine;

std::vector<std::string> SdkTest::BadTexts() {
    return {"",
            R"({"pairs":[{"k":"a)",
            std::string("\0\xff\x01", 3),
            R"({"x":)" + std::string(100'000, '['),
            R"({"pairs":5,"settings":{"ads_enabled":"yes"}})",
            "<html>"};
}

void SdkTest::Write(std::string_view name, std::string_view text) {
    ASSERT_FALSE(ReplaceFile(Application::DataPath(name), text));
}

std::optional<std::string> SdkTest::Read(std::string_view name) {
    Workers::WaitForAll();
    return ReadFile(Application::DataPath(name));
}

void SdkTest::Launch(const std::function<void()>& run) {
    ASSERT_TRUE(ChildProcess(run).Succeeded());
}

tools::Services& SdkTest::StartServices() {
    m_web.emplace(Application::DataPath("services"));
    ReadJsonValue(m_web->Settings(), ombrelo::SdkSettings::current);
    // Requests to the local services are checked against this certificate file.
    Network::caFile = m_web->Settings()["ca_file"].AsString();
    return *m_web;
}

void SdkTest::Settle() {
    ASSERT_TRUE(RunUntil([] { return !MainThread::ExpectsMessages(); }));
}

}  // namespace test
