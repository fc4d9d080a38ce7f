#include "sdk/devtools/snapshots/ContentSavedData.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/scene/Template.h"
#include "sdk/devtools/kit/ButtonResize.h"
#include "sdk/devtools/kit/ConsoleRows.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;
using Controller = GameSnapshotController;

namespace {

constexpr float SWITCH_HEIGHT = ButtonResize::PORTRAIT_SIZE.y + MARGIN;
constexpr float UPLOAD_SECONDS = 1;  // what an upload is given before the list is fetched again

struct ViewDef {
    const char* name;
    const char* caption;
    SnapshotStorageType type;
};

constexpr ViewDef VIEWS[] = {{"Local", "On Device", SnapshotStorageType::Local},
                             {"Online", "On Server", SnapshotStorageType::Online}};

bool IsBefore(const GameSnapshot& a, const GameSnapshot& b, ContentSavedData::SortByParameter by) {
    if (by == ContentSavedData::SortByParameter::Date) return a.creation_date < b.creation_date;
    return ToLower(a.name) < ToLower(b.name);
}

}  // namespace

std::string SavedDataSnapshotEntry::GetFormattedLabel(const GameSnapshot& snapshot) {
    std::string_view name = snapshot.name;
    while (name.starts_with('/')) name.remove_prefix(1);
    while (name.ends_with('/')) name.remove_suffix(1);
    return fmt::format("{} {}", ToSecond(snapshot.creation_date), name);
}

SavedDataSnapshotEntry& SavedDataSnapshotEntry::Init(ContentSavedData& view, GameSnapshot snapshot) {
    m_view = view;
    m_snapshot = std::move(snapshot);
    const ConsoleRows line = ConsoleRows::AsCard(GetObject()).Row("Line");
    line.Text("Label", GetFormattedLabel(m_snapshot));
    line.Button("Load", "Load").OnClick.Subscribe(this, &SavedDataSnapshotEntry::OnClickLoad);
    line.Button("Delete", "Delete", NEUTRAL).OnClick.Subscribe(this, &SavedDataSnapshotEntry::OnClickDelete);
    return *this;
}

void SavedDataSnapshotEntry::OnClickDelete() {
    m_view->GetPopup().Present(fmt::format("Delete '{}' snapshot?", m_snapshot.name), "Cancel", "Delete", {},
                               [snapshot = m_snapshot] { Controller::RemoveSnapshot(snapshot); });
}

void ContentSavedData::BuildTab(Object& tab) {
    const ConsoleRows switches = ConsoleRows::Fixed(tab).Row("Views");
    std::vector<std::pair<Ref<Button>, Ref<Object>>> choices;
    for (const ViewDef& def : VIEWS) {
        Object& view = AddRect(tab, std::string(def.name) + "View", Stretch({0, SWITCH_HEIGHT, 0, 0})).GetObject();
        view.Add<ContentSavedData>(def.type).BuildView();
        choices.emplace_back(switches.Button(std::string("Show") + def.name, def.caption), view);
    }

    const auto choose = [choices](const Object* chosen) {
        for (const auto& [button, view] : choices) {
            view->SetActive(view == chosen);
            button->GetObject().Require<Image>().color = view == chosen ? ACCENT : CARD;
        }
    };
    for (const auto& [button, view] : choices)
        button->OnClick.Subscribe(&tab, [choose, shown = view] { choose(shown); });
    choose(choices.front().second);
}

void ContentSavedData::BuildView() {
    const ConsoleRows rows = ConsoleRows::Fixed(GetObject());
    const ConsoleRows tools = rows.Row("Tools");
    tools.Button("NewSnapshot", "New Snapshot").OnClick.Subscribe(this, [this] {
        m_namePopup->GetObject().SetActive(true);
    });
    tools.Button("Refresh", "Refresh", NEUTRAL).OnClick.Subscribe(this, &ContentSavedData::OnRefreshEntriesClicked);
    tools.Button("ResetSavedData", "Reset Data", DANGER).OnClick.Subscribe(this, &ContentSavedData::OnResetClicked);

    const ConsoleRows sorting = rows.Row("Sorting");
    sorting.Heading("Sort by");
    m_sortBy = sorting.Dropdown("SortBy", {"Name", "Date"});
    m_order = sorting.Dropdown("SortOrder", {"ASC", "DSC"});

    rows.Heading("A load or a reset shows in the game at its next start.");
    m_info = rows.Text("SnapshotInfo");
    m_rowParent = rows.List("Snapshots").Content();

    m_namePopup = CreateSnapshotPopup::AddTo(GetObject());
    m_popup = ConfirmationDialogPopup::AddTo(GetObject());
    if (IsOnline()) m_loginForm = LoginForm::AddTo(GetObject());
}

