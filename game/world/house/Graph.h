/// An undirected graph that keeps its vertices, and each one's neighbours, in the order in which they came.
#pragma once

#include <stdexcept>
#include <unordered_map>

#include "game/shell/Engine.h"

namespace game {

/// It owns no vertex: one that is to be destroyed is removed first.
template <class V>
class Graph {
public:
    explicit Graph(V& root) { Initialize(root); }
    virtual ~Graph() = default;

    void Initialize(V& root) {
        m_root = root;
        ReInitialize();
    }

    /// Puts the root back into a graph that has been emptied.
    void ReInitialize() { AddVertex(*m_root); }

    /// `v` must not be in the graph yet.
    const Refs<V>& AddVertex(V& v) {
        m_vertices.emplace_back(v);
        return m_adjacencyList[&v];
    }

    /// `startV` must be in the graph; `endV` joins it if need be. An edge is never doubled.
    void AddEdge(V& startV, V& endV) {
        if (Contains(startV) && std::ranges::count(FindConnectedVertices(startV), Ref(endV)) > 0) return;
        AppendEdge(startV, endV);
    }

    void RemoveEdge(V& a, V& b) {
        std::erase(m_adjacencyList.at(&a), &b);
        std::erase(m_adjacencyList.at(&b), &a);
    }

    virtual void RemoveVertex(V& v) {
        if (!Contains(v)) return;
        for (V* neighbour : Refs<V>(FindConnectedVertices(v))) RemoveEdge(v, *neighbour);
        std::erase(m_vertices, &v);
        m_adjacencyList.erase(&v);
    }

    bool Contains(const V& v) const { return m_adjacencyList.contains(&v); }
    int GetVertexCount() const { return int(m_vertices.size()); }
    int VertexDegree(const V& v) const { return int(FindConnectedVertices(v).size()); }

    /// The live list.
    const Refs<V>& FindConnectedVertices(const V& v) const { return m_adjacencyList.at(&v); }

protected:
    void AppendEdge(V& startV, V& endV) {
        if (!Contains(startV)) throw std::invalid_argument("An edge must start at a vertex of the graph");
        if (!Contains(endV)) AddVertex(endV);
        m_adjacencyList[&startV].emplace_back(endV);
        m_adjacencyList[&endV].emplace_back(startV);
    }

    Refs<V> m_vertices;
    std::unordered_map<const V*, Refs<V>> m_adjacencyList;  // the keys are only ever compared
    Ref<V> m_root;
};

}  // namespace game
