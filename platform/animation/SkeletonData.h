/// A skeleton's file, shared by all who play it.
#pragma once

#include <map>

#include "platform/animation/data/Rig.h"
#include "platform/render/Sprite.h"

namespace engine {

/// What is loaded stays for good, so pointers to its animations and skins may be kept.
class SkeletonData {
public:
    /// By its path below `skeletons/`: "animal", "furniture/Sofa". Throws if there is none.
    static const SkeletonData& Load(std::string_view path);

    /// From the contents of a baked file.
    explicit SkeletonData(const Json& json);

    /// In the order of the data.
    const std::vector<Animation>& Animations() const { return m_rig.animations; }
    const std::vector<Skin>& Skins() const { return m_rig.skins; }

    /// Null if there is none of that name.
    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;

    const Rig& GetRig() const { return m_rig; }

    /// Holds every skin in every animation.
    const Rect& Bounds() const { return m_bounds; }

    /// For each of the rig's pictures, what that skin over the default one shows; null for nothing.
    const std::vector<const Sprite*>& SpritesOf(const Skin& skin) const;

private:
    Rig m_rig;
    Rect m_bounds;
    mutable std::map<std::vector<std::string>, std::vector<const Sprite*>> m_spritesBySheets;
};

}  // namespace engine
