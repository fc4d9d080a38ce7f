/// The pieces of the club's screens. Texts are given by their translation keys, icons by their ids in "club/icons".
/// Each piece tells a row or a column around it how large it wants to be.
#pragma once

#include "platform/ui/Elements.h"
#include "sdk/club/kit/Look.h"

namespace ombrelo::club {

using engine::UiNode;

engine::ImageDef Rounded(engine::Color color, float radius = CARD_RADIUS);

/// Asks the layout for exactly this size; a negative side is left to the element.
void FixSize(UiNode element, engine::Vec2 size);

/// Lets it take what its row has to spare, and give way when there is too little.
void FillWidth(UiNode element);

/// Takes it out of its parent's row or column, to stay where its rectangle says.
void Float(UiNode element);

/// Puts the text of `key` on a label that is already there.
void Bind(engine::Label& label, const std::string& key);

engine::Label& AddText(UiNode parent, std::string name, const std::string& key, const engine::TextStyle& style = BODY,
                       const engine::RectDef& rect = engine::Stretch());

/// An overline above a title.
engine::RectTransform& AddHeadline(UiNode parent, const std::string& upperKey, const std::string& lowerKey,
                                   engine::Align align = engine::Align::Center);

/// Side by side in landscape, one above the other in portrait.
engine::RectTransform& AddPair(UiNode parent, std::string name, bool portrait, float spacing,
                               engine::Insets padding = {});

engine::Image& AddIcon(UiNode parent, const std::string& icon, float size, engine::Color color);

/// An icon on a disc, to head a dialog.
void AddEmblem(UiNode parent, const std::string& icon, engine::Color color, engine::Color disc);

/// Also gives it the club's click.
engine::Button& AddPlainButton(UiNode parent, std::string name, const engine::RectDef& rect,
                               const engine::ImageDef& image);

/// A text that is itself the button, as a link is. It takes a finger that lands a little beside it.
engine::Button& AddTextButton(UiNode parent, std::string name, const std::string& key, const engine::TextStyle& style);

struct PillDef {
    std::string key;
    std::string icon;  // after the text; none if empty
    engine::Color color = MINT;
    engine::Color ink = engine::WHITE;
    float height = BUTTON_HEIGHT;
};

/// As broad as its label "Text" needs, unless its layout makes it broader.
engine::Button& AddPillButton(UiNode parent, std::string name, const PillDef& def);

engine::Button& AddIconButton(UiNode parent, std::string name, const engine::RectDef& rect, const std::string& icon,
                              engine::Color color = SAND, engine::Color ink = INK);

/// The toggle's label wraps, and its row grows with it.
engine::Toggle& AddCheckbox(UiNode parent, std::string name, const std::string& key);

}  // namespace ombrelo::club
