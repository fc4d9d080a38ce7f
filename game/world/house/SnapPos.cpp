/*
 * Keeps the links between platform ends. A link is made on both sides at once but removed from one
 * side only, so parting two ends takes a removal on each.
 */
#include "game/world/house/SnapPos.h"

#include "game/shell/Config.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void SnapPos::OnCreate() {
    constexpr std::string_view LETTERS = "RTLB";  // in the order of the directions
    // "H_2_R" ends in R, index 0 of the letters, hence EAST; with any other last letter the preset
    // direction stays.
    const std::size_t letter = Name().empty() ? LETTERS.npos : LETTERS.find(Name().back());
    if (letter != LETTERS.npos) originalSnapDirection = SnapDirection(letter);
    if (auto* marker = GetObject().Get<SpriteRenderer>()) marker->SetEnabled(Config::DEBUG);
}

void SnapPos::MakeConnection(SnapPos& other) {
    // Looks at this side only, so it relies on both lists agreeing.
    if (std::ranges::count(m_connectedSnapPos, Ref(other)) > 0) return;
    m_connectedSnapPos.emplace_back(other);
    other.m_connectedSnapPos.emplace_back(this);
}

bool SnapPos::Occupied(SnapDirection dir) const {
    return dir == SnapDir() ||
           std::ranges::any_of(m_connectedSnapPos, [dir](const SnapPos* linked) { return linked->SnapDir() == dir; });
}

void SnapPos::RemoveConnections(const Refs<SnapPos>& removable) {
    for (const SnapPos* point : removable) std::erase(m_connectedSnapPos, point);
}

}  // namespace game
