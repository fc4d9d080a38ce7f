/*
 * Holds the account's values in a memory cache in front of the saved data and the native store. A
 * read fills the cache once per key, a write goes to all three, and Init writes the native copies
 * over what was there, raising the flags' events on the way.
 */
#include "sdk/club/account/AuthenticationData.h"

#include <map>
#include <memory>

#include "sdk/core/native/VexaTools.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

/// A key is here from its first read or write on.
std::map<std::string, std::string> s_cache;

// Must equal the number of GetValueAsync calls in Init: a larger one would keep `then` from being
// called.
constexpr int NATIVE_KEYS = 4;

}  // namespace

std::string AuthenticationData::Read(const char* key, const char* fallback) {
    // An entry that exists stays as it is, so the fallback counts only at a key's first use.
    return s_cache.try_emplace(key, SavedData::GetString(key, fallback)).first->second;
}

void AuthenticationData::Write(const char* key, const std::string& value) {
    s_cache[key] = value;
    SavedData::SetString(key, value);
    VexaTools::SetValueAsync(key, value);
}

void AuthenticationData::WriteFlag(const char* key, bool value, Event<bool>& changed) {
    // Written before the event, so that listeners read the new value.
    Write(key, value ? "1" : "0");
    changed.Raise(value);
}

void AuthenticationData::Init(std::function<void()> then) {
    // The answers come in the order asked, one queue per key; the last one calls `then`.
    const auto answered = std::make_shared<int>(0);
    const auto after = [answered, then = std::move(then)](const std::function<void()>& apply) {
        // Applied before it is counted, so `then` finds all four values in place.
        apply();
        if (++*answered == NATIVE_KEYS && then) then();
    };
    VexaTools::GetValueAsync(
        SUBSCRIPTION_SIGNED_IN, [after](Text value) { after([&] { SetSignedIn(value == "1"); }); }, "0");
    VexaTools::GetValueAsync(
        SUBSCRIPTION_ANONYMOUS_USER, [after](Text value) { after([&] { SetAnonymousUser(value == "1"); }); }, "0");
    VexaTools::GetValueAsync(
        SUBSCRIPTION_PSEUDO_ID, [after](Text value) { after([&] { SetPseudoId(value); }); }, "");
    VexaTools::GetValueAsync(
        SUBSCRIPTION_EMAIL_ADDED, [after](Text value) { after([&] { SetEmailAdded(value == "1"); }); }, "0");
}

}  // namespace ombrelo
