/// One end of a platform, where it joins others.
#pragma once

#include "game/shell/Engine.h"

namespace game {

enum class SnapDirection { EAST, NORTH, WEST, SOUTH };

/// Its name is its platform's and a letter for its direction: "H_2_R". Links are kept on both sides.
class SnapPos : public Component {
public:
    static constexpr std::size_t MAX_NO_CONNECTIONS = 3;

    /// The last letter of its name overrides this: R, T, L or B.
    SnapDirection originalSnapDirection = SnapDirection::EAST;

    /// In the order in which they were linked.
    const Refs<SnapPos>& Connections() const { return m_connectedSnapPos; }

    Vec3 Position() const { return GetObject().Position(); }
    Vec3 LocalPosition() const { return GetObject().LocalPosition(); }
    SnapDirection SnapDir() const { return originalSnapDirection; }
    bool IsOpen() const { return m_connectedSnapPos.size() <= MAX_NO_CONNECTIONS; }

    void MakeConnection(SnapPos& other);

    /// Whether it or a point linked to it has that direction.
    bool Occupied(SnapDirection dir) const;
    bool AcceptsConnection(const SnapPos& incoming) const { return IsOpen() && !Occupied(incoming.SnapDir()); }

    /// These two change this side only.
    void RemoveConnections(const Refs<SnapPos>& removable);
    void Clear() { m_connectedSnapPos.clear(); }

private:
    void OnCreate() override;

    Refs<SnapPos> m_connectedSnapPos;
};

}  // namespace game
