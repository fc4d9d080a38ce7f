/// The "A/B" tab: shows the player's test and variant, and forces others, which the next start reads.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "sdk/core/config/AppConfigABTests.h"

namespace ombrelo {

/// One variant's row.
class ABTestVariantGroup final : public engine::Component {
public:
    engine::Event<const AppConfigABTestVariant&> ABTestVariantAssignedEvent;

    static ABTestVariantGroup& AddTo(engine::Object& parent, const AppConfigABTestVariant& variant);
};

/// One test's row, which unfolds to its variants.
class ABTestGroup final : public engine::Component {
public:
    /// The variant is null for a test that has none.
    engine::Event<const AppConfigABTest&, const AppConfigABTestVariant*> ABTestAssignedEvent;

    static ABTestGroup& AddTo(engine::Object& parent, const AppConfigABTest& test);

private:
    void Init(const AppConfigABTest& test);
    void SetExpanded(bool expanded);

    AppConfigABTest m_abTest;
    engine::Ref<engine::Button> m_expandButton;
    engine::Ref<engine::Object> m_variants;
};

class ContentAB final : public engine::Component {
public:
    engine::Ref<engine::Object> row_parent;
    engine::Ref<engine::Label> current_test_text;
    engine::Ref<engine::Label> current_variant_text;
    engine::Ref<engine::InputField> custom_test_field;
    engine::Ref<engine::InputField> custom_variant_field;
    engine::Ref<engine::Button> custom_assign_button;

    static void Build(engine::Object& tab);
    static void AssignTest(int test_id, int variant_id, const std::string& parameters = {});
    static void OnABTestAssigned(const AppConfigABTest& test, const AppConfigABTestVariant* variant);

    void InitEntries();
    void OnClickAssignCustomTestButton();

private:
    void OnCreate() override;
    void OnFrame() override;

    int m_currentTest = 0;
    int m_currentVariant = 0;
};

}  // namespace ombrelo
