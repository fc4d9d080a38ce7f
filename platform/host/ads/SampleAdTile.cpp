/*
 * Puts a small panel with a picture into a corner of the screen's safe area, and grows or shrinks
 * it there. Show builds the objects once; from then on OnFrame moves a presence between 0 and 1,
 * and Place turns that into a scale and works out the position again. A tile that was told to
 * leave with an animation destroys itself once its presence is back at 0.
 */
#include "platform/host/ads/SampleAdTile.h"

#include "platform/base/Screen.h"
#include "platform/base/Time.h"
#include "platform/host/ads/SampleAdPicture.h"
#include "platform/scene/Scenes.h"

namespace engine {

namespace {

constexpr int ORDER = -1;  // over the game, and under every other overlay
constexpr float MARGIN = 12;
constexpr float FRAME = 15;
constexpr float CAPTION_HEIGHT = 20;
constexpr float PICTURE_HEIGHT = 470;
constexpr float GROW_SECONDS = 0.3f;

}  // namespace

SampleAdTile& SampleAdTile::Show(const SampleAdTileDef& def) {
    Object& root = Scenes::System().Add("SampleAdTile");
    AddCanvas(root, {.order = ORDER});
    Button& button = AddButton(root, def.name, {.size = def.size, .pivot = def.corner},
                               {.sprite = "ui/panels/panel", .borderScale = 0.5f});
    const RectTransform& window = AddRect(button, "Window", Stretch({FRAME, FRAME, FRAME, FRAME + CAPTION_HEIGHT}));
    // The picture scales with the room that the frame and the caption leave: a window 235 high
    // gives 235 / 470 = 0.5.
    SampleAdPicture& picture = SampleAdPicture::AddTo(window, window.Height() / PICTURE_HEIGHT, 0.45f);
    AddLabel(button, "Caption", {anchor::BOTTOM_EDGE, {0, FRAME - 1}, {-2 * FRAME, CAPTION_HEIGHT}},
             def.network + " sample ad", {.size = 12.5f, .minSize = 10});
    button.OnClick.Subscribe(&picture, &SampleAdPicture::Cheer);
    button.OnClick.Subscribe(&picture, def.onClick);

    SampleAdTile& tile = root.Add<SampleAdTile>();
    tile.m_def = def;
    tile.m_tile = RectTransform::Of(button.GetObject());
    tile.m_presence = def.animated ? 0 : 1;
    // Placed before the first OnFrame, so that an animated tile starts at scale 0 and does not
    // flash at full size.
    tile.Place();
    return tile;
}

void SampleAdTile::Hide(bool animated) {
    m_leaving = true;
    if (animated) return;
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void SampleAdTile::OnFrame() {
    const float step = Time::UnscaledDelta() / GROW_SECONDS;
    m_presence = std::clamp(m_presence + (m_leaving ? -step : step), 0.0f, 1.0f);
    Place();
    if (m_leaving && m_presence == 0) Hide(false);
}

void SampleAdTile::Place() const {
    const Rect safe = Screen::SafeArea();
    const Vec2 anchor = glm::mix(safe.min, safe.max, m_def.corner) / Screen::Size();
    m_tile->SetAnchors(anchor, anchor);
    // The margin pushes inwards from either side: along an axis, corner 0 gives +12, corner 1
    // gives -12 and the middle, 0.5, gives nothing.
    m_tile->SetAnchoredPosition(m_def.offset + (Vec2(1) - 2.0f * m_def.corner) * MARGIN);
    m_tile->GetObject().SetLocalScale(Vec3(glm::smoothstep(0.0f, 1.0f, m_presence)));
}

}  // namespace engine
