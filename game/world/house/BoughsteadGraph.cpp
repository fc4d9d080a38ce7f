/*
 * Keeps the house's platforms in step across the inherited vertex and adjacency lists, an index by
 * name and a list of platforms that still have room. A dropped platform is moved to a joint, has
 * its ends linked, and only then gets its edges. A restored house comes in through `DataAddVertex`
 * and `DataAddEdges`, and `FinalizeByMakingConnections` has to follow the last of them. Links
 * between snap points and edges between platforms are separate records, so a change to one must be
 * matched in the other.
 */
#include "game/world/house/BoughsteadGraph.h"

#include <ranges>

#include "game/shell/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace game {

namespace {

/// Two ends that are nearer than this touch.
constexpr float TOUCHING_DISTANCE = 0.01f;

bool Touch(const SnapPos& a, const SnapPos& b) {
    return glm::distance(a.Position(), b.Position()) < TOUCHING_DISTANCE;
}

// The limits are inclusive. Sideways the world is mirrored about zero, with `bounds.y` as the
// limit on both sides; upwards it runs from `bounds.z` to `bounds.w`.
bool IsInsideWorld(Vec3 position) {
    const Vec4 bounds = Config::WORLD_BOUNDS;
    return std::abs(position.x) <= bounds.y && bounds.z <= position.y && position.y <= bounds.w;
}

/// Links `end` to each end of the platforms that touches it and that `accepts` lets through.
Refs<Platform> LinkTouching(SnapPos& end, const Refs<Platform>& platforms, const auto& accepts) {
    Refs<Platform> linked;
    for (Platform* platform : platforms) {
        for (SnapPos* snap : platform->Snaps()) {
            // A platform that touches with both of its ends is listed twice; `AddEdge` later
            // ignores the repeat.
            if (!Touch(*snap, end) || !accepts(*snap)) continue;
            snap->MakeConnection(end);
            linked.emplace_back(platform);
        }
    }
    return linked;
}

}  // namespace

BoughsteadGraph::BoughsteadGraph(Platform& root) : Graph(root), m_verticesByName{{root.Name(), root}} {
    UpdateOpenEdgesList();
}

// The list is rebuilt from the degrees, which count neighbouring platforms and not links. It goes
// stale with each change of vertices or edges, so this must be called after them.
void BoughsteadGraph::UpdateOpenEdgesList() {
    m_openEdgedPlatforms = m_vertices;
    std::erase_if(m_openEdgedPlatforms,
                  [this](const Platform* platform) { return VertexDegree(*platform) == MAX_ADJACENT_PLATFORMS; });
}

// Tries each end of the newcomer against each end of the platforms with room. `best` shrinks only
// for a joint that passed all the tests, so a near but refused end cannot hide a farther one that
// would do.
std::optional<BoughsteadGraph::Joint> BoughsteadGraph::FindClosestJoint(const Platform& incoming) const {
    std::optional<Joint> closest;
    float best = INFINITY;
    for (Platform* platform : m_openEdgedPlatforms) {
        for (SnapPos* end : incoming.Snaps()) {
            for (SnapPos* existing : platform->Snaps()) {
                const float distance = glm::distance(end->Position(), existing->Position());
                if (!(distance < best)) continue;
                const Joint joint{platform, existing, end};
                // Tests where the whole platform would come to stand, not where it was dropped.
                // With a platform at x 0, its end at local x 1.95 and an incoming end at -1.95,
                // the newcomer would stand at 0 + 1.95 + 1.95 = 3.9.
                if (!IsInsideWorld(joint.IncomingPosition()) || !existing->AcceptsConnection(*end)) continue;
                closest = joint;
                best = distance;
            }
        }
    }
    return closest;
}

