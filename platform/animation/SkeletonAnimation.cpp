/*
 * Advances a list of animation tracks each frame and turns them into bone matrices and sprites on
 * demand. Changes to a track go through `ChangeTrack`, which marks the pose stale; drawing and
 * bone lookups then rebuild it once and share the result. The skin is separate from the pose: it
 * only decides which sprite stands for a picture, and that table is fetched at the next draw.
 */
#include "platform/animation/SkeletonAnimation.h"

#include <utility>

#include "platform/animation/data/Reading.h"
#include "platform/base/Time.h"

namespace engine {

namespace {

// Leaves a whole order free between the halves: with the back at 5 and the front at 7, another
// renderer fits at 6.
constexpr int FRONT_ORDER_OFFSET = 2;

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::string_view path, SortingLayer layer, int order)
    : SkeletonAnimation(SkeletonData::Load(path)) {
    sortingLayer = layer;
    sortingOrder = order;
}

void SkeletonAnimation::Play(const Animation& animation, const PlayOptions& options) {
    CheckOwn(animation);
    ChangeTrack(options.track).Play(animation, options);
}

void SkeletonAnimation::Queue(const Animation& animation, const PlayOptions& options) {
    CheckOwn(animation);
    ChangeTrack(options.track).Queue(animation, options);
}

void SkeletonAnimation::Clear(std::size_t track) {
    ChangeTrack(track) = {};
}

const Animation* SkeletonAnimation::Current(std::size_t track) const {
    return track < m_tracks.size() ? m_tracks[track].Current() : nullptr;
}

std::string SkeletonAnimation::CurrentName(std::size_t track) const {
    return Current(track) ? Current(track)->name : "";
}

float SkeletonAnimation::CurrentTime(std::size_t track) const {
    return Current(track) ? m_tracks[track].CurrentTime() : 0;
}

void SkeletonAnimation::SetSkin(Skin skin) {
    m_skin = std::move(skin);
    m_sprites = nullptr;
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    SetSkin(m_data.Skins()[reading::IndexOf(m_data.Skins(), name, "skin")]);
}

Mat4 SkeletonAnimation::BoneToWorld(std::string_view bone) {
    UpdatePose();
    return GetObject().LocalToWorld() * m_bones[reading::IndexOf(m_data.GetRig().bones, bone, "bone")];
}

void SkeletonAnimation::Draw(Painter& painter) {
    const Rig& rig = m_data.GetRig();
    DrawSlots(painter, 0, m_isSplit ? rig.front : rig.slots.size());
}

void SkeletonAnimation::DrawFront(Painter& painter) {
    const Rig& rig = m_data.GetRig();
    DrawSlots(painter, rig.front, rig.slots.size());
}

std::optional<int> SkeletonAnimation::FrontOrder() const {
    if (!m_isSplit) return std::nullopt;
    return sortingOrder + FRONT_ORDER_OFFSET;
}

void SkeletonAnimation::OnAnimate() {
    // A negative scale counts as 0, so animations stop rather than run backwards.
    const float seconds = Time::Delta() * std::max(timeScale, 0.0f);
    // By index: a listener may add tracks.
    for (std::size_t track = 0; track < m_tracks.size(); ++track) {
        for (const Animation* completed : ChangeTrack(track).Advance(seconds)) OnComplete.Raise(track, *completed);
    }
}

const Animation& SkeletonAnimation::Named(std::string_view name) const {
    return m_data.Animations()[reading::IndexOf(m_data.Animations(), name, "animation")];
}

// Adding a track may move the others in memory, so the reference holds only until the next call
// that grows the list.
AnimationTrack& SkeletonAnimation::ChangeTrack(std::size_t track) {
    if (track >= m_tracks.size()) m_tracks.resize(track + 1);
    m_poseIsStale = true;
    return m_tracks[track];
}

// Compares addresses, not just names, so an animation of the same name from other data is refused
// too.
void SkeletonAnimation::CheckOwn(const Animation& animation) const {
    if (m_data.FindAnimation(animation.name) != &animation)
        throw std::invalid_argument("The animation \"" + animation.name + "\" is another skeleton's");
}

// Each rebuild starts from the rig's setup, so nothing of the last pose lingers. Tracks apply in
// index order, and the bones are placed last because they need the finished pose. The object's own
// transform is left out, so moving the object does not make the pose stale.
void SkeletonAnimation::UpdatePose() {
    if (!std::exchange(m_poseIsStale, false)) return;
    m_pose.SetUp(m_data.GetRig());
    for (const AnimationTrack& track : m_tracks) track.Apply(m_pose);
    m_pose.PlaceBones(m_data.GetRig(), m_bones);
}

void SkeletonAnimation::DrawSlots(Painter& painter, std::size_t first, std::size_t end) {
    UpdatePose();
    if (!m_sprites) m_sprites = &m_data.SpritesOf(m_skin);
    for (std::size_t i = first; i < end; ++i) {
        // The pose picks a picture by index and the skin's table gives its sprite, which is null
        // where the skin shows nothing.
        const auto [shown, alpha] = m_pose.slots[i];
        const Sprite* sprite = (*m_sprites)[shown];
        if (!sprite || alpha == 0) continue;
        const Rig::Slot& slot = m_data.GetRig().slots[i];
        painter.DrawSprite(*sprite, GetObject().LocalToWorld() * m_bones[slot.bone] * slot.onBone,
                           {.tint = WithAlpha(color, color.a * alpha), .fill = WithAlpha(fillColor, fillPhase)});
    }
}

}  // namespace engine
