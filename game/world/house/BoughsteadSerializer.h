/// Writes the house to its file, and builds it from there, a few platforms a frame, when the map begins.
#pragma once

#include "game/world/house/BoughsteadGraph.h"
#include "platform/scene/Routine.h"

namespace game {

/// It must wake after the `Tree`.
class BoughsteadSerializer : public Component {
public:
    static constexpr std::string_view FILE_NAME = "saved_data_boughstead.json";

    static inline Ref<BoughsteadSerializer> Instance;

    /// The whole house stands. Never raised while the scene wakes, so whoever subscribes in `OnCreate` hears it.
    static inline Event<> OnFinalizeTreeDataInit;

    Ref<Object> treeParent;

    static std::string FilePath();

    /// Deletes the house file, and keeps the house that is still loaded from ever writing it again. Works with or
    /// without a map. True if there was a house to delete.
    static bool DeleteHouse();

    /// False if the house is still to be saved: the restore has not ended, or the write failed and left the old file.
    bool SaveGraph(const BoughsteadGraph& graph);

    bool IsRestored() const { return m_isRestored; }

    /// The highest numbers among the restored planks and ladders.
    std::uint32_t MaxHID() const { return m_maxHID; }
    std::uint32_t MaxVID() const { return m_maxVID; }

private:
    void OnCreate() override;

    static BoughsteadData Load();
    Routine InitializeAndSpawnPlatforms(BoughsteadData house);
    void UpdateMaxIds(const PlatformName& name);

    std::uint32_t m_maxHID = 0;
    std::uint32_t m_maxVID = 0;
    bool m_isRestored = false;
    bool m_isDeleted = false;
    bool m_lastSaveFailed = false;
};

}  // namespace game
