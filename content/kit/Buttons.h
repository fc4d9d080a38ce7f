/// The game's buttons. All answer a press with a squash and a sound.
#pragma once

#include "content/kit/Palette.h"
#include "platform/ui/Elements.h"

namespace content {

enum class Hue { Coral, Gold, Mint, Plum, Blue, Cream };

/// "coral", as the sprites of that hue end.
std::string HueName(Hue hue);

struct RoundButtonDef {
    Anchors anchors;
    Vec2 position;
    SpriteId icon;
    Hue hue = Hue::Mint;
    float size = 110;  // with its shadow
};

Button& RoundButton(UiNode parent, std::string name, const RoundButtonDef& def);

/// Gives the button a `Handler`, and has its click call that.
template <class Handler>
Handler& BindClick(Button& button, void (Handler::*method)()) {
    auto& handler = button.GetObject().Add<Handler>();
    button.OnClick.Subscribe(&handler, method);
    return handler;
}

/// Squashes its object under a finger and lets it spring back, whatever else handles the press.
class Squash : public Component, public PressHandler {
public:
    /// An empty `sound` leaves the sound to the button itself.
    explicit Squash(std::string sound = "Sounds/UI/Button") : m_sound(std::move(sound)) {}

    void OnPointerDown(const Pointer& pointer) override;

private:
    void OnCreate() override { m_restScale = GetObject().LocalScale(); }
    void OnDisable() override;
    void OnFrame() override;

    std::string m_sound;
    Pointer m_pointer;
    Vec3 m_restScale;
    int m_tween = 0;
};

}  // namespace content
