/// The "Saved Data" tab has two of these views: one of the snapshots on the device, and one of those on the server.
#pragma once

#include "platform/ui/controls/Dropdown.h"
#include "sdk/devtools/snapshots/SnapshotDialogs.h"

namespace ombrelo {

class ContentSavedData;

/// One snapshot's row.
class SavedDataSnapshotEntry final : public engine::Component {
public:
    static std::string GetFormattedLabel(const GameSnapshot& snapshot);

    // Returns the row itself. The snapshot comes by value and the row holds its own, so a row does
    // not depend on the list it was made from.
    SavedDataSnapshotEntry& Init(ContentSavedData& view, GameSnapshot snapshot);
    const GameSnapshot& GetSnapshot() const { return m_snapshot; }
    // A local load is over when this returns and throws if a file cannot be copied. An online one
    // has only been started, and tells its outcome through the controller's events.
    void OnClickLoad() { GameSnapshotController::Load(m_snapshot); }
    void OnClickDelete();

private:
    engine::Ref<ContentSavedData> m_view;
    GameSnapshot m_snapshot;
};

class ContentSavedData final : public engine::Component {
public:
    enum class SortByParameter { Name = 0, Date = 1 };
    enum class SortByOrder { ASC = 0, DSC = 1 };

    // Fixed when the view is made, so a view cannot change from the device to the server. IsOnline
    // reads nothing else.
    const SnapshotStorageType storage_type;

    static void BuildTab(engine::Object& tab);

    explicit ContentSavedData(SnapshotStorageType type) : storage_type(type) {}

    // Reads through m_popup without a check, so the popup must have been made first.
    ConfirmationDialogPopup& GetPopup() const { return *m_popup; }
    void SetInfoText(std::string text, engine::Color color = engine::WHITE);
    void Sort();

    void OnSaveSnapshot(const std::string& name) { StartRoutine(SaveSnapshot(name)); }
    void OnResetClicked();
    void OnRefreshEntriesClicked();
    // The controller has one deletion event for both kinds of snapshot, so the snapshot's
    // storage_type tells which view it concerns.
    void OnSnapshotDeleted(const GameSnapshot& snapshot);
    void OnReceivedMessage(const GameSnapshotController::Message& message);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildView();
    bool IsOnline() const { return storage_type == SnapshotStorageType::Online; }
    // Takes the name by value because the routine can outlive the string that OnSaveSnapshot was
    // given by reference.
    engine::Routine SaveSnapshot(std::string name);
    engine::Routine CreateSnapshotEntries();
    void DestroySnapshotEntries();

    engine::Ref<engine::Object> m_rowParent;
    engine::Ref<engine::Label> m_info;
    engine::Ref<engine::Dropdown> m_sortBy;
    engine::Ref<engine::Dropdown> m_order;
    engine::Ref<CreateSnapshotPopup> m_namePopup;
    engine::Ref<ConfirmationDialogPopup> m_popup;
    engine::Ref<LoginForm> m_loginForm;  // of the online view
    engine::Refs<SavedDataSnapshotEntry> m_entries;
};

}  // namespace ombrelo
