/*
 * Passes the reset on to the current `Tree`, and does nothing while there is none.
 */
#include "game/screens/popups/UIRestart.h"

#include "game/shell/Config.h"
#include "game/world/house/Tree.h"

namespace game {

void UIRestart::OnCreate() {
    if (!Config::DEBUG) GetObject().SetActive(false);
}

void UIRestart::ResetBoughstead() {
    if (Tree::instance) Tree::instance->ResetTree();
}

}  // namespace game
