/*
 * Adds a console tab that shows the sign-in provider and the testers' switches. `AddToConsole`
 * registers `Build` as a template, and `Build` makes a row with a button script for each switch. A
 * click saves the new value at once, under the key that `LocalSwitch::IsOn` reads when a
 * configuration is applied.
 */
#include "sdk/club/debug/SubscriptionTab.h"

#include "platform/scene/Routine.h"
#include "sdk/club/account/Authentication.h"
#include "sdk/club/config/LocalOverrides.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/devtools/DebugConsole.h"
#include "sdk/devtools/kit/ConsoleRows.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr Color ENABLED = Rgb(0x35b795);
constexpr Color DISABLED = Rgb(0xf2606f);
// Must equal the prefix in `LocalSwitch::Key`, or the switches would save under keys that nobody
// reads.
constexpr const char* PREFIX = "subscription_";

void AddSwitch(const ConsoleRows& rows, const LocalSwitch& local) {
    const ConsoleRows row = rows.Row(std::string("Switch-") + local.suffix);
    auto& script = row.Content().Add<SubscriptionTabButtonScript>();
    // `OnCreate` uses these fields without checking them, so they have to be filled in before it
    // runs.
    script.setting_name = local.title;
    script.settings_value = local.suffix;
    script.textTitle = row.Text("Title");
    script.btn = row.Button("Button", "");
    script.img = script.btn->GetObject().Require<Image>();
    script.textButton = script.btn->GetObject().FindChild("Text")->Require<Label>();
}

}  // namespace

void SubscriptionTabButtonScript::OnCreate() {
    textTitle->SetText(setting_name);
    // A switch that was not saved before counts as off.
    isEnabled = SavedData::GetInt(PREFIX + settings_value, 0) == 1;
    Show();
    btn->OnClick.Subscribe(this, &SubscriptionTabButtonScript::Click);
}

void SubscriptionTabButtonScript::Click() {
    isEnabled = !isEnabled;
    SavedData::SetInt(PREFIX + settings_value, isEnabled ? 1 : 0);
    Show();
}

void SubscriptionTabButtonScript::Show() {
    textButton->SetText(isEnabled ? "Enabled" : "Disabled");
    img->color = isEnabled ? ENABLED : DISABLED;
}

void SubscriptionTabTextUpdate::OnFrame() {
    if (DebugConsole::console_active())
        textTitle->SetText(Authentication::ProviderText(Authentication::authentication_provider));
}

void SubscriptionTab::Build(Object& tab) {
    const ConsoleRows rows = ConsoleRows::Scrolling(tab);
    auto& status = tab.Add<SubscriptionTabTextUpdate>();
    status.textTitle = rows.Heading(Authentication::ProviderText(Authentication::authentication_provider));

    const ConsoleRows switches = rows.Card("Switches");
    AddSwitch(switches, OVERRIDE_SWITCH);
    AddSwitch(switches, UI_TRACKING_SWITCH);
    for (const LocalSwitch& local : GAME_SWITCHES) AddSwitch(switches, local);
}

void SubscriptionTab::AddToConsole() {
    Template::Register(TEMPLATE, Build);
    // The console may not exist yet, so the tab waits for it. The lambda must capture nothing: it
    // is a temporary, gone by the time the routine resumes.
    Routines::Start([]() -> Routine {
        co_await Until([] { return bool(DebugConsole::instance); });
        DebugConsole::AddTab(NAME, TEMPLATE);
    }());
}

}  // namespace ombrelo
