/// What a player could see of the running scenes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/scene/Object.h"

namespace tools {

/// The active objects whose name, or the end of whose path, is `name`; a trailing "*" matches any rest. Those on the
/// screen come first.
std::vector<engine::Object*> FindObjects(std::string_view name);

/// The middle of its rectangle or collider, else its position; in pixels from the bottom left.
engine::Vec2 ScreenPointOf(const engine::Object& object);

/// Whether that point is on the screen, and the object is neither shrunk away, faded out nor scrolled out of sight.
bool IsOnScreen(const engine::Object& object);

/// What its own label reads, and what its own skeleton or animator plays.
std::optional<std::string> TextOf(const engine::Object& object);
std::optional<std::string> AnimationOf(const engine::Object& object);

/// Every active object.
engine::Json Dump();

}  // namespace tools
