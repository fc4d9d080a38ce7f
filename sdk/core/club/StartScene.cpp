/*
 * Puts the subscription panel beside this object, under the same parent, if its template exists,
 * and switches its button on unless the default panel is disabled.
 */
#include "sdk/core/club/StartScene.h"

#include "platform/scene/Template.h"

namespace ombrelo {

using namespace engine;

void StartSceneController::LoadSubscriptionPanel() const {
    const Template panelTemplate = PANEL_TEMPLATE;
    if (!panelTemplate) return;
    Object& panel = panelTemplate.Instantiate({.parent = GetObject().Parent()});
    Object* button = panel.FindChild("SubscriptionButton");
    if (button && !disable_default_subscription_panel) button->SetActive(true);
}

}  // namespace ombrelo
