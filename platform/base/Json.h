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
    Json(Bool value) : m_kind(Kind::Bool), m_integer(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : m_kind(Kind::Integer), m_integer(std::int64_t(value)) {}
    Json(double value) : m_kind(Kind::Real), m_real(value) {}
    Json(std::string value) : m_kind(Kind::String), m_string(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<std::pair<std::string, Json>> members = {});

    /// Throws `JsonError` for a text that is malformed or nested beyond reason.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// Compact unless `indent` is given. Always valid: bytes that are not UTF-8 are replaced.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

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

    void Expect(Kind kind) const;

    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0;
    std::string m_string;
    std::vector<Json> m_items;
    std::vector<std::pair<std::string, Json>> m_members;
};

}  // namespace engine
