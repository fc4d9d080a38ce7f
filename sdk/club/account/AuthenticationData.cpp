#include "sdk/club/account/AuthenticationData.h"

#include <map>

#include "sdk/core/native/VexaTools.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

/// A key is here from its first read or write on.
std::map<std::string, std::string> s_cache;

}  // namespace

std::string AuthenticationData::Read(const char* key, const char* fallback) {
    return s_cache.try_emplace(key, SavedData::GetString(key, fallback)).first->second;
}

void AuthenticationData::Write(const char* key, const std::string& value) {
    s_cache[key] = value;
    SavedData::SetString(key, value);
    VexaTools::SetValueAsync(key, value);
}

void AuthenticationData::WriteFlag(const char* key, bool value, Event<bool>& changed) {
    Write(key, value ? "1" : "0");
    changed.Raise(value);
}

void AuthenticationData::Init() {
    VexaTools::GetValueAsync(
        SUBSCRIPTION_SIGNED_IN, [](Text value) { SetSignedIn(value == "1"); }, "0");
    VexaTools::GetValueAsync(
        SUBSCRIPTION_ANONYMOUS_USER, [](Text value) { SetAnonymousUser(value == "1"); }, "0");
    VexaTools::GetValueAsync(
        SUBSCRIPTION_PSEUDO_ID, [](Text value) { SetPseudoId(value); }, "");
    VexaTools::GetValueAsync(
        SUBSCRIPTION_EMAIL_ADDED, [](Text value) { SetEmailAdded(value == "1"); }, "0");
}

}  // namespace ombrelo