bool BoughsteadGraph::SnapToClosest(Platform& incoming) {
    const std::optional<Joint> joint = FindClosestJoint(incoming);
    // The move comes before the searches for touching ends, which compare world positions. Without
    // a joint the platform is left at the root's place, and is not added to the graph.
    incoming.SetPosition(joint ? joint->IncomingPosition() : m_root->Position());
    if (!joint) return false;

    joint->existing->MakeConnection(*joint->incoming);
    // `AddEdge` could bring in the vertex by itself, but the index by name would then miss it.
    DataAddVertex(incoming);

    // Asked before any edge is added, so that the newcomer is not among the neighbours.
    const Refs<Platform> atFarEnd = CheckSurroundings(*incoming.GetNextSnap(joint->incoming));
    const Refs<Platform> atJoint = CheckNeighbours(*joint);
    // The same platform may turn up in both lists; it still gets a single edge.
    for (Platform* platform : atFarEnd) AddEdge(*platform, incoming);
    for (Platform* platform : atJoint) AddEdge(*platform, incoming);
    AddEdge(*joint->platform, incoming);
    UpdateOpenEdgesList();
    return true;
}

// The list of open platforms still dates from before the drop, so the newcomer cannot be linked to
// itself here.
Refs<Platform> BoughsteadGraph::CheckSurroundings(SnapPos& incomingOtherPlatformEndSnap) {
    return LinkTouching(incomingOtherPlatformEndSnap, m_openEdgedPlatforms, std::mem_fn(&SnapPos::IsOpen));
}

// Looks only at the neighbours of the platform at the joint. That platform is not among them, and
// its own end is linked already.
Refs<Platform> BoughsteadGraph::CheckNeighbours(const Joint& joint) {
    return LinkTouching(*joint.incoming, FindConnectedVertices(*joint.platform),
                        [&joint](const SnapPos& snap) { return snap.AcceptsConnection(*joint.incoming); });
}

void BoughsteadGraph::RemoveVertex(Platform& platform) {
    if (!Contains(platform)) return;
    // The ends on the other side are reached through this platform's links, so they let go before
    // those links are cleared.
    for (const SnapPos* snap : platform.Snaps()) {
        for (SnapPos* linked : snap->Connections()) linked->RemoveConnections(platform.Snaps());
    }
    platform.ClearSnapPositions();
    // The key is the present name, so a platform must not be renamed while it is in the graph.
    m_verticesByName.erase(platform.Name());
    Graph::RemoveVertex(platform);
    UpdateOpenEdgesList();
}

void BoughsteadGraph::Reset() {
    for (Platform* platform : m_vertices) {
        platform->ClearSnapPositions();
        if (platform == m_root) continue;
        // Furniture of a dying platform leaves the list at once; that of the root stays a placed
        // object.
        std::erase(m_addedObjects, platform->treeObject.Get());
        platform->Die();
    }
    // Both lists must be empty before `ReInitialize`, since `AddVertex` expects a root that is not
    // there yet.
    m_vertices.clear();
    m_adjacencyList.clear();
    m_verticesByName = {{m_root->Name(), m_root}};
    ReInitialize();
    UpdateOpenEdgesList();
}

Platform* BoughsteadGraph::FindVertexByName(const std::string& name) const {
    const auto found = m_verticesByName.find(name);
    return found == m_verticesByName.end() ? nullptr : found->second.Get();
}

