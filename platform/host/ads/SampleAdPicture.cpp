/*
 * Draws an animated scene of sun, clouds, hills and an owl that waves, and flaps its wing when
 * cheered. AddTo builds the whole tree and is the way to make one: it fills the references that
 * OnFrame moves. Motion is computed from the time elapsed, so frames of uneven length do not
 * distort it. Cheer only sets a timer, which OnFrame reads to choose the wing's motion.
 */
#include "platform/host/ads/SampleAdPicture.h"

#include <cmath>

#include "platform/base/Time.h"

namespace engine {

namespace {

constexpr Color SKY_TOP = Rgb(0x79cdf2);
constexpr Color SKY_BOTTOM = Rgb(0xfff3cf);
constexpr float CHEER_SECONDS = 1.2f;
constexpr float RAY_SPEED = 10;  // degrees a second

/// A motion to and fro.
struct Swing {
    float reach;
    float speed;  // radians a second

    // Swings between -reach and +reach, starting from the middle. A full cycle takes 2π / speed:
    // about 3 seconds for OWL_LIFT, about 0.35 for FLAP.
    float At(float time) const { return reach * std::sin(time * speed); }
};

constexpr Swing OWL_LIFT{12, 2.1f};
constexpr Swing OWL_TILT{4, 1.4f};
constexpr Swing CLOUD_DRIFT{36, 0.35f};
constexpr Swing WAVE{14, 4};
constexpr Swing FLAP{34, 18};
constexpr float WING_RAISED = -62;

/// A point to draw around, in the picture's own scale.
RectTransform& AddSpot(UiNode stage, std::string name, Vec2 place, float scale) {
    // The scale sits on the spot, so positions of the parts below it can be written for scale 1.
    RectTransform& spot = AddRect(stage, std::move(name), {Anchors{place}});
    spot.GetObject().SetLocalScale(Vec3(scale));
    return spot;
}

Object& AddPart(UiNode parent, const std::string& sprite, Vec2 position, std::optional<Vec2> pivot = {}) {
    const RectDef rect{.position = position, .pivot = pivot};
    // The parts are decoration and must not catch presses meant for what holds the picture.
    return AddImage(parent, "Part", rect, {.sprite = sprite, .raycastTarget = false}).GetObject();
}

}  // namespace

SampleAdPicture& SampleAdPicture::AddTo(UiNode parent, float scale, float owlX) {
    Object& frame = AddImage(parent, "Picture", Stretch(), {"ui/shapes/rounded"}).GetObject();
    frame.Add<Mask>(MaskShape::Graphic, false);
    AddImage(frame, "Sky", Stretch(), {.raycastTarget = false}).cornerColors = {SKY_BOTTOM, SKY_TOP, SKY_TOP,
                                                                                SKY_BOTTOM};
    SampleAdPicture& picture = frame.Add<SampleAdPicture>();
    picture.AddLandscape(frame, scale);
    picture.AddOwl(frame, scale, owlX);
    return picture;
}

void SampleAdPicture::Cheer() {
    // Restarts the time instead of adding to it, so quick repeated cheers end 1.2 seconds after
    // the last.
    m_cheerLeft = CHEER_SECONDS;
}

void SampleAdPicture::AddLandscape(UiNode stage, float scale) {
    const RectTransform& sun = AddSpot(stage, "Sunshine", {0.925f, 0.875f}, scale * 0.6f);
    // Kept apart from the sun's disc because the rays alone turn.
    m_rays = AddPart(sun, "scenery/sky/sun_rays", {});
    AddPart(sun, "scenery/sky/sun", {});

    // OnFrame overwrites the position of "Drift", so the spot around it holds the place in the
    // sky. The spot's scale applies to the motion too: at scale 1 the reach of 36 becomes 28.8.
    m_clouds = AddRect(AddSpot(stage, "Weather", {0.5f, 0.6f}, scale * 0.8f), "Drift", {});
    AddPart(*m_clouds, "scenery/sky/cloud_0", {-420, -10});
    AddPart(*m_clouds, "scenery/sky/cloud_2", {110, 170});
    AddPart(*m_clouds, "scenery/sky/cloud_3", {400, -30});

    const RectTransform& land = AddSpot(stage, "Land", {0.5f, 0}, scale);
    AddPart(land, "scenery/hills/middle", {-200, 110});
    AddPart(land, "scenery/hills/near", {120, 82});
    AddPart(land, "scenery/meadow/flowers_0", {-340, 36});
    AddPart(land, "scenery/meadow/flowers_1", {-20, 34});
    AddPart(land, "scenery/meadow/mushrooms", {350, 28});
}

void SampleAdPicture::AddOwl(UiNode stage, float scale, float x) {
    // Again a rect inside a spot: OnFrame moves and tilts "Owl" with all its parts, while "Flight"
    // keeps the place.
    m_owl = AddRect(AddSpot(stage, "Flight", {x, 0.14f}, scale * 0.95f), "Owl", {}).GetObject();
    AddPart(*m_owl, "logo/ombrelo/umbrella", {104, 62}, Vec2(0.5f, 0.11f)).SetLocalRotation({0, 0, 16});
    AddPart(*m_owl, "logo/ombrelo/body", {0, 101});
    AddPart(*m_owl, "logo/ombrelo/eyes", {0, 132});
    // The pivot near the wing's top makes it turn at the shoulder. This wing is kept for OnFrame;
    // the other stays at its fixed angle.
    m_wing = AddPart(*m_owl, "logo/ombrelo/wing_left", {-68, 104}, Vec2(0.59f, 0.89f));
    AddPart(*m_owl, "logo/ombrelo/wing_right", {68, 104}, Vec2(0.39f, 0.89f)).SetLocalRotation({0, 0, 30});
}

void SampleAdPicture::OnFrame() {
    m_time += Time::UnscaledDelta();
    // Runs on below zero, which does no harm as only its sign is tested.
    m_cheerLeft -= Time::UnscaledDelta();
    m_rays->SetLocalRotation({0, 0, m_time * RAY_SPEED});
    m_clouds->SetAnchoredPosition({CLOUD_DRIFT.At(m_time), 0});
    RectTransform::Of(*m_owl).SetAnchoredPosition({0, OWL_LIFT.At(m_time)});
    m_owl->SetLocalRotation({0, 0, OWL_TILT.At(m_time)});
    // Both motions go around the raised angle of -62 degrees: waving covers -76 to -48, flapping
    // -96 to -28.
    m_wing->SetLocalRotation({0, 0, WING_RAISED + (m_cheerLeft > 0 ? FLAP : WAVE).At(m_time)});
}

}  // namespace engine
