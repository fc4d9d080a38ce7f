/*
 * Builds the tab's rows and carries a choice of test and variant into the live A/B values and the
 * saved data. A tap on a variant travels upwards by events: the variant's row raises its variant,
 * the test's row adds its test, and the tab passes both to AssignTest. Typed ids reach AssignTest
 * directly. The list of tests is rebuilt whenever the app configuration reports that it is loaded,
 * while the two figures at the top are polled each frame.
 */
#include "sdk/devtools/tabs/ContentAB.h"

#include <utility>

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/scene/Template.h"
#include "sdk/core/config/ABTesting.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/devtools/kit/ConsoleRows.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;

namespace {

// Sets the text only when the id changes. `shown` starts at 0 in this tab, so an id of 0 leaves
// the label at "none" until another id has been shown; going from 5 back to 0 then writes "0".
void ShowId(Label& label, int& shown, int id) {
    if (std::exchange(shown, id) != id) label.SetText(std::to_string(id));
}

Label& AddFigure(const ConsoleRows& line, std::string name, std::string title) {
    // The card's name is made from a copy, since `name` is moved into the text two lines on.
    const ConsoleRows card = line.Card(name + "Card");
    card.Heading(std::move(title));
    return card.Text(std::move(name), "none");
}

}  // namespace

ABTestVariantGroup& ABTestVariantGroup::AddTo(Object& parent, const AppConfigABTestVariant& variant) {
    Object& row = parent.AddChild(fmt::format("Variant-{}", variant.variant_id));
    ABTestVariantGroup& group = row.Add<ABTestVariantGroup>();
    const ConsoleRows line = ConsoleRows::AsCard(row, PAGE).Row("Line");
    line.Text("Label", fmt::format("Variant {}", variant.variant_id));
    // The variant is captured by value, so the button does not depend on the configuration's list
    // staying as it is.
    line.Button("AssignVariant", "Assign").OnClick.Subscribe(&group, [&group, variant] {
        group.ABTestVariantAssignedEvent.Raise(variant);
    });
    return group;
}

ABTestGroup& ABTestGroup::AddTo(Object& parent, const AppConfigABTest& test) {
    const Placement placement{.parent = &parent, .name = fmt::format("Test-{}", test.test_id)};
    return Template::Build(placement, [&](Object& row) { row.Add<ABTestGroup>().Init(test); }).Require<ABTestGroup>();
}

void ABTestGroup::Init(const AppConfigABTest& test) {
    // A copy, because the buttons raise it long after `test` was passed in.
    m_abTest = test;
    const ConsoleRows card = ConsoleRows::AsCard(GetObject());
    const ConsoleRows line = card.Row("Line");
    // The percentage is stored as a fraction: 0.125 is shown as 12.50%.
    line.Text("Label", fmt::format("Test {}: {}% of new players in {}\nVariants: {}", test.test_id,
                                   Localized(fmt::format("{:.2f}", test.percentage * 100)), test.enabled_countries,
                                   test.variants.size()));
    // A test without variants is assigned as a whole, with a null variant. It returns before
    // m_expandButton and m_variants are set, so SetExpanded must not be called on such a row.
    if (test.variants.empty()) {
        line.Button("AssignTest", "Assign").OnClick.Subscribe(this, [this] {
            ABTestAssignedEvent.Raise(m_abTest, nullptr);
        });
        return;
    }

    m_expandButton = line.Button("Expand", "");
    m_expandButton->OnClick.Subscribe(this, [this] { SetExpanded(!m_variants->IsActiveSelf()); });
    m_variants = card.Column("Variants").Content();
    for (const AppConfigABTestVariant& variant : test.variants) {
        // The pointer to the chosen variant is meant for the duration of the event; a subscriber
        // that needs it later has to copy the variant.
        ABTestVariantGroup::AddTo(*m_variants, variant)
            .ABTestVariantAssignedEvent.Subscribe(
                this, [this](const AppConfigABTestVariant& chosen) { ABTestAssignedEvent.Raise(m_abTest, &chosen); });
    }
    // Also gives the button its first caption, as it was made with an empty one.
    SetExpanded(false);
}

