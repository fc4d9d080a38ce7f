/*
 * Parses text into `Json` values, writes them back and gives checked access to them. The library's
 * parser sends its events to `Builder`, which keeps the open arrays and objects on a stack and
 * puts each finished value into the one around it. `Writer` walks a value recursively and hands
 * the library one scalar at a time. The typed accessors go through `Expect`, which throws
 * `JsonError` for a wrong kind, while `operator[]` answers with null instead.
 */
#include "platform/base/Json.h"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Document = nlohmann::ordered_json;

// Also bounds how deep `Writer` recurses for a parsed value. 100 containers may be open at once,
// and the next one throws.
constexpr std::size_t MAX_DEPTH = 100;
// Indexed by `Kind`, so the order must match.
constexpr std::array KIND_NAMES{"null", "a bool", "an integer", "a number", "a text", "an array", "an object"};

/// Null for an array or an object, which the writer writes itself.
Document ScalarDocument(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer: return json.AsInteger();
        case Json::Kind::Real: return json.AsNumber();
        case Json::Kind::String: return json.AsString();
        default: return nullptr;
    }
}

}  // namespace

/// Takes the parser's events, whose names are the library's.
class Json::Builder : public nlohmann::json_sax<Document> {
public:
    Json result;

    bool null() override { return Place({}); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(std::int64_t value) override { return Place(value); }
    bool number_unsigned(std::uint64_t value) override {
        // An integer above the signed range, such as 9223372036854775808, becomes a real and may
        // lose its last digits.
        return std::in_range<std::int64_t>(value) ? Place(value) : Place(double(value));
    }
    bool number_float(double value, const std::string&) override { return Place(value); }
    bool string(std::string& value) override { return Place(std::move(value)); }
    bool binary(Document::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Object()); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // Waits here until the value is complete, which for a nested container is at its `Close`.
        m_open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const Document::exception&) override {
        // The library's message quotes the text, which may hold a secret and tends to end up in a log.
        throw JsonError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    struct Container {
        Json value;
        std::string key;
    };

    bool Open(Json container) {
        if (m_open.size() >= MAX_DEPTH) throw JsonError("JSON nested too deeply");
        m_open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        // Moved out before the pop, since `Place` must find the parent on top. For {"a":[1]},
        // closing the array sets it under `a`, and closing the object makes it the `result`.
        Json finished = std::move(m_open.back().value);
        m_open.pop_back();
        return Place(std::move(finished));
    }

    bool Place(Json value) {
        if (m_open.empty()) {
            result = std::move(value);
        } else if (auto& [container, key] = m_open.back(); container.IsArray()) {
            container.Append(std::move(value));
        } else {
            // A repeated key replaces the earlier value: {"a":1,"a":2} keeps 2.
            container.Set(std::move(key), std::move(value));
        }
        return true;
    }

    std::vector<Container> m_open;
};

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.m_value = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members) {
    Json object;
    object.m_value = Members();
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The returned flag needs no check, since `parse_error` throws instead of returning false.
    Document::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Writes the text as the library would, straight from the value, so that a large value is not held twice. The
/// library writes each number and text, which keeps their form and the replacement of bytes that are not UTF-8.
class Json::Writer {
public:
    explicit Writer(int indent) : m_indent(indent) {}

    void Write(const Json& json, int depth) {
        if (const auto* items = std::get_if<std::vector<Json>>(&json.m_value)) {
            WriteAll('[', *items, ']', depth, [&](const Json& item) { Write(item, depth + 1); });
        } else if (const auto* members = std::get_if<Members>(&json.m_value)) {
            WriteAll('{', *members, '}', depth, [&](const auto& member) {
                // A key goes through the library as well, for its quotes and escapes.
                WriteScalar(member.first);
                text += m_indent < 0 ? ":" : ": ";
                Write(member.second, depth + 1);
            });
        } else {
            WriteScalar(ScalarDocument(json));
        }
    }

    std::string text;

private:
    // With an indent of 2, the 1 in {"a":[1]} lands on its own line behind 4 spaces, and the
    // closing bracket of the array behind 2. An empty container stays on one line.
    void WriteAll(char open, const auto& parts, char close, int depth, const auto& writePart) {
        text += open;
        for (bool first = true; const auto& part : parts) {
            if (!std::exchange(first, false)) text += ',';
            Break(depth + 1);
            writePart(part);
        }
        if (!parts.empty()) Break(depth);
        text += close;
    }

    void WriteScalar(const Document& scalar) {
        text += scalar.dump(-1, ' ', false, Document::error_handler_t::replace);
    }

    /// A new line at this depth when the text is indented.
    void Break(int depth) {
        // An indent of 0 still breaks the lines, only without spaces.
        if (m_indent < 0) return;
        text += '\n';
        text.append(std::size_t(depth * m_indent), ' ');
    }

    int m_indent;
};

std::string Json::Dump(int indent) const {
    Writer writer(indent);
    writer.Write(*this, 0);
    return std::move(writer.text);
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return std::get<bool>(m_value);
}

std::int64_t Json::AsInteger() const {
    // The largest integer rounds up to 2^63 as a double, hence the strict comparison below: 2^63
    // itself would overflow the cast. So 3.0 gives 3, while 3.5, infinity and NaN go on to
    // `Expect` and throw.
    constexpr auto LIMIT = double(std::numeric_limits<std::int64_t>::max());
    if (const double* real = std::get_if<double>(&m_value);
        real && std::trunc(*real) == *real && std::abs(*real) < LIMIT) {
        return std::int64_t(*real);
    }
    Expect(Kind::Integer);
    return std::get<std::int64_t>(m_value);
}

double Json::AsNumber() const {
    // Integers beyond 2^53 may be rounded.
    if (const std::int64_t* integer = std::get_if<std::int64_t>(&m_value)) return double(*integer);
    Expect(Kind::Real);
    return std::get<double>(m_value);
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return std::get<std::string>(m_value);
}

const std::vector<Json>& Json::AsArray() const {
    Expect(Kind::Array);
    return std::get<std::vector<Json>>(m_value);
}

const std::vector<std::pair<std::string, Json>>& Json::AsObject() const {
    Expect(Kind::Object);
    return std::get<Members>(m_value);
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null that outlives the call, so lookups can be chained: `json["a"]["b"]` is null
    // when `a` is missing.
    static const Json MISSING;
    if (!IsObject()) return MISSING;
    for (const auto& [name, value] : std::get<Members>(m_value)) {
        if (name == key) return value;
    }
    return MISSING;
}

Json& Json::Set(std::string key, Json value) {
    Expect(Kind::Object);
    Members& members = std::get<Members>(m_value);
    // A linear search. A replaced member keeps its place in the order.
    const auto member = std::ranges::find(members, key, &std::pair<std::string, Json>::first);
    if (member == members.end()) {
        members.emplace_back(std::move(key), std::move(value));
    } else {
        member->second = std::move(value);
    }
    return *this;
}

Json& Json::Append(Json item) {
    Expect(Kind::Array);
    std::get<std::vector<Json>>(m_value).push_back(std::move(item));
    return *this;
}

// Members are compared in order, so objects with the same members in another order differ, as do
// the integer 1 and the real 1.0.
bool Json::operator==(const Json& other) const = default;

void Json::Expect(Kind kind) const {
    if (GetKind() == kind) return;
    throw JsonError(
        fmt::format("expected {}, found {}", KIND_NAMES[std::size_t(kind)], KIND_NAMES[std::size_t(GetKind())]));
}

}  // namespace engine