void ContentSavedData::OnCreate() {
    m_sortBy->SetValue(int(SortByParameter::Date), false);
    m_order->SetValue(int(SortByOrder::DSC), false);
    for (Dropdown* dropdown : {m_sortBy, m_order}) dropdown->OnValueChanged.Subscribe(this, [this](int) { Sort(); });

    m_namePopup->CanceledEvent.Subscribe(this, [this] { m_namePopup->GetObject().SetActive(false); });
    m_namePopup->ConfirmedEvent.Subscribe(this, [this](const std::string& name) {
        m_namePopup->GetObject().SetActive(false);
        OnSaveSnapshot(name);
    });
    if (!IsOnline()) return;

    Controller::FailedCommunicatingWithServerEvent.Subscribe(
        this, [this] { SetInfoText("Failed communicating with server.", ERROR_TEXT); });
    // Also when the server has forgotten the token, for there is no other way back to the form.
    Controller::NotAuthenticatedActionEvent.Subscribe(m_loginForm.Get(), &LoginForm::Show);
    m_loginForm->LoggedInEvent.Subscribe(this, &ContentSavedData::OnRefreshEntriesClicked);
}

void ContentSavedData::OnEnable() {
    Controller::MessageEvent.Subscribe(this, &ContentSavedData::OnReceivedMessage);
    Controller::OnSnapshotDeletedEvent.Subscribe(this, &ContentSavedData::OnSnapshotDeleted);
    const bool needsLogin = IsOnline() && !Controller::HasSessionToken();
    if (m_loginForm) m_loginForm->GetObject().SetActive(needsLogin);
    if (!needsLogin) StartRoutine(CreateSnapshotEntries());
}

void ContentSavedData::OnDisable() {
    Controller::MessageEvent.Unsubscribe(this);
    Controller::OnSnapshotDeletedEvent.Unsubscribe(this);
    DestroySnapshotEntries();
}

void ContentSavedData::SetInfoText(std::string text, Color color) {
    m_info->SetText(std::move(text));
    m_info->color = color;
}

void ContentSavedData::Sort() {
    const auto by = SortByParameter(m_sortBy->Value());
    std::ranges::stable_sort(m_entries, [by](const SavedDataSnapshotEntry* a, const SavedDataSnapshotEntry* b) {
        return IsBefore(a->GetSnapshot(), b->GetSnapshot(), by);
    });
    if (SortByOrder(m_order->Value()) == SortByOrder::DSC) std::ranges::reverse(m_entries);
    for (const SavedDataSnapshotEntry* entry : m_entries) entry->GetObject().SetAsLastSibling();
}

void ContentSavedData::OnResetClicked() {
    SetInfoText("");
    Controller::ResetSavedData();
}

void ContentSavedData::OnRefreshEntriesClicked() {
    SetInfoText("");
    StartRoutine(CreateSnapshotEntries());
}

void ContentSavedData::OnSnapshotDeleted(const GameSnapshot& snapshot) {
    if (snapshot.storage_type != storage_type) return;
    SetInfoText(fmt::format("Deleted '{}' snapshot", snapshot.name), GREEN);
    StartRoutine(CreateSnapshotEntries());
}

void ContentSavedData::OnReceivedMessage(const Controller::Message& message) {
    SetInfoText(message.text, message.GetTextColor());
}

Routine ContentSavedData::SaveSnapshot(std::string name) {
    SetInfoText("");
    Controller::CreateSnapshot(std::string(Trim(name)), storage_type);
    if (IsOnline()) co_await RealSeconds(UPLOAD_SECONDS);
    co_await CreateSnapshotEntries();
}

Routine ContentSavedData::CreateSnapshotEntries() {
    const Controller::Snapshots snapshots = co_await Controller::GetSnapshots(storage_type);
    DestroySnapshotEntries();
    for (const GameSnapshot& snapshot : snapshots) {
        Template::Build({.parent = m_rowParent, .name = "Snapshot-" + snapshot.name}, [&](Object& row) {
            m_entries.emplace_back(row.Add<SavedDataSnapshotEntry>().Init(*this, snapshot));
        });
    }
    Sort();
}

void ContentSavedData::DestroySnapshotEntries() {
    m_entries.clear();
    if (m_rowParent) DestroyRows(*m_rowParent);
}

}  // namespace ombrelo
