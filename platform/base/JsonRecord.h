/// Plain records to JSON and back. A record lists its fields once, for both directions:
///
///     struct TreeObjectData {
///         std::string name;
///         void Fields(auto& f) { f("name", name); }
///     };
///
/// A field is a bool, number, enumeration, string, `Vec2`, `Vec3`, `Json` or record, or an optional, a vector or a
/// string-keyed map of those. Reading passes over unknown keys, and a missing or null key leaves its field as it is.
#pragma once

#include <type_traits>

#include "platform/base/Json.h"
#include "platform/base/Math.h"

namespace engine {

namespace json_record {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T, class Visitor>
void VisitFields(T& record, Visitor visitor) {
    if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3>) {
        visitor("x", record.x);
        visitor("y", record.y);
        if constexpr (std::same_as<T, Vec3>) visitor("z", record.z);
    } else {
        record.Fields(visitor);
    }
}

}  // namespace json_record

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::underlying_type_t<T>(value);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (json_record::Optional<T>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (json_record::List<T>) {
        Json array = Json::Array();
        for (const auto& item : value) array.Append(ToJsonValue(item));
        return array;
    } else {
        Json object = Json::Object();
        const auto write = [&object](std::string key, const auto& field) {
            object.Set(std::move(key), ToJsonValue(field));
        };
        if constexpr (json_record::Map<T>) {
            for (const auto& [key, item] : value) write(key, item);
        } else {
            // `Fields` also serves for reading and so cannot be const; this visitor changes nothing.
            json_record::VisitFields(const_cast<T&>(value), write);
        }
        return object;
    }
}

/// Reads over what `value` holds. Throws `JsonError`, with the path of the key, for a value of the wrong kind.
template <class T>
void ReadJsonValue(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = T(json.AsNumber());
    } else if constexpr (std::is_enum_v<T>) {
        value = T(json.AsInteger());
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(json.AsInteger())) throw JsonError("integer out of range");
        value = T(json.AsInteger());
    } else if constexpr (json_record::Optional<T>) {
        ReadJsonValue(json, value.emplace());
    } else if constexpr (json_record::List<T>) {
        value.clear();
        for (const Json& item : json.AsArray()) ReadJsonValue(item, value.emplace_back());
    } else if constexpr (json_record::Map<T>) {
        for (const auto& [key, item] : json.AsObject()) ReadJsonValue(item, value[key]);
    } else {
        json.AsObject();
        json_record::VisitFields(value, [&json](std::string_view key, auto& field) {
            try {
                if (const Json& member = json[key]; !member.IsNull()) ReadJsonValue(member, field);
            } catch (const JsonError& error) {
                throw JsonError(std::string(key) + ": " + error.what());
            }
        });
    }
}

template <class T>
std::string ToJson(const T& record) {
    return ToJsonValue(record).Dump();
}

/// Throws `JsonError`, whose message tells what is wrong.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    ReadJsonValue(Json::Parse(text), record);
    return record;
}

template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace engine
