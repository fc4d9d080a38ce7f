#include "sdk/club/account/AuthenticationData.h"

#include <map>

#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

std::map<std::string, std::string> s_cache;

}  // namespace

std::string AuthenticationData::Read(const char* key) {
    return s_cache.try_emplace(key, SavedData::GetString(key)).first->second;
}

void AuthenticationData::Write(const char* key, const std::string& value) {
    s_cache[key] = value;
    SavedData::SetString(key, value);
}

void AuthenticationData::WriteFlag(const char* key, bool value, Event<bool>& changed) {
    Write(key, value ? "1" : "0");
    changed.Raise(value);
}

}  // namespace ombrelo
