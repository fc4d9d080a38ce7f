/*
 * Picks a sprite at random, if any are given, and a random 16-bit sorting order, once when the
 * object is created.
 */
#include "game/screens/economy/BarSpritePicker.h"

#include "platform/base/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void BarSpritePicker::OnCreate() {
    auto& renderer = GetObject().Require<SpriteRenderer>();
    if (!barSprites.empty()) renderer.sprite = Random::Pick(barSprites);
    renderer.sortingOrder = Random::Int(INT16_MIN, INT16_MAX);
}

}  // namespace game
