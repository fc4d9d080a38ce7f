/*
 * Marks the group's rectangle for a new layout every frame, whether or not anything changed.
 */
#include "game/screens/panels/layout/BotLeftButtonGroup.h"

#include "platform/ui/layout/Layout.h"

namespace game {

void BotLeftButtonGroup::OnFrame() {
    Layout::MarkForRebuild(RectTransform::Of(GetObject()));
}

}  // namespace game
