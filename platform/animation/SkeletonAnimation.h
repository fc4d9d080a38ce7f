/// A figure of bones and sprites that plays animations.
///
///     auto& fox = object.Add<SkeletonAnimation>("animal");
///     fox.SetSkin("fox");
///     fox.Play("move_landing");
///     fox.Queue("move_idle3", {.loop = true});
#pragma once

#include "platform/animation/AnimationTrack.h"
#include "platform/animation/SkeletonData.h"
#include "platform/base/Event.h"
#include "platform/render/Fadable.h"
#include "platform/render/Renderer.h"

namespace engine {

/// Its time runs in view or not, but a pose is worked out only to draw it or to find a bone. All of it may be used
/// before it wakes. A name that the skeleton does not have throws.
class SkeletonAnimation : public Renderer, public Fadable {
public:
    float timeScale = 1;
    Color color = WHITE;
    Color fillColor = BLACK;
    float fillPhase = 0;  // how much of the sprites' colour gives way to `fillColor`, from 0 to 1

    /// With the track, when an animation comes to its end or to the end of a loop.
    Event<std::size_t, const Animation&> OnComplete;

    explicit SkeletonAnimation(std::string_view path, SortingLayer layer = DEFAULT_LAYER, int order = 0);
    explicit SkeletonAnimation(const SkeletonData& data) : m_data(data) {}

    const SkeletonData& Data() const { return m_data; }

    /// Replaces what plays and waits on the track.
    void Play(const Animation& animation, const PlayOptions& options = {});
    void Play(std::string_view name, const PlayOptions& options = {}) { Play(Named(name), options); }

    /// Plays when the animation before it ends; if that loops, at the end of the loop.
    void Queue(const Animation& animation, const PlayOptions& options = {});
    void Queue(std::string_view name, const PlayOptions& options = {}) { Queue(Named(name), options); }

    /// Empties the track at once.
    void Clear(std::size_t track);

    /// Null, "" and 0 for an empty track.
    const Animation* Current(std::size_t track = 0) const;
    std::string CurrentName(std::size_t track = 0) const;
    float CurrentTime(std::size_t track = 0) const;

    /// One of the data's, or a mix: `Skin mix{"mix"}; mix.Add(fox); mix.Add(hat);`. The default skin lies below it.
    void SetSkin(Skin skin);
    void SetSkin(std::string_view name);
    const Skin& GetSkin() const { return m_skin; }

    /// From the bone's space to the world, in the present pose.
    Mat4 BoneToWorld(std::string_view bone);

    void Draw(Painter& painter) override;
    void DrawFront(Painter& painter) override;
    std::optional<int> FrontOrder() const override;
    std::optional<Rect> LocalBounds() const override { return m_data.Bounds(); }

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

private:
    friend class RenderSeparator;

    void OnAnimate() override;

    const Animation& Named(std::string_view name) const;
    AnimationTrack& ChangeTrack(std::size_t track);
    void CheckOwn(const Animation& animation) const;
    void UpdatePose();
    void DrawSlots(Painter& painter, std::size_t first, std::size_t end);

    const SkeletonData& m_data;
    std::vector<AnimationTrack> m_tracks;
    Skin m_skin;
    const std::vector<const Sprite*>* m_sprites = nullptr;  // the data's, for the skin; looked up when first drawn
    Pose m_pose;
    std::vector<Mat4> m_bones;
    bool m_poseIsStale = true;
    bool m_isSplit = false;
};

/// While it runs, the skeleton of its object draws its slots from `front` on at its order + 2, so that a renderer
/// of the order between stands inside it.
class RenderSeparator : public Component {
private:
    void OnEnable() override { GetObject().Require<SkeletonAnimation>().m_isSplit = true; }
    void OnDisable() override { GetObject().Require<SkeletonAnimation>().m_isSplit = false; }
};

}  // namespace engine
