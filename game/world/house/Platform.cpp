/*
 * Sets up a platform in one of several ways: taken in hand through `Initialize`, restored through
 * `SetLoadData` and then `InitLoadData`, or placed as the root or as decoration. A restored or
 * dropped platform announces itself by events and does not touch the graph directly. Its snap
 * points take their names from its own, so that name must be final before `TakeName` runs.
 */
#include "game/world/house/Platform.h"

#include "game/shell/Config.h"
#include "game/world/house/BoughsteadSerializer.h"
#include "game/world/house/Tree.h"
#include "game/world/items/Leaf.h"
#include "platform/base/Log.h"
#include "platform/render/text/TextRenderer.h"

namespace game {

// The first letter of the name decides, not the record's `isHorizontal`; any name that does not
// begin with V gives a plank.
Platform& Platform::Spawn(const PlatformData& data, Object& parent) {
    const Template kind = data.name.starts_with('V') ? VERTICAL_TEMPLATE : HORIZONTAL_TEMPLATE;
    return kind.Instantiate<Platform>({.parent = &parent, .position = Vec3(data.pos, 0), .name = data.name});
}

void Platform::OnCreate() {
    Item::OnCreate();
    // The order is fixed here, and the graph identifies an end by its index in this list.
    m_snapPositions = {snapPos1, snapPos2};
    m_leaves = GetObject().AllInChildren<Leaf>();
}

void Platform::InitParticleSystem() {
    m_ps = GetObject().InChildren<ParticleSystem>();
}

void Platform::Initialize(Pointer eventData, bool debug) {
    Item::Initialize(eventData, debug);
    TakeName();
    if (debug && eventData) SpawnDebugPlatform(eventData->position);
}

void Platform::SpawnDebugPlatform(Vec2 position) {
    m_as->volume = 0;
    SetPosition({position, 0});
    JoinHouse();
    ResetToStatic();
}

// No event is raised, because the graph is constructed with its root already in it.
void Platform::InitRootPlatform() {
    TakeName();
    SpawnLeaves();
}

void Platform::TakeName() {
    AssignNamesToSnapPoints();
    SetPlatformOrientation();
    InitDebugText();
}

void Platform::AssignNamesToSnapPoints() {
    // Keeps only the last character of the old name: on "H_3", a snap point ending in 1 becomes
    // "H_3_1". Naming it again gives the same result.
    for (SnapPos* snap : m_snapPositions) snap->GetObject().SetName(Name() + '_' + snap->Name().back());
}

void Platform::SetPlatformOrientation() {
    const auto name = PlatformName::Parse(Name());
    // A name that cannot be parsed counts as not horizontal.
    m_isHorizontal = name && name->isHorizontal;
}

void Platform::InitDebugText() {
    if (!textMesh) return;
    textMesh->SetActive(Config::DEBUG);
    if (Config::DEBUG) textMesh->Require<TextRenderer>().SetText(Name());
}

// Must come before `InitLoadData`, which passes on the record stored here. `OnVertexSet` is raised
// before the furniture exists.
void Platform::SetLoadData(const PlatformData& data) {
    OnVertexSet.Raise(*this);
    m_transform = GetObject();
    m_loadedData = data;
    RestoreTreeObject(data.treeObjectData.name);
}

void Platform::RestoreTreeObject(const std::string& name) {
    if (name.empty()) return;
    if (TreeObject* object = SpawnTreeObject(name)) {
        // The record says which platform holds the object, so it is attached directly, without a
        // search for the nearest free one.
        Carry(*object);
        Tree::instance->AddLoadedTreeObject(*object);
    } else {
        Log::Warning(
            "Platform::InitLoadData() TreeObjeect {} found in savedata, but object could not have been loaded, because "
            "it does not exist at /Resources/Items/TreeObjects/ or Resources/Rewards/GiftBoxItems/ .",
            name);
    }
}

// Makes the object a child of this platform but does not mark the platform as occupied; that is
// left to `Carry`.
TreeObject* Platform::SpawnTreeObject(const std::string& name) {
    const Template furniture = TreeObject::FindTemplate(name);
    if (!furniture) return nullptr;
    auto& object = furniture.Instantiate<TreeObject>({.parent = &GetObject()});
    object.InitWithData();
    return &object;
}

void Platform::InitLoadData() {
    // Raised before `TakeName`, so a listener has to go by the names in the record and not by
    // those of the snap points.
    OnDataInit.Raise(*this, m_loadedData);
    TakeName();
    SpawnLeaves();
    InitCollider();
    ResetToStatic();
}

// Leaves out `Carry` and the `Tree`, so the furniture is scenery and not a placed object.
void Platform::SpawnDecorationTreeObjects(const PlatformData& data) {
    m_transform = GetObject();
    m_loadedData = data;
    if (data.treeObjectData.name.empty()) return;
    Log::Info("Platform::InitLoadData() {}", data.treeObjectData.name);
    SpawnTreeObject(data.treeObjectData.name);
}

// Skips `TakeName`: the snap points keep their template's names, which is enough where nothing is
// linked.
void Platform::InitDecorativeTree() {
    SpawnLeaves();
    InitDebugText();
    for (Collider* collider : GetObject().AllInChildren<Collider>()) collider->SetEnabled(false);
}

// Sets both directions together. Path searches read the object's `platform` to find their target.
void Platform::Carry(TreeObject& object) {
    treeObject = object;
    object.platform = this;
}

SnapPos* Platform::GetCloserSnap(Vec3 position) const {
    if (m_snapPositions.empty()) return nullptr;
    return std::ranges::min(m_snapPositions, {},
                            [position](const SnapPos* snap) { return glm::distance(snap->Position(), position); });
}

// With two ends this gives the opposite one: index 0 leads to 1, and 1 wraps round to 0. Null if
// `current` is not an end of this platform.
SnapPos* Platform::GetNextSnap(const SnapPos* current) const {
    for (std::size_t i = 0; i < m_snapPositions.size(); ++i) {
        if (m_snapPositions[i] == current) return m_snapPositions[(i + 1) % m_snapPositions.size()];
    }
    return nullptr;
}

void Platform::RemoveConnections(const Platform& other) {
    for (SnapPos* snap : m_snapPositions) snap->RemoveConnections(other.Snaps());
}

void Platform::ClearSnapPositions() {
    for (SnapPos* snap : m_snapPositions) snap->Clear();
}

void Platform::SpawnLeaves() {
    for (Leaf* leaf : m_leaves) leaf->Spawn();
}

void Platform::HideLeaves(bool animate) {
    if (!animate) return;
    for (Leaf* leaf : m_leaves) leaf->Hide(true);
}

void Platform::OnPointerDown(const Pointer& pointer) {
    // Until the whole house stands its ends are not linked, and a plank could be put down on top of another.
    const BoughsteadSerializer* serializer = BoughsteadSerializer::Instance;
    // Without a serializer there is no restore to wait for, so the press goes through.
    if (!serializer || serializer->IsRestored()) Item::OnPointerDown(pointer);
}

void Platform::LeaveHouse() {
    HideLeaves(true);
    // The `Tree` may be absent, and then there is no house to leave.
    if (Tree::instance) Tree::instance->RemovePlatform(*this);
}

void Platform::JoinHouse() {
    SnapToClosestAddToGraph();
    SpawnLeaves();
}

void Platform::SnapToClosestAddToGraph() {
    // A platform that is not being carried raises no event and makes no sound, though `JoinHouse`
    // still spawns its leaves.
    if (!IsCarried()) return;
    OnTapReleased.Raise(*this);
    PlayPutSound();
    ResetLayerToOriginal();
}

}  // namespace game
