/// What the readers of skeletons and animators share. Everything throws `JsonError` with the way to the fault.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/animation/data/Motion.h"
#include "platform/base/Json.h"

namespace engine::reading {

/// Runs `read`, and puts `place` in front of what it complains of.
void Within(std::string_view place, const std::function<void()>& read);

/// Reads each member of the object or item of the list `json[key]`, which may be missing.
void EachMember(const Json& json, std::string_view key,
                const std::function<void(const std::string&, const Json&)>& read);
void EachItem(const Json& json, std::string_view key, const std::function<void(const Json&)>& read);

/// A misspelt key would otherwise do nothing, unnoticed.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys);

float Number(const Json& object, std::string_view key, float unset);
bool Flag(const Json& object, std::string_view key);
std::string Text(const Json& object, std::string_view key);
float Duration(const Json& clip);

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name);

/// The position of the item with that `name`; `kind` says in the complaint what was looked for.
template <class Item>
std::size_t IndexOf(const std::vector<Item>& items, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) ThrowUnknown(kind, name);
    return std::size_t(found - items.begin());
}

/// Checks the keys `track[name]`, each with `valueCount` values, and hands over each with a pointer to its values.
void EachKey(const Json& track, std::string_view name, float duration, std::size_t valueCount,
             const std::function<void(float time, const Json* values, Ease ease)>& read);

Keys<float> NumberKeys(const Json& track, std::string_view name, float duration);

/// The "move", "rotate", "scale" and "repeat" of a track.
Motion ReadMotion(const Json& track, float duration);

}  // namespace engine::reading
