/// The wooden frame at an edge of the screen that both of the map's lists slide in with.
#pragma once

#include "content/kit/Buttons.h"
#include "game/screens/panels/UIPanel.h"

namespace content {

enum class Side { Left, Right };

struct SidePanelDef {
    std::string name;  // its buttons are this with "OpenButton" and "CloseButton"
    Side side;
    SpriteId icon;
    Hue hue;
};

struct SidePanel {
    /// Stays where it is, and is covered by the open panel.
    Button& openButton;

    /// Takes the tiles.
    Object& list;
};

/// Builds the frame, the list and the two buttons around `panel`, which stands on a child of the safe area.
SidePanel FurnishSidePanel(UIPanel& panel, const SidePanelDef& def);

template <class Panel>
SidePanel AddSidePanel(UiNode safeArea, const SidePanelDef& def) {
    return FurnishSidePanel(safeArea.object.AddChild(def.name).Add<Panel>(), def);
}

}  // namespace content
