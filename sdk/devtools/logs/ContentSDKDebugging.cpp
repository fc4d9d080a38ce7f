/*
 * Shows one switch for each service and ties it to that service's rows in the SDK's log. The two
 * sides meet through their static `instances` lists: a tapped switch goes through the log rows,
 * and a new log row looks for its switch to learn whether it starts visible. `Init` on a switch or
 * log row has to run before the other side can find it.
 */
#include "sdk/devtools/logs/ContentSDKDebugging.h"

#include "platform/scene/Template.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/devtools/kit/ConsoleRows.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;

void ContentSDKDebugging::Build(Object& tab) {
    const ConsoleRows rows = ConsoleRows::Scrolling(tab);
    rows.Heading("An enabled service runs in test mode and shows in SDK Debugging Logs.");
    tab.Add<ContentSDKDebugging>().row_parent = rows.Content();
}

void ContentSDKDebugging::Init() {
    // A second tab removes itself before it subscribes, so no service is listed twice.
    if (instance) return GetObject().Destroy();
    instance = this;
    for (const SDKDebug::ServiceName service : SDKDebug::services) AddEntry(service);
    SDKDebug::OnServiceAdded.Subscribe(this, &ContentSDKDebugging::AddEntry);
}

void ContentSDKDebugging::AddEntry(SDKDebug::ServiceName service) {
    const std::string name = "Service-" + std::string(SDKDebug::NameOf(service));
    Template::Build({.parent = row_parent, .name = name}, [service](Object& row) {
        SDKDebuggingEntry& entry = row.Add<SDKDebuggingEntry>();
        const ConsoleRows line = ConsoleRows::AsCard(row).Row("Line");
        entry.title = line.Text("Title");
        entry.button = line.Button("Switch", "");
        // Comes last, because it writes to the title and the button assigned above.
        entry.Init(service);
    });
}

void SDKDebuggingEntry::Init(SDKDebug::ServiceName service) {
    instances.emplace_back(this);
    filter = service;
    title->SetText(std::string(SDKDebug::NameOf(service)));
    isEnabled = SDKDebug::IsServiceInTestMode(service);
    ShowState();
    button->OnClick.Subscribe(this, &SDKDebuggingEntry::Switch);
}

void SDKDebuggingEntry::Switch() {
    isEnabled = !isEnabled;
    // Stored as 1 or 0.
    SavedData::SetInt(SDKDebug::TestModeKey(filter), isEnabled);
    ShowState();
    for (const SDKDebuggingLogEntry* row : SDKDebuggingLogEntry::instances) {
        // References to destroyed rows stay in the list until the next log row is set up, hence
        // the null check.
        if (row && row->filter == filter) row->GetObject().SetActive(isEnabled);
    }
}

void SDKDebuggingEntry::ShowState() {
    ShowSignal(*button, isEnabled ? "Enabled" : "Disabled", isEnabled ? GREEN : RED);
}

void SDKDebuggingLogEntry::Init(SDKDebug::ServiceName service) {
    filter = service;
    bool shown = false;
    // With no switch for the service the loop finds nothing, and the row stays hidden.
    for (const SDKDebuggingEntry* toggle : SDKDebuggingEntry::instances) {
        if (toggle && toggle->filter == service) shown = toggle->isEnabled;
    }
    GetObject().SetActive(shown);

    std::erase_if(instances, [](const Ref<SDKDebuggingLogEntry>& row) { return !row; });
    instances.emplace_back(this);
}

}  // namespace ombrelo
