/*
 * Turns the house's events into changes of the graph. Platforms and furniture that are dropped,
 * picked up or given mark the house as changed or save it directly, while restored platforms pass
 * through vertex, edges and final connections without setting the mark. The mark and its timer are
 * shared by all the ways to save: the frame update saves after the wait, and pause, lost focus,
 * disabling and quitting save at once if the mark is set.
 */
#include "game/world/house/Tree.h"

#include <utility>

#include "game/shell/Config.h"
#include "game/world/house/BoughsteadSerializer.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/outside/engineanalytics/EngineAnalytics.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/reporting/GoogleAnalytics.h"
#include "sdk/core/storage/DataFolderEvents.h"

namespace game {

namespace {

void TryShowInterstitial() {
    using namespace ombrelo;
    if (AdServices::CanShowAd(AdLocation::KEYWORD_BRANCH_START_END, true))
        AdServices::ShowAd(AdLocation::KEYWORD_BRANCH_START_END);
}

}  // namespace

void Tree::OnCreate() {
    instance = this;
    // The last letter of the template's name, "H", plus "_0" gives "H_0", the name that
    // Platform::ROOT_NAME holds.
    auto& root =
        rootPlatformTemplate.Instantiate<Platform>({.parent = platformsParent,
                                                    .position = Vec3(),
                                                    .name = rootPlatformTemplate.Name().back() + std::string("_0")});
    root.InitRootPlatform();
    // The root is in the graph before the first subscription, so the handlers below find a graph
    // to work on.
    m_graph.emplace(root);

    Platform::OnVertexSet.Subscribe(this, &Tree::Platform_OnDataSet);
    Platform::OnDataInit.Subscribe(this, &Tree::Platform_OnDataInit);
    Platform::OnTapReleased.Subscribe(this, &Tree::Platform_OnTapReleased);
    TreeObject::OnTapReleased.Subscribe(this, &Tree::TreeObject_OnTapReleased);
    BoughsteadSerializer::OnFinalizeTreeDataInit.Subscribe(this, &Tree::Tree_OnFinishedInitializing);
    ombrelo::DataFolderEvents::OnBeforeCopy.Subscribe(this, &Tree::PutAwayAndSave);
}

void Tree::OnFrame() {
    TryShowInterstitial();
    if (!m_hasModifications) return;
    m_timeSinceModification += Time::Delta();
    if (m_timeSinceModification >= AUTOSAVE_TIMEOUT) Save();
}

void Tree::OnPause(bool paused) {
    if (paused) PutAwayAndSave();
}

void Tree::OnFocus(bool focused) {
    if (focused) return;
    PutAwayAndSave();
    // Counted after the item in hand was let go, so the numbers describe the house as it was put
    // away.
    EngineAnalytics::instance->CustomEvent("gameOutOfFocus",
                                           {{"platforms", GetTreeSize()}, {"objects", m_graph->GetObjectCount()}});
}

void Tree::Platform_OnDataInit(Platform& plat, const PlatformData& data) {
    if (plat.GetObject().Parent() != platformsParent) plat.GetObject().SetParent(platformsParent);
    m_graph->DataAddEdges(plat, data);
}

void Tree::Platform_OnTapReleased(Platform& plat) {
    // Without a place in the graph the platform is destroyed, and since nothing was added no
    // change is noted.
    if (!m_graph->SnapToClosest(plat)) {
        Log::Warning("Something is wrong. NOTHING WAS FOUND. Discarding platform.");
        return plat.Die();
    }
    plat.GetObject().SetParent(platformsParent);
    NoteChange("PlatformAdd");
}

void Tree::TreeObject_OnTapReleased(TreeObject& obj) {
    Platform* platform = m_graph->SnapToClosestPlatform(obj);
    if (!platform) return obj.GetObject().Destroy();
    obj.GetObject().SetParent(&platform->GetObject());
    NoteChange("TreeObjectAdd");
}

void Tree::RemovePlatform(Platform& removablePlatform) {
    removablePlatform.GetObject().SetParent(nullptr);
    m_graph->RemoveVertex(removablePlatform);
    NoteChange("PlatformRemove");
    // Raised last, so listeners find the platform already out of both the graph and the tree's
    // hierarchy.
    OnPlatformRemoved.Raise(removablePlatform);
}

void Tree::RemoveTreeObject(TreeObject& removableTreeObject) {
    // Furniture that stands on no platform has nothing to leave in the graph, yet the change is
    // still noted.
    if (Platform* platform = removableTreeObject.platform) m_graph->RemoveObject(removableTreeObject, *platform);
    NoteChange("TreeObjectRemove");
}

void Tree::AddRewardTreeObject(TreeObject& treeObject) {
    m_graph->AddTreeObject(treeObject);
    Save();
}

void Tree::NoteChange(std::string_view pageview) {
    SetModified();
    if (Config::RELEASE_CONFIG) ombrelo::GoogleAnalytics::TrackPageview(pageview);
}

void Tree::SetModified() {
    // The timer starts again only when the mark was not yet set: changes at 0 and 0.9 seconds are
    // saved together at about 1 second, so steady building cannot put off the save.
    if (!std::exchange(m_hasModifications, true)) m_timeSinceModification = 0;
}

void Tree::Save() {
    // A save that fails leaves the mark, and is tried again after the same wait.
    BoughsteadSerializer* serializer = BoughsteadSerializer::Instance;
    // A missing serializer counts as a failed save.
    m_hasModifications = !serializer || !serializer->SaveGraph(*m_graph);
    m_timeSinceModification = 0;
}

void Tree::PutAwayAndSave() {
    // Comes before the look at the mark, so that a change made by the drop is part of this save.
    if (Item* item = Item::InHand()) item->LetGo();
    if (m_hasModifications) Save();
}

}  // namespace game