Platform* BoughsteadGraph::GetEmptyPlatform() const {
    std::vector<Platform*> candidates;
    for (Platform* platform : m_vertices | std::views::reverse) {
        if (platform != m_root && platform->IsFree()) candidates.push_back(platform);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

void BoughsteadGraph::PrintGraph() const {
    for (const Platform* platform : m_vertices) {
        std::string line = platform->Name();
        for (const SnapPos* snap : platform->Snaps()) {
            // A plank linked at one end might give "H_0", a tab, "H_0_1", a tab and " && V_1_1".
            line += '\t' + snap->Name() + '\t';
            for (const SnapPos* linked : snap->Connections()) line += " && " + linked->Name();
        }
        Log::Info(line);
    }
}

Platform* BoughsteadGraph::SnapToClosestPlatform(TreeObject& incomingItem) {
    auto free = m_vertices | std::views::filter([](const Platform* platform) { return platform->IsFree(); });
    // The minimum of an empty range is undefined, hence the early return.
    if (free.empty()) return nullptr;
    Platform* closest = std::ranges::min(free, {}, [&incomingItem](const Platform* platform) {
        return glm::distance(platform->Position(), incomingItem.Position());
    });
    incomingItem.SetPosition(closest->Position());
    closest->Carry(incomingItem);
    // The list does not check for repeats, so an item that is put down again must have been
    // removed first, or it would count twice.
    AddTreeObject(incomingItem);
    return closest;
}

void BoughsteadGraph::RemoveObject(TreeObject& object, Platform& platform) {
    // An object that is not in the list changes nothing, not even the platform it is passed with.
    if (std::erase(m_addedObjects, &object) == 0) return;
    platform.treeObject = nullptr;
    object.Reset();
}

const Refs<TreeObject>& BoughsteadGraph::PlacedObjects() {
    std::erase(m_addedObjects, nullptr);
    return m_addedObjects;
}

// A second call for the same platform does nothing. If another platform already has the name, the
// index keeps the earlier one.
void BoughsteadGraph::DataAddVertex(Platform& platform) {
    if (Contains(platform)) return;
    AddVertex(platform);
    m_verticesByName.try_emplace(platform.Name(), platform);
}

void BoughsteadGraph::DataAddEdges(Platform& platform, const PlatformData& data) {
    for (const AdjacentPlatformData& adjacent : data.edgeData) {
        for (const std::string& snapName : adjacent.connections) {
            // Cuts a snap point's name at its second underscore: "H_3_1" becomes "H_3". A text
            // without a second one is looked up whole.
            Platform* found = FindVertexByName(snapName.substr(0, snapName.find('_', snapName.find('_') + 1)));
            // A neighbour that is not there yet is passed over. Edges run both ways, so the pair
            // is joined when the later platform's record names the earlier one.
            if (found && found != &platform) AddEdge(*found, platform);
        }
    }
}

void BoughsteadGraph::FinalizeByMakingConnections() {
    MakeSnapPositionConnections();
    UpdateOpenEdgesList();
}

void BoughsteadGraph::MakeSnapPositionConnections() {
    struct End {
        Vec3 position;
        std::size_t vertex;
        std::size_t snap;
    };
    std::vector<End> ends;
    for (std::size_t vertex = 0; vertex < m_vertices.size(); ++vertex) {
        const Refs<SnapPos>& snaps = m_vertices[vertex]->Snaps();
        for (std::size_t snap = 0; snap < snaps.size(); ++snap) ends.push_back({snaps[snap]->Position(), vertex, snap});
    }

    // From left to right, so that an end is compared only with those in its own column.
    std::ranges::sort(ends, {}, [](const End& end) { return end.position.x; });
    std::vector<std::array<std::size_t, 4>> touching;
    for (auto a = ends.begin(); a != ends.end(); ++a) {
        for (auto b = a + 1; b != ends.end() && b->position.x - a->position.x < TOUCHING_DISTANCE; ++b) {
            if (a->vertex == b->vertex || glm::distance(a->position, b->position) >= TOUCHING_DISTANCE) continue;
            // The lower vertex goes first, so that the sort below compares the pair of vertices
            // before the snap points.
            const auto [first, second] = std::ranges::minmax(*a, *b, {}, &End::vertex);
            touching.push_back({first.vertex, second.vertex, first.snap, second.snap});
        }
    }

    // In the order of the vertices, which is the order of the links in the next file.
    std::ranges::sort(touching);
    for (const auto& [vertexA, vertexB, snapA, snapB] : touching) {
        SnapPos& a = *m_vertices[vertexA]->Snaps()[snapA];
        SnapPos& b = *m_vertices[vertexB]->Snaps()[snapB];
        // Asked at the moment of linking, because links made earlier in this loop may have filled
        // an end.
        if (a.IsOpen() && b.IsOpen()) a.MakeConnection(b);
    }
}

}  // namespace game
