/*
 * Builds the console tab and keeps it in step with the analytics client. Build lays out the
 * controls and connects them to the controller. Each time the tab is enabled it shows the current
 * values and listens for the client's initialisation, which fills in whatever was not known yet.
 * Edits go to the client first and are then read back, so the field shows what was saved.
 */
#include "sdk/analytics/pulse/VexaPulseTabController.h"

#include "platform/input/Clipboard.h"
#include "sdk/analytics/pulse/VexaPulseWrapper.h"
#include "sdk/core/util/MathUtils.h"
#include "sdk/core/util/SystemUtils.h"
#include "sdk/devtools/kit/ConsoleRows.h"
#include "sdk/devtools/logs/LogEntry.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float CONFIRMATION_SECONDS = 1;
constexpr std::size_t PERCENTAGE_LENGTH = 10;

std::string Describe(const EventConfig& rule) {
    std::string text = fmt::format(
        "{}\nEnabled: {}\nMaximum times event can be tracked: {}\nMaximum amount of additional parameters: {}\n"
        "Percentage of events tracked: {}",
        rule.ev, BoolText(rule.en), rule.mts < 0 ? "infinite" : std::to_string(rule.mts), rule.mp, rule.p);
    if (!rule.pr.empty()) text += "\nCustom Parameters: \n";
    for (const KeyValue& parameter : rule.pr) text += fmt::format("  '{}': '{}'\n", parameter.k, parameter.v);
    return text;
}

}  // namespace

void VexaPulseTabController::Build(Object& tab) {
    auto& controller = tab.Add<VexaPulseTabController>();
    const ConsoleRows rows = ConsoleRows::Fixed(tab);
    const ConsoleRows install = rows.Card("Install");

    const ConsoleRows user = install.Row("User");
    controller.userIDText = user.Text("UserIdText");
    user.Button("CopyUserId", "Copy").OnClick.Subscribe(&controller, &VexaPulseTabController::OnClickUserId);

    const ConsoleRows sampling = install.Row("Sampling");
    sampling.Text("PercentageCaption", "Sampling value, from 0 to 1. An event is sent if its percentage is greater.");
    controller.percentageInputField = sampling.Field("PercentageField");
    // The event's argument is ignored, as SetCurrentValue reads the field itself.
    controller.percentageInputField->OnEndEdit.Subscribe(&controller,
                                                         [&controller](auto&) { controller.SetCurrentValue(); });

    rows.Heading("Event rules (tap one to unfold it)");
    controller.eventContentsParent = rows.List("Rules").Content();
    controller.eventEntry = LogEntry::TEMPLATE;
}

void VexaPulseTabController::OnEnable() {
    // The client may have been initialised before the tab opened, and its event would then not
    // come again.
    OnInitialized();
    VexaPulseWrapper::onInitialized.Subscribe(this, &VexaPulseTabController::OnInitialized);
}

void VexaPulseTabController::OnDisable() {
    VexaPulseWrapper::onInitialized.Unsubscribe(this);
}

void VexaPulseTabController::OnInitialized() {
    ShowUserId();
    ShowPercentage();
    // The order matters: the flag is set only once there is a configuration, so an early call
    // leaves the rows to a later one. After that they are not added again, and their text stays as
    // it was when they were made.
    if (!VexaPulseWrapper::Config() || std::exchange(m_eventsAdded, true)) return;
    for (const EventConfig* rule : VexaPulseWrapper::Config()->Rules()) {
        eventEntry.Instantiate<LogEntry>({.parent = eventContentsParent, .name = "Rule-" + rule->ev})
            .Init(Describe(*rule));
    }
}

void VexaPulseTabController::ShowUserId() {
    userIDText->SetText(fmt::format("User ID: {}", VexaPulseWrapper::GetUserPseudoId()));
}

void VexaPulseTabController::ShowPercentage() {
    // Shortened for display only: 0.123456789 shows as "0.12345678".
    percentageInputField->SetText(VexaPulseWrapper::UserPercentageString().substr(0, PERCENTAGE_LENGTH));
}

void VexaPulseTabController::OnClickUserId() {
    Clipboard::SetText(std::to_string(VexaPulseWrapper::GetUserPseudoId()));
    // An earlier confirmation still running would put the id back too soon: after taps at 0 and
    // 0.6 seconds, the second message would last only 0.4.
    StopAllRoutines();
    StartRoutine(ConfirmCopy());
}

Routine VexaPulseTabController::ConfirmCopy() {
    userIDText->SetText("User ID copied");
    co_await RealSeconds(CONFIRMATION_SECONDS);
    ShowUserId();
}

void VexaPulseTabController::SetCurrentValue() {
    // Text that is not a number counts as 0, which lets through every rule with a share above 0.
    // The client limits the rest, so "3" becomes 1 and is shown as such.
    VexaPulseWrapper::SetUserEventsPercentage(MathUtils::ParseDouble(percentageInputField->Text(), 0));
    ShowPercentage();
}

}  // namespace ombrelo
