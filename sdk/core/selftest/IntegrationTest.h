/// A self-test: how a package checks, at run time, that it is properly part of the build. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ombrelo {

struct IntegrationTestResult {
    enum class Result { Succeeded = 0, Warning = 1, Failed = 2 };

    std::string text;
    Result result = Result::Succeeded;

    bool operator==(const IntegrationTestResult&) const = default;
};

/// The first row is the head, whose result is that of the whole.
using IntegrationTestResults = std::vector<IntegrationTestResult>;

struct IntegrationTestData {
    std::string argument;    // a flag that the built-in tests look up
    std::string test_class;  // a registered name, or empty
    bool enabled = false;

    void Fields(auto& f) {
        f("argument", argument);
        f("test_class", test_class);
        f("enabled", enabled);
    }
};

/// The text resource "Ombrelo/integration_tests".
struct IntegrationTestDataRoot {
    std::vector<IntegrationTestData> data;

    void Fields(auto& f) { f("data", data); }
};

/// A test overrides the checks that it needs, or `TestIntegration` itself.
class IntegrationTest {
public:
    using Result = IntegrationTestResult::Result;

    std::string name;
    bool class_not_found = false;
    std::vector<std::string> scripting_define_symbols;
    std::vector<std::string> needed_scripting_symbols;

    /// Shown under the configuration row. `CheckIfConfigsWereLoaded` fills it anew in each run.
    std::vector<std::string> network_ids;

    IntegrationTestDataRoot integration_data;

    /// From a start hook: lets the test list name the class, by a full name such as "Ombrelo.DummyTest".
    template <std::derived_from<IntegrationTest> Test>
    static void Register(const std::string& full_name) {
        s_classes[full_name] = []() -> std::unique_ptr<IntegrationTest> { return std::make_unique<Test>(); };
    }

    /// For a name that is no registered self-test, a placeholder that always fails.
    static std::unique_ptr<IntegrationTest> Create(const std::string& full_name);

    virtual ~IntegrationTest() = default;

    virtual IntegrationTestResults TestIntegration();

    /// A warning adds no row and fails nothing.
    virtual Result CheckIfPackagesWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfScriptingSymbolsWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfConfigsWereLoaded() { return Result::Succeeded; }
    virtual Result CheckIfPackagesInitialised() { return Result::Succeeded; }

    IntegrationTestResults GetScriptingSymbolsResults() const;

protected:
    static Result SucceededIf(bool holds, Result otherwise = Result::Failed) {
        return holds ? Result::Succeeded : otherwise;
    }

private:
    static inline std::map<std::string, std::unique_ptr<IntegrationTest> (*)()> s_classes;
};

/// Gives the head row the worst result of all rows.
void SetBaseResult(IntegrationTestResults& rows);

}  // namespace ombrelo
