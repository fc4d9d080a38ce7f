/// What is drawn over what, what collides with what, and what a press picks first.
#pragma once

#include "game/shell/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace game {

/// From back to front. The engine's `UI_LAYER` comes after them all.
namespace layers {

constexpr SortingLayer SKY{"Sky", 1};
constexpr SortingLayer SCENERY{"Scenery", 2};
constexpr SortingLayer LADDERS{"Ladders", 3};
constexpr SortingLayer LEAVES{"Leaves", 4};
constexpr SortingLayer PLANKS{"Planks", 5};
constexpr SortingLayer FURNITURE{"Furniture", 6};
constexpr SortingLayer GIFTS{"Gifts", 7};
constexpr SortingLayer ANIMALS{"Animals", 8};
constexpr SortingLayer REWARDS{"Rewards", 9};
constexpr SortingLayer PARTICLES{"Particles", 10};

}  // namespace layers

/// Animals and pickups rest on planks and pass through each other.
namespace collision {

constexpr CollisionBits PLANK = 1 << 0;
constexpr CollisionBits ANIMAL = 1 << 1;
constexpr CollisionBits PICKUP = 1 << 2;

}  // namespace collision

namespace pick_priority {

constexpr int PLATFORM = 1;
constexpr int FURNITURE = 2;
constexpr int ANIMAL = 3;
constexpr int REWARD = 4;

}  // namespace pick_priority

}  // namespace game
