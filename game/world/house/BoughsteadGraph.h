/// The house itself: which platforms touch, where a dropped one goes, what stands on them, and the ways between them.
#pragma once

#include "game/world/house/Graph.h"
#include "game/world/house/Platform.h"

namespace game {

class BoughsteadGraph final : public Graph<Platform> {
public:
    /// Three at each end.
    static constexpr int MAX_ADJACENT_PLATFORMS = 6;

    explicit BoughsteadGraph(Platform& root);

    // Platforms

    /// Moves a dropped platform to the nearest end that accepts it, and links it to all that it touches there. False
    /// if no end does.
    bool SnapToClosest(Platform& incoming);

    /// What stands on it stays there, and stays a placed object.
    void RemoveVertex(Platform& platform) override;

    /// Destroys all but the root.
    void Reset();

    const Refs<Platform>& GetPlatforms() const { return m_vertices; }
    Platform& Root() const { return *m_root; }
    Platform* FindVertexByName(const std::string& name) const;

    /// A random free plank other than the root, or null.
    Platform* GetEmptyPlatform() const;

    void PrintGraph() const;

    // Furniture

    /// Puts it on the nearest free plank; null if there is none.
    Platform* SnapToClosestPlatform(TreeObject& incomingItem);
    void AddTreeObject(TreeObject& incomingItem) { m_addedObjects.emplace_back(incomingItem); }
    void RemoveObject(TreeObject& object, Platform& platform);
    int GetObjectCount() { return int(PlacedObjects().size()); }

    // Restoring

    void DataAddVertex(Platform& platform);

    /// To those of the platforms that the record names that are there already.
    void DataAddEdges(Platform& platform, const PlatformData& data);

    /// Links the ends that touch, and finds the platforms that have room for more.
    void FinalizeByMakingConnections();

    // Paths. In a house without furniture they are all empty.

    PlatformPath GetPathToRandomObject(Platform& startingPlatform);
    PlatformPath GetPathToObject(const TreeObject& targetObject, Platform& startingPlatform);

    /// The one that was found last.
    const PlatformPath& GetPath() const { return m_currentPath; }

private:
    /// An end of the house, and the end of the dropped platform that is to meet it.
    struct Joint {
        Ref<Platform> platform;
        Ref<SnapPos> existing;
        Ref<SnapPos> incoming;

        Vec3 IncomingPosition() const {
            return platform->Position() + existing->LocalPosition() - incoming->LocalPosition();
        }
    };

    std::optional<Joint> FindClosestJoint(const Platform& incoming) const;

    /// Both link the end to others that it touches, and return their platforms.
    Refs<Platform> CheckSurroundings(SnapPos& incomingOtherPlatformEndSnap);
    Refs<Platform> CheckNeighbours(const Joint& joint);

    void MakeSnapPositionConnections();
    void UpdateOpenEdgesList();

    /// Without those that have been destroyed with their platform.
    const Refs<TreeObject>& PlacedObjects();

    void RunSearch(Platform& startNode, Platform* targetNode);
    void RetracePath(const Platform& startNode, Platform& endNode);

    Refs<Platform> m_openEdgedPlatforms;
    Refs<TreeObject> m_addedObjects;
    std::unordered_map<std::string, Ref<Platform>> m_verticesByName;
    PlatformPath m_currentPath;
};

}  // namespace game
