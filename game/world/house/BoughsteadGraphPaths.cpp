/*
 * Finds the shortest way between two platforms with an A* search over the graph's edges. The costs
 * and the `parent` links are kept in the platforms themselves, so searches must not overlap. The
 * outcome is left in `m_currentPath` and handed out as a copy.
 */
#include <unordered_set>

#include "game/world/house/BoughsteadGraph.h"
#include "platform/base/Random.h"

namespace game {

namespace {

// Serves as the cost of a step and as the estimate of what remains. A straight line is never
// longer than a way round, so a platform that has been closed need not be opened again.
float GetDistance(const Platform& a, const Platform& b) {
    return glm::distance(a.Position(), b.Position());
}

// Costs of 10 and 10.000005 differ by less than the tolerance of about 0.00001, so the dearer one
// can still win if it is nearer to the target.
bool IsMorePromising(const Platform* a, const Platform* b) {
    constexpr float SAME_COST = 1e-6f;  // of the larger one
    const float tolerance = SAME_COST * std::max(std::abs(a->fCost()), std::abs(b->fCost()));
    return a->fCost() < b->fCost() || (a->fCost() - b->fCost() <= tolerance && a->hCost < b->hCost);
}

}  // namespace

PlatformPath BoughsteadGraph::GetPathToRandomObject(Platform& startingPlatform) {
    // `PlacedObjects` also drops destroyed objects from the list, so it must run before the pick.
    RunSearch(startingPlatform, PlacedObjects().empty() ? nullptr : Random::Pick(m_addedObjects)->platform.Get());
    return m_currentPath;
}

PlatformPath BoughsteadGraph::GetPathToObject(const TreeObject& targetObject, Platform& startingPlatform) {
    RunSearch(startingPlatform, targetObject.platform);
    return m_currentPath;
}

void BoughsteadGraph::RunSearch(Platform& startNode, Platform* targetNode) {
    // Cleared before the checks, so a search that fails leaves an empty path and not the last one.
    m_currentPath.clear();

    // Either end may be in the child's hand.
    if (!targetNode || !Contains(startNode) || !Contains(*targetNode) || PlacedObjects().empty()) return;

    // From zero: costs that grew from search to search would in the end drown the steps between them.
    startNode.gCost = 0;
    // The start's old `hCost` and `parent` do no harm: it is alone in the first round, and
    // retracing stops before its parent.
    std::vector<Platform*> open{&startNode};
    std::unordered_set<const Platform*> reached{&startNode};
    std::unordered_set<const Platform*> closed;
    while (!open.empty()) {
        Platform& current = *std::ranges::min(open, IsMorePromising);
        if (&current == targetNode) return RetracePath(startNode, current);
        std::erase(open, &current);
        closed.insert(&current);

        for (Platform* neighbour : FindConnectedVertices(current)) {
            if (closed.contains(neighbour)) continue;
            const float cost = current.gCost + GetDistance(current, *neighbour);
            const bool isNew = reached.insert(neighbour).second;
            // The `gCost` of a platform not yet reached belongs to an earlier search, so it is
            // compared only once this search has set it.
            if (!isNew && cost >= neighbour->gCost) continue;
            neighbour->gCost = cost;
            neighbour->hCost = GetDistance(*neighbour, *targetNode);
            neighbour->parent = current;
            if (isNew) open.push_back(neighbour);
        }
    }
}

// The start is left out and the target included: from A by B to C gives B, C. A search from the
// target itself gives an empty path.
void BoughsteadGraph::RetracePath(const Platform& startNode, Platform& endNode) {
    for (Platform* step = &endNode; step != &startNode; step = step->parent) m_currentPath.emplace_back(step);
    std::ranges::reverse(m_currentPath);
}

}  // namespace game
