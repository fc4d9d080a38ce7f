/*
 * Builds round buttons and gives them their answer to a press. Squash shrinks its object on
 * pointer down, watches the pointer each frame until it is released or dragged, then springs back;
 * being disabled in between restores the size at once. The press sound comes from one shared
 * speaker.
 */
#include "content/kit/Buttons.h"

#include "game/shell/Sound.h"
#include "platform/animation/Tweens.h"

namespace content {

namespace {

// In the order of Hue, whose value is the index; a hue without a name makes at() throw.
constexpr std::array HUE_NAMES{"coral", "gold", "mint", "plum", "blue", "cream"};
constexpr float ICON_SHARE = 72.0f / 110;

constexpr Vec3 SQUASHED{0.96f, 0.86f, 1};
constexpr float SQUASH_SECONDS = 0.06f;
constexpr float SPRING_SECONDS = 0.25f;

/// One for all buttons, kept across scenes, so that a click is heard out even if it takes its button away.
AudioSource& Speaker() {
    static Ref<AudioSource> speaker;
    if (!speaker) {
        speaker = AddSource(Object::Create("ButtonSounds"));
        speaker->GetObject().KeepAcrossScenes();
    }
    return *speaker;
}

}  // namespace

std::string HueName(Hue hue) {
    return HUE_NAMES.at(std::size_t(hue));
}

Button& RoundButton(UiNode parent, std::string name, const RoundButtonDef& def) {
    Button& button = AddButton(parent, std::move(name), {def.anchors, def.position, Vec2(def.size)},
                               {"ui/hud/button_" + HueName(def.hue)});
    AddImage(button, "Icon", {.size = Vec2(def.size * ICON_SHARE)}, {.sprite = def.icon, .raycastTarget = false});
    button.GetObject().Add<Squash>();
    return button;
}

void Squash::OnPointerDown(const Pointer& pointer) {
    m_pointer = pointer;
    if (!m_sound.empty()) Speaker().PlayOneShot(AudioClip::Load(m_sound));
    Tweens::Cancel(m_tween);
    // Scaled from the rest size, not the present one, so quick presses do not add up.
    m_tween = Tweens::Scale(GetObject(), m_restScale * SQUASHED, SQUASH_SECONDS, {.ease = Ease::QuadOut});
}

void Squash::OnDisable() {
    // Without a press or a tween the scale is left alone, as something else may have set it.
    if (!m_pointer && !Tweens::IsRunning(m_tween)) return;
    m_pointer = nullptr;
    Tweens::Cancel(m_tween);
    GetObject().SetLocalScale(m_restScale);
}

void Squash::OnFrame() {
    // The squash is seen to its end, however short the tap.
    if (!m_pointer || (m_pointer->isDown && !m_pointer->isDragging) || Tweens::IsRunning(m_tween)) return;
    m_pointer = nullptr;
    m_tween = Tweens::Scale(GetObject(), m_restScale, SPRING_SECONDS, {.ease = Ease::BackOut});
}

}  // namespace content
