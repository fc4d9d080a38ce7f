/// What the club's screens and popups stand in. Each exists as a landscape and a portrait twin, from one builder.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "sdk/club/kit/Widgets.h"

namespace ombrelo::club {

/// Fills the root object of a scene or a popup.
using TwinBuilder = std::function<void(engine::Object& root, bool portrait)>;

/// The scene `name` and its twin with "_Portrait", each with one root object.
void RegisterScenePair(const std::string& name, const std::string& rootName, const TwinBuilder& build);

/// The template "Popups/" + `name` and its twin with "Portrait".
void RegisterPopupPair(const std::string& name, const TwinBuilder& build);

/// An overlay of at least 1280x720, or 720x1280.
engine::Canvas& AddClubCanvas(engine::Object& root, bool portrait, int order = 0);

/// For what has no twin.
engine::Canvas& AddTurningCanvas(engine::Object& root, int order = 0);

/// All of the parent that no cut-out reaches into.
engine::RectTransform& AddSafeArea(UiNode parent);

/// A card of that width in the middle of its parent, with a shadow. It is a column that grows with its children.
engine::RectTransform& AddCard(UiNode parent, std::string name, float width);

/// In the top right corner of a card.
engine::Button& AddCloseButton(UiNode card);

/// A card over a dimmed screen.
struct Dialog {
    static constexpr float WIDTH = 660;  // fits either way up

    engine::Canvas& canvas;
    engine::CanvasGroup& group;
    engine::RectTransform& holder;  // what slides in
    engine::RectTransform& card;
    engine::Button& close;
};

Dialog AddDialog(engine::Object& root, bool portrait, std::string cardName, float width = Dialog::WIDTH);

}  // namespace ombrelo::club
