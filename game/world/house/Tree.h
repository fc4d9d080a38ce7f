/// Owns the house: takes in what is dropped, lets go of what is picked up, and has every change saved.
#pragma once

#include "game/world/house/BoughsteadGraph.h"

namespace game {

/// It must wake before the serializer, the panels and the animals.
class Tree : public Component {
public:
    static constexpr double AUTOSAVE_TIMEOUT = 1;  // seconds from the first unsaved change

    static inline Ref<Tree> instance;

    /// It has been picked up.
    static inline Event<Platform&> OnPlatformRemoved;

    /// Its name ends in "H".
    Template rootPlatformTemplate;

    /// Below the tree's own object, so that the house is still whole when the tree saves it for the last time.
    Ref<Object> platformsParent;

    void RemovePlatform(Platform& removablePlatform);
    void RemoveTreeObject(TreeObject& removableTreeObject);

    /// Saves at once.
    void AddRewardTreeObject(TreeObject& treeObject);
    void AddLoadedTreeObject(TreeObject& treeObject) { m_graph->AddTreeObject(treeObject); }

    /// A random plank for a gift, never the root; null if none is free.
    Platform* TryGetFreePlatform() const { return m_graph->GetEmptyPlatform(); }
    int GetTreeSize() const { return m_graph->GetVertexCount(); }
    BoughsteadGraph& GetGraph() { return *m_graph; }

    /// A change during the wait for the save does not lengthen it.
    void SetModified();

    /// Leaves the root alone, and saves nothing.
    void ResetTree() { m_graph->Reset(); }

    const PlatformPath& GetPath() const { return m_graph->GetPath(); }
    PlatformPath GetPathToRandomObject(Platform& startingPlatform) {
        return m_graph->GetPathToRandomObject(startingPlatform);
    }
    PlatformPath GetPathToObject(const TreeObject& targetObject, Platform& startingPlatform) {
        return m_graph->GetPathToObject(targetObject, startingPlatform);
    }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { PutAwayAndSave(); }
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { PutAwayAndSave(); }

    void Platform_OnTapReleased(Platform& plat);
    void TreeObject_OnTapReleased(TreeObject& obj);
    void Platform_OnDataSet(Platform& plat) { m_graph->DataAddVertex(plat); }
    void Platform_OnDataInit(Platform& plat, const PlatformData& data);
    void Tree_OnFinishedInitializing() { m_graph->FinalizeByMakingConnections(); }

    void NoteChange(std::string_view pageview);
    void Save();

    /// For the moments after which there may be no next frame.
    void PutAwayAndSave();

    std::optional<BoughsteadGraph> m_graph;
    bool m_hasModifications = false;
    float m_timeSinceModification = 0;
};

}  // namespace game
