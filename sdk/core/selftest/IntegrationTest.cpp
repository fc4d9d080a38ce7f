/*
 * Runs a test's four checks and turns their results into rows of text. Create makes the test from
 * its registered name, TestIntegration walks the CHECKS table, and SetBaseResult then raises the
 * head row to the worst result. Subclasses change the outcome by overriding the checks, which the
 * member pointers call virtually.
 */
#include "sdk/core/selftest/IntegrationTest.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace ombrelo {

namespace {

using Result = IntegrationTest::Result;

struct Check {
    Result (IntegrationTest::*run)();
    const char* subject;
    const char* done;
    bool showsIds = false;
};

// Rows follow this order, and an exception in one check skips those after it.
constexpr Check CHECKS[] = {
    {&IntegrationTest::CheckIfPackagesWereAdded, "Packages", "added"},
    {&IntegrationTest::CheckIfScriptingSymbolsWereAdded, "Scripting symbols", "added"},
    {&IntegrationTest::CheckIfConfigsWereLoaded, "Configs", "loaded", true},
    {&IntegrationTest::CheckIfPackagesInitialised, "Packages", "initialised"},
};

}  // namespace

std::unique_ptr<IntegrationTest> IntegrationTest::Create(const std::string& full_name) {
    if (const auto found = s_classes.find(full_name); found != s_classes.end()) return found->second();
    auto placeholder = std::make_unique<IntegrationTest>();
    placeholder->name = full_name;
    placeholder->class_not_found = true;
    return placeholder;
}

IntegrationTestResults IntegrationTest::TestIntegration() {
    network_ids.clear();
    if (class_not_found) return {{name, Result::Failed}, {"Could not find test class", Result::Failed}};

    IntegrationTestResults rows{{name}};
    for (const Check& check : CHECKS) {
        const Result result = (this->*check.run)();
        if (result == Result::Warning) continue;
        const bool failed = result == Result::Failed;
        std::string text = fmt::format("{} were {}{}", check.subject, failed ? "not " : "", check.done);
        // With the ids "a" and "b", a success reads "Configs were loaded", "Network Ids:", "a" and
        // "b" on four lines.
        if (check.showsIds && !network_ids.empty()) {
            text += (failed ? "\nInfo:\n" : "\nNetwork Ids:\n") + engine::Join(network_ids, "\n");
        }
        rows.push_back({text, result});
    }
    SetBaseResult(rows);
    return rows;
}

IntegrationTestResults IntegrationTest::GetScriptingSymbolsResults() const {
    IntegrationTestResults rows;
    for (const std::string& symbol : needed_scripting_symbols) {
        rows.push_back({symbol, SucceededIf(std::ranges::count(scripting_define_symbols, symbol) > 0)});
    }
    return rows;
}

void SetBaseResult(IntegrationTestResults& rows) {
    // Works since the values of Result grow with severity; the head's own result counts too. The
    // rows must not be empty.
    rows.front().result = std::ranges::max(rows, {}, &IntegrationTestResult::result).result;
}

}  // namespace ombrelo
