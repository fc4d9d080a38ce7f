/// A plank or a ladder: an item with two ends, and a vertex of the house's graph while it is not carried.
#pragma once

#include "game/world/house/BoughsteadData.h"
#include "game/world/house/SnapPos.h"
#include "game/world/items/TreeObject.h"

namespace game {

class Leaf;

/// Whoever makes one names it first, "H_3" or "V_1": the name gives its orientation.
class Platform : public Item {
public:
    static constexpr const char* HORIZONTAL_TEMPLATE = "Items/Construction/PlatformH";
    static constexpr const char* VERTICAL_TEMPLATE = "Items/Construction/PlatformV";
    static constexpr std::string_view ROOT_NAME = "H_0";

    /// It has been dropped and needs a place.
    static inline Event<Platform&> OnTapReleased;

    /// The two steps of its restoring.
    static inline Event<Platform&> OnVertexSet;
    static inline Event<Platform&, const PlatformData&> OnDataInit;

    /// The left or top end, and the other.
    Ref<SnapPos> snapPos1;
    Ref<SnapPos> snapPos2;

    /// Shows its name in a debug configuration; optional.
    Ref<Object> textMesh;

    /// What stands on it, or empty.
    Ref<TreeObject> treeObject;

    // What the last path search left here.
    float gCost = 0;
    float hCost = 0;
    Ref<Platform> parent;
    float fCost() const { return gCost + hCost; }

    /// A new platform at the record's place and with its name, which is still to be set up.
    static Platform& Spawn(const PlatformData& data, Object& parent);

    void Initialize(Pointer eventData, bool debug) override;

    /// The root is never initialised as an item, so it cannot be picked up.
    void InitRootPlatform();

    /// Restoring: first it becomes a vertex and gets its furniture, then its edges.
    void SetLoadData(const PlatformData& data);
    void InitLoadData();

    /// Puts a saved piece of furniture on it. An empty name is none.
    void RestoreTreeObject(const std::string& name);

    /// As scenery, outside any house.
    void SpawnDecorationTreeObjects(const PlatformData& data);
    void InitDecorativeTree();

    const Refs<SnapPos>& Snaps() const { return m_snapPositions; }
    bool IsHorizontal() const { return m_isHorizontal; }

    /// Kept for a gift: no furniture may be put on it.
    bool IsReserved() const { return m_isReservedForReward; }
    void Reserve() { m_isReservedForReward = true; }
    void CompleteReservation() { m_isReservedForReward = false; }

    /// A plank that has room for furniture or a gift.
    bool IsFree() const { return m_isHorizontal && !m_isReservedForReward && !treeObject; }

    /// Links the two both ways.
    void Carry(TreeObject& object);

    SnapPos* GetCloserSnap(Vec3 position) const;

    /// Null for a point that is not its own.
    SnapPos* GetNextSnap(const SnapPos* current) const;

    /// These two change this platform's side of the links only.
    void RemoveConnections(const Platform& other);
    void ClearSnapPositions();

    void SpawnLeaves();
    void HideLeaves(bool animate);
    void SnapToClosestAddToGraph();
    void Die() { GetObject().Destroy(); }

    void OnPointerDown(const Pointer& pointer) override;

private:
    void OnCreate() override;
    void InitParticleSystem() override;
    void LeaveHouse() override;
    void JoinHouse() override;

    void TakeName();
    void SetPlatformOrientation();
    void AssignNamesToSnapPoints();
    void InitDebugText();
    void SpawnDebugPlatform(Vec2 position);
    TreeObject* SpawnTreeObject(const std::string& name);

    Refs<SnapPos> m_snapPositions;
    Refs<Leaf> m_leaves;
    PlatformData m_loadedData;
    bool m_isHorizontal = false;
    bool m_isReservedForReward = false;
};

/// From the first platform after the start to the target, in walking order; empty if there is no way.
using PlatformPath = Refs<Platform>;

}  // namespace game