void ABTestGroup::SetExpanded(bool expanded) {
    ShowSignal(*m_expandButton, expanded ? "-" : "+", expanded ? GRAY : WHITE);
    m_variants->SetActive(expanded);
}

void ContentAB::Build(Object& tab) {
    ContentAB& content = tab.Add<ContentAB>();
    const ConsoleRows rows = ConsoleRows::Scrolling(tab);

    const ConsoleRows current = rows.Row("Current");
    content.current_test_text = AddFigure(current, "CurrentTest", "Current test");
    content.current_variant_text = AddFigure(current, "CurrentVariant", "Current variant");

    rows.Heading("Assign by hand. Any assignment takes full effect at the next start.");
    const ConsoleRows custom = rows.Row("Custom");
    content.custom_test_field = custom.Field("CustomTest", {.placeholder = "Test id"});
    content.custom_variant_field = custom.Field("CustomVariant", {.placeholder = "Variant id"});
    content.custom_assign_button = custom.Button("AssignCustom", "Assign");

    rows.Heading("Tests of the app configuration");
    content.row_parent = rows.Column("Tests").Content();
}

// Writes the running values and the saved ones together, so that they agree. Without `parameters`,
// those of the previous variant are replaced by an empty string.
void ContentAB::AssignTest(int test_id, int variant_id, const std::string& parameters) {
    ABTesting::test_id = test_id;
    ABTesting::variant_id = variant_id;
    ABTesting::variant_parameters = parameters;
    SavedData::SetInt(ABTesting::KEY_AB_TEST_ID, test_id);
    SavedData::SetInt(ABTesting::KEY_AB_TEST_VARIANT_ID, variant_id);
    SavedData::SetString(ABTesting::KEY_AB_TEST_VARIANT_PARAMETERS, parameters);
}

void ContentAB::OnABTestAssigned(const AppConfigABTest& test, const AppConfigABTestVariant* variant) {
    // Variant id 0 stands for a test that has no variants.
    variant ? AssignTest(test.test_id, variant->variant_id, variant->parameters) : AssignTest(test.test_id, 0);
}

void ContentAB::InitEntries() {
    // Old rows go first, since each load of the configuration comes through here. Without settings
    // the list stays empty.
    DestroyRows(*row_parent);
    if (!AppConfig::settings) return;
    for (const AppConfigABTest& test : AppConfig::settings->ab_tests.tests) {
        ABTestGroup::AddTo(*row_parent, test).ABTestAssignedEvent.Subscribe(this, OnABTestAssigned);
    }
}

void ContentAB::OnClickAssignCustomTestButton() {
    const auto test = ParseNumber<int>(custom_test_field->Text());
    const auto variant = ParseNumber<int>(custom_variant_field->Text());
    // If either text is not a number, nothing is assigned and both fields keep their text for
    // correction.
    if (!test || !variant) return;
    custom_test_field->SetText("");
    custom_variant_field->SetText("");
    AssignTest(*test, *variant);
}

void ContentAB::OnCreate() {
    custom_assign_button->OnClick.Subscribe(this, &ContentAB::OnClickAssignCustomTestButton);
    // The configuration may have loaded before this tab existed, and that change of state will not
    // be reported again.
    if (AppConfig::State() == AppConfig::STATE_LOADED) InitEntries();
    AppConfig::OnStateChanged.Subscribe(this, [this](int state) {
        if (state == AppConfig::STATE_LOADED) InitEntries();
    });
}

void ContentAB::OnFrame() {
    ShowId(*current_test_text, m_currentTest, ABTesting::test_id);
    ShowId(*current_variant_text, m_currentVariant, ABTesting::variant_id);
    // Tests only for blanks: "abc" enables the button too, and the click handler then turns it
    // down.
    custom_assign_button->interactable =
        !Trim(custom_test_field->Text()).empty() && !Trim(custom_variant_field->Text()).empty();
}

}  // namespace ombrelo
