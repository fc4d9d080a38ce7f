/*
 * Restores the house in a routine and writes it back on request. `Load` always settles on some
 * house, the routine spawns its platforms over several frames, and `m_isRestored` then opens the
 * way for saving. Until that flag is set a half-built house cannot overwrite the file, and once
 * `m_isDeleted` is set nothing is written.
 */
#include "game/world/house/BoughsteadSerializer.h"

#include "game/shell/Config.h"
#include "game/shell/GameManager.h"
#include "game/world/house/Tree.h"
#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/ReadFile.h"
#include "platform/storage/Files.h"
#include "sdk/core/storage/DataFolderEvents.h"

namespace game {

namespace {

constexpr std::size_t SPAWNS_PER_FRAME = 5;

/// Out of the way of the next save, for whoever may want to mend it.
void SetAside(const std::string& path, std::string_view fault) {
    const std::string kept = path + ".corrupt";
    Log::Error("The house in {} cannot be restored, and is kept as {}: {}", path, kept, fault);
    if (const auto error = RenameFile(path, kept)) Log::Error("{} cannot be written: {}", kept, error.message());
}

}  // namespace

std::string BoughsteadSerializer::FilePath() {
    return Application::DataPath(FILE_NAME);
}

void BoughsteadSerializer::OnCreate() {
    Instance = this;
    ombrelo::DataFolderEvents::OnReset.Subscribe(this, [this] { m_isDeleted = true; });
    StartRoutine(InitializeAndSpawnPlatforms(Load()));
}

// A missing file leads quietly to the default house. One that is there but cannot be read or
// parsed is set aside first.
BoughsteadData BoughsteadSerializer::Load() {
    const std::string path = FilePath();
    if (const std::optional<std::string> text = ReadFile(path)) {
        try {
            return BoughsteadData::Parse(*text);
        } catch (const JsonError& error) {
            SetAside(path, error.what());
        }
    } else if (FileExists(path)) {
        SetAside(path, "it cannot be read");
    }
    // Parsed outside the `try`, so the default text itself has to be a valid house.
    return BoughsteadData::Parse(Config::DEFAULT_STRING);
}

// The house is taken by value, because the routine goes on using it after `OnCreate` has returned.
Routine BoughsteadSerializer::InitializeAndSpawnPlatforms(BoughsteadData house) {
    for (std::size_t i = 0; i < house.treeData.size(); ++i) {
        const PlatformData& data = house.treeData[i];
        // The root is already in the scene and in the graph, so it only gets its furniture back.
        if (data.name == Platform::ROOT_NAME) {
            Tree::instance->GetGraph().Root().RestoreTreeObject(data.treeObjectData.name);
            continue;
        }
        Platform& platform = Platform::Spawn(data, *treeParent);
        platform.SetLoadData(data);
        // `value` throws for a name of another form, so only names such as "H_3" or "V_1" may get
        // this far.
        UpdateMaxIds(PlatformName::Parse(data.name).value());
        platform.InitLoadData();
        // With the root first among twelve entries, the routine pauses after indices 5 and 10.
        if (i % SPAWNS_PER_FRAME == 0) co_await EndOfFrame();
    }

    // A small house is done before the panels and the animals have woken, and they would never hear of it.
    if (!IsRunning()) co_await EndOfFrame();
    // Set before the event, so that a subscriber can already save.
    m_isRestored = true;
    OnFinalizeTreeDataInit.Raise();
    GameManager::SetMapLoaded(true);
}

void BoughsteadSerializer::UpdateMaxIds(const PlatformName& name) {
    std::uint32_t& highest = name.isHorizontal ? m_maxHID : m_maxVID;
    // Names need not come in order: H_3, H_7 and H_2 leave 7. Ladders are counted apart.
    highest = std::max(highest, name.number);
}

bool BoughsteadSerializer::SaveGraph(const BoughsteadGraph& graph) {
    // A deleted house counts as saved, since nothing is left to write; an unfinished restore
    // returns false, so that the caller knows the save is still due.
    if (m_isDeleted) return true;
    if (!m_isRestored) return false;

    BoughsteadData house;
    for (const Platform* platform : graph.GetPlatforms()) house.AddPlatformData(PlatformData::Of(*platform));
    const std::error_code error = ReplaceFile(FilePath(), ToJson(house));
    // Only the first of a run of failures is logged; a success arms the message again.
    if (error && !m_lastSaveFailed) Log::Error("The house cannot be saved to {}: {}", FilePath(), error.message());
    m_lastSaveFailed = bool(error);
    return !error;
}

bool BoughsteadSerializer::DeleteHouse() {
    // Asked before the deletion, after which the answer would be lost.
    const bool existed = FileExists(FilePath());
    if (const auto error = DeleteFile(FilePath())) {
        Log::Error("The house in {} cannot be deleted: {}", FilePath(), error.message());
        // The loaded house may still be saved after a failed deletion, as `m_isDeleted` is not
        // set.
        return false;
    }
    if (Instance) Instance->m_isDeleted = true;
    return existed;
}

}  // namespace game
