/// A JSON value. Objects keep their keys in order.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A text that is not JSON, or a value that is not of the kind asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    Json() = default;
    template <std::same_as<bool> Bool>
    Json(Bool value) : m_value(bool(value)) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : m_value(std::int64_t(value)) {}
    Json(double value) : m_value(value) {}
    Json(std::string value) : m_value(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<std::pair<std::string, Json>> members = {});

    /// Throws `JsonError` for a text that is malformed or nested beyond reason.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// Compact unless `indent` is given. Always valid: bytes that are not UTF-8 are replaced.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return Kind(m_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// These throw `JsonError` for a value of another kind. A real number without a fraction is also an integer.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const std::vector<Json>& AsArray() const;
    const std::vector<std::pair<std::string, Json>>& AsObject() const;

    /// The member of that name; null when there is none or this is no object.
    const Json& operator[](std::string_view key) const;

    /// Adds or replaces a member of an object.
    Json& Set(std::string key, Json value);

    /// Appends to an array.
    Json& Append(Json item);

    bool operator==(const Json& other) const;

private:
    class Builder;
    class Writer;

    void Expect(Kind kind) const;

    using Members = std::vector<std::pair<std::string, Json>>;

    // In the order of `Kind`. One alternative at a time keeps a house's thousands of values small.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, Members> m_value;
};

}  // namespace engine
