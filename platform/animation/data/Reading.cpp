/*
 * Turns parsed JSON into keys and motions, and checks it on the way. EachMember, EachItem, Number
 * and Flag do their reading inside Within, so a complaint gathers its place from the inside out.
 * EachKey does the checks that lists of keys share and hands each key to a callback, from which
 * NumberKeys and PairKeys build their lists. ReadMotion joins these and turns the files'
 * directions into the engine's.
 */
#include "platform/animation/data/Reading.h"

#include <fmt/core.h>

namespace engine::reading {

namespace {

/// Times are written rounded, so the last key may lie this far past the end.
constexpr float ROUNDING = 0.006f;

Ease ReadEase(const Json& json) {
    const std::optional<Ease> ease = EaseNamed(json.AsString());
    if (!ease) ThrowUnknown("ease", json.AsString());
    return *ease;
}

Keys<Vec2> PairKeys(const Json& track, std::string_view name, float duration) {
    Keys<Vec2> keys;
    EachKey(track, name, duration, 2, [&keys](float time, const Json* values, Ease ease) {
        keys.push_back({time, {values[0].AsNumber(), values[1].AsNumber()}, ease});
    });
    return keys;
}

}  // namespace

void Within(std::string_view place, const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonError& error) {
        // Nested calls each add their part in front, which gives places such as "bones: no. 2: x".
        throw JsonError(fmt::format("{}: {}", place, error.what()));
    }
}

void EachMember(const Json& json, std::string_view key,
                const std::function<void(const std::string&, const Json&)>& read) {
    if (json[key].IsNull()) return;
    Within(key, [&] {
        for (const auto& member : json[key].AsObject())
            Within(member.first, [&] { read(member.first, member.second); });
    });
}

void EachItem(const Json& json, std::string_view key, const std::function<void(const Json&)>& read) {
    if (json[key].IsNull()) return;
    Within(key, [&] {
        int number = 0;
        for (const Json& item : json[key].AsArray()) Within(fmt::format("no. {}", ++number), [&] { read(item); });
    });
}

void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.AsObject()) {
        if (std::ranges::find(keys, key) == keys.end()) ThrowUnknown("setting", key);
    }
}

float Number(const Json& object, std::string_view key, float unset) {
    // The parameter doubles as the result: it keeps the caller's default unless the key is there.
    if (!object[key].IsNull()) Within(key, [&] { unset = float(object[key].AsNumber()); });
    return unset;
}

bool Flag(const Json& object, std::string_view key) {
    bool flag = false;
    if (!object[key].IsNull()) Within(key, [&] { flag = object[key].AsBool(); });
    return flag;
}

std::string Text(const Json& object, std::string_view key) {
    // A missing key reads as null, which is no text either, so it throws too.
    if (!object[key].IsString()) throw JsonError(fmt::format("\"{}\" must be a text", key));
    return object[key].AsString();
}

float Duration(const Json& clip) {
    const float duration = Number(clip, "duration", 0);
    if (duration < 0) throw JsonError("the duration is below 0");
    return duration;
}

void ThrowUnknown(std::string_view kind, std::string_view name) {
    throw JsonError(fmt::format("there is no {} \"{}\"", kind, name));
}

void EachKey(const Json& track, std::string_view name, float duration, std::size_t valueCount,
             const std::function<void(float, const Json*, Ease)>& read) {
    float earliest = 0;
    EachItem(track, name, [&](const Json& key) {
        const std::vector<Json>& fields = key.AsArray();
        if (fields.size() != valueCount + 1 && fields.size() != valueCount + 2)
            throw JsonError(fmt::format("a key is its time, {} value(s) and perhaps an ease", valueCount));
        const auto time = float(fields[0].AsNumber());
        // Starting from 0, this also rejects negative times. Equal times pass and make the value
        // jump there, since a lookup takes the later key.
        if (time < earliest) throw JsonError("the keys are out of order");
        if (time > duration + ROUNDING) throw JsonError(fmt::format("the key lies past the end at {} s", duration));
        earliest = time;
        // Clamped, so that a key at 0.338 s in a clip of 0.333 s sits at the end and is reached by
        // then.
        read(std::min(time, duration), &fields[1],
             fields.size() > valueCount + 1 ? ReadEase(fields.back()) : Ease::SineInOut);
    });
}

Keys<float> NumberKeys(const Json& track, std::string_view name, float duration) {
    Keys<float> keys;
    EachKey(track, name, duration, 1, [&keys](float time, const Json* values, Ease ease) {
        keys.push_back({time, float(values[0].AsNumber()), ease});
    });
    return keys;
}

Motion ReadMotion(const Json& track, float duration) {
    const float repeat = Number(track, "repeat", 1);
    if (repeat < 1) throw JsonError("repeat is below 1");
    // With a duration of 2 s and a repeat of 4, the keys must lie within 0 to 0.5 s, and 0.5
    // becomes the period. Without a repeat the period is 0, so the keys run once.
    const float span = duration / repeat;

    Motion motion{PairKeys(track, "move", span), NumberKeys(track, "rotate", span), PairKeys(track, "scale", span),
                  repeat > 1 ? span : 0};
    // The files count y downwards and degrees clockwise, the reverse of Offset. Scale factors are
    // the same in both.
    for (Keyframe<Vec2>& key : motion.move) key.value.y *= -1;
    for (Keyframe<float>& key : motion.rotate) key.value *= -1;
    return motion;
}

}  // namespace engine::reading
