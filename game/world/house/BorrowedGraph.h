/// A graph of snap points that can name the pair at which something dropped comes nearest to it.
#pragma once

#include "game/world/house/Graph.h"
#include "game/world/house/SnapPos.h"
#include "platform/base/Log.h"

namespace game {

/// The house does not use it: `BoughsteadGraph` searches its platforms' ends itself.
template <std::derived_from<SnapPos> K>
class BorrowedGraph : public Graph<K> {
public:
    using Graph<K>::Graph;

    void InitializeGraph(K& v) { this->AddVertex(v); }

    /// Unlike the base's, it stores an edge again each time that it is asked to.
    void AddEdge(K& a, K& b) { this->AppendEdge(a, b); }

    /// Of the points that have an edge, the root aside, and of `incoming`, the nearest two; empty if there are none.
    std::pair<Ref<K>, Ref<K>> FindClosest(const Refs<K>& incoming) const {
        std::pair<Ref<K>, Ref<K>> closest;
        float best = INFINITY;
        for (const K* vertex : this->m_vertices) {
            for (K* own : this->FindConnectedVertices(*vertex)) {
                if (own == this->m_root) continue;
                for (K* other : incoming) {
                    const float distance = glm::distance(own->Position(), other->Position());
                    if (distance >= best) continue;
                    best = distance;
                    closest = {own, other};
                    Log::Info("{} inc: {}, tg: {}", distance, other->Name(), own->Name());
                }
            }
        }
        return closest;
    }

    void PrintGraph() const {
        for (const K* vertex : this->m_vertices) {
            Log::Info("======={}=======", this->VertexDegree(*vertex));
            for (const K* neighbour : this->FindConnectedVertices(*vertex)) {
                const Vec3 first = this->FindConnectedVertices(*neighbour).front()->Position();
                Log::Info("\t({}, {}, {})", first.x, first.y, first.z);
            }
        }
    }
};

}  // namespace game
