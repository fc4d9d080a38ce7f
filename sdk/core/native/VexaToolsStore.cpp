#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Workers.h"
#include "sdk/core/native/AES.h"
#include "sdk/core/native/VexaTools.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

std::string ResultOr(const std::function<std::string()>& attempt, const std::string& fallback) {
    try {
        return attempt();
    } catch (const std::exception&) {
        return fallback;
    }
}

/// A write whose key or value does not encipher sends nothing.
bool Attempted(std::string_view operation, const std::function<void()>& attempt) {
    try {
        attempt();
        return true;
    } catch (const std::exception& error) {
        Log::Error("VexaTools::{}: {}", operation, error.what());
        return false;
    }
}

}  // namespace

bool VexaTools::SetValue(Text key, Text value) {
    return Attempted("SetValue", [&] { vexaTools->SetValue(AES::Encrypt(key), AES::Encrypt(value)); });
}

std::string VexaTools::GetValue(Text key, Text default_value) {
    return ResultOr([&] { return AES::Decrypt(vexaTools->GetValue(AES::Encrypt(key), default_value)); }, default_value);
}

bool VexaTools::RemoveValue(Text key) {
    return Attempted("RemoveValue", [&] { vexaTools->RemoveValue(AES::Encrypt(key)); });
}

void VexaTools::GetValueAsync(Text key, std::function<void(Text)> callback, Text default_value) {
    if (CanQueue()) return Queue(key, Read(key, std::move(callback), default_value));
    if (callback) callback(default_value);
}

void VexaTools::SetValueAsync(Text key, Text value, std::function<void(bool)> callback) {
    if (!CanQueue()) {
        if (callback) callback(false);
        return;
    }
    instance->m_unsentValues[key] = value;
    Queue(key, Write(key, value, std::move(callback)));
}

void VexaTools::OnQuit() {
    if (instance != this) return;
    for (const auto& [key, value] : std::exchange(m_unsentValues, {})) SetValue(key, value);
}

Future<std::string> VexaTools::EncryptAsync(Text text) {
    return Workers::Shared().Run([text] { return ResultOr([&] { return AES::Encrypt(text); }, ""); });
}

Future<std::string> VexaTools::DecryptAsync(Text text, Text default_value) {
    return Workers::Shared().Run(
        [text, default_value] { return ResultOr([&] { return AES::Decrypt(text); }, default_value); });
}

void VexaTools::Queue(Text key, Routine operation) {
    std::deque<Routine>& queue = instance->m_pendingOperations[key];
    queue.push_back(std::move(operation));
    if (queue.size() == 1) instance->StartRoutine(RunOperations(key));
}

Routine VexaTools::RunOperations(std::string key) {
    for (std::deque<Routine>& queue = instance->m_pendingOperations[key]; !queue.empty(); queue.pop_front()) {
        Routine operation = std::move(queue.front());
        try {
            co_await operation;
        } catch (...) {
            Log::CurrentException();
        }
    }
    instance->m_pendingOperations.erase(key);
}

Routine VexaTools::Read(std::string key, std::function<void(Text)> callback, std::string default_value) {
    const std::string cipherKey = co_await EncryptAsync(key);
    const std::function<void()> request = [&] { vexaTools->GetValueAsync(cipherKey, default_value); };
    const std::optional<std::string> reply = co_await Exchange(VexaToolsAsyncData::EVENT_GET, cipherKey, request);
    std::string value = default_value;
    if (reply) value = co_await DecryptAsync(*reply, default_value);
    if (callback) callback(value);
}

Routine VexaTools::Write(std::string key, std::string value, std::function<void(bool)> callback) {
    const Future<std::string> keyTask = EncryptAsync(key);
    const std::string cipherValue = co_await EncryptAsync(value);
    const std::string cipherKey = co_await keyTask;

    std::optional<std::string> reply;
    // What could not be enciphered would never read back.
    if (!cipherKey.empty() && !cipherValue.empty()) {
        if (const auto unsent = instance->m_unsentValues.find(key);
            unsent != instance->m_unsentValues.end() && unsent->second == value) {
            instance->m_unsentValues.erase(unsent);
        }
        const std::function<void()> request = [&] { vexaTools->SetValueAsync(cipherKey, cipherValue); };
        reply = co_await Exchange(VexaToolsAsyncData::EVENT_SET, cipherKey, request);
    }
    if (callback) callback(reply.has_value());
}

Async<std::optional<std::string>> VexaTools::Exchange(const char* operation, std::string cipherKey,
                                                      std::function<void()> request) {
    const auto answers = [&](const VexaToolsAsyncData& reply) {
        return reply.key == cipherKey && reply.operation == operation;
    };
    // Whatever is there by now came too late for an earlier operation.
    std::erase_if(s_receivedAsyncValues, answers);
    if (!Guarded(request)) co_return std::nullopt;

    for (float waited = 0; waited < REPLY_TIMEOUT; waited += TimeUtils::capped_unscaled_delta_time()) {
        co_await NextFrame();
        const auto reply = std::ranges::find_if(s_receivedAsyncValues, answers);
        if (reply == s_receivedAsyncValues.end()) continue;
        std::string value = std::move(reply->value);
        s_receivedAsyncValues.erase(reply);
        co_return value;
    }
    co_return std::nullopt;
}

}  // namespace ombrelo
