/*
 * Adds pictures and a burst of stars to UI nodes. The burst hangs on an animator's event, so the
 * animation decides when it plays.
 */
#include "content/economy/Ornaments.h"

#include "platform/render/ParticleSystem.h"

namespace content {

Image& AddPicture(UiNode parent, std::string name, const RectDef& rect, SpriteId sprite, Color color) {
    return AddImage(parent, std::move(name), rect,
                    {.sprite = std::move(sprite), .color = color, .preserveAspect = true, .raycastTarget = false});
}

void AddSparkles(Animator& animator, UiNode place) {
    const ParticleDef burst{.sprites = {"particles/sparkle", "particles/star"},
                            .colors = {palette::GOLD, palette::CORAL, palette::MINT, WHITE},
                            .count = 16,
                            .speed = {1.2f, 3},
                            .lifetime = {0.6f, 1},
                            .scale = {0.45f, 0.85f},
                            .gravity = 1.2f};
    Object& sparkles = place.object.AddChild("Sparkles");
    // The speeds and scales above are in world units, while a canvas counts in pixels. Without
    // this factor the stars would be specks that hardly leave their place.
    sparkles.SetLocalScale(Vec3(PIXELS_PER_UNIT));
    animator.On("Sparkle", sparkles.Add<ParticleSystem>(burst, UI_LAYER, 1), &ParticleSystem::Play);
}

}  // namespace content
