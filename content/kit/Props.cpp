/*
 * Puts sprites into the world and moves them about their rest pose, which Sway reads when it
 * starts, so scale and rotation must be set before then.
 */
#include "content/kit/Props.h"

#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace content {

SpriteRenderer& AddProp(Object& parent, SpriteId sprite, const PropDef& def) {
    // The name is what follows the last slash; without one, rfind gives npos, which plus 1 is 0,
    // and the whole path is kept.
    Object& object = parent.AddChild(sprite.Path().substr(sprite.Path().rfind('/') + 1), def.position);
    object.SetLocalScale({def.scale, def.scale, 1});
    auto& renderer = object.Add<SpriteRenderer>(std::move(sprite), def.layer, def.order);
    renderer.flipX = def.mirrored;
    return renderer;
}

void Sway::OnStart() {
    m_phase = Random::Value();
    m_restRotation = GetObject().LocalRotation();
    m_restScale = GetObject().LocalScale();
}

void Sway::OnFrame() {
    Object& object = GetObject();
    const auto swing = float(std::sin(2 * PI * (Time::Now() / m_def.seconds + m_phase)));
    const auto spun = float(std::fmod(Time::Now() * m_def.spin, 360));
    if (m_def.angle != 0 || m_def.spin != 0) {
        object.SetLocalRotation(m_restRotation + Vec3(0, 0, m_def.angle * swing + spun));
    }
    if (m_def.scale != 0) object.SetLocalScale(m_restScale * (1 + m_def.scale * swing));
    if (m_def.offset != Vec2()) {
        // By the difference, since a layout may move the object as well.
        object.SetLocalPosition(object.LocalPosition() + Vec3(m_def.offset * swing - m_appliedOffset, 0));
        // Remembered so that the next frame moves by the change alone.
        m_appliedOffset = m_def.offset * swing;
    }
}

}  // namespace content
