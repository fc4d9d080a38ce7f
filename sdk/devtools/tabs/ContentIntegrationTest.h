/// The "Integration tests" tab: a coloured row for each of the SDK's self-tests, and the time to the next attempt.
#pragma once

#include "platform/ui/Label.h"
#include "sdk/core/selftest/IntegrationTest.h"
#include "sdk/devtools/kit/ScrollFollower.h"

namespace ombrelo {

/// Shows a test's head until it is tapped.
class IntegrationTestEntry final : public engine::Component {
public:
    std::string head;
    engine::Ref<engine::Label> text;

    static void Build(engine::Object& row);
    void Init(std::string full_text);

private:
    void ShowText();

    std::string m_fullText;
    bool m_showFull = false;
};

class ContentIntegrationTest final : public engine::Component {
public:
    engine::Ref<engine::Object> row_parent;
    engine::Ref<ScrollFollower> follower;
    engine::Ref<engine::Label> status_text;

    static void Build(engine::Object& tab);

    /// Replaces the row that has the same head, or adds one.
    void UpdateTestResult(const IntegrationTestResults& results);
    void UpdateTimer(float seconds);

private:
    IntegrationTestEntry& EntryFor(const std::string& head);

    engine::Refs<IntegrationTestEntry> m_entries;
};

}  // namespace ombrelo
