#include "sdk/core/native/AES.h"

#include "platform/base/Strings.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Digest.h"
#include "sdk/core/SdkSettings.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int KEY_ITERATIONS = 1000;

Cipher CipherFor(const AESSecrets& secrets) {
    const SdkSettings& settings = SdkSettings::current;
    return {secrets.password.value_or(settings.native_store_pass_phrase),
            secrets.salt.value_or(settings.native_store_salt), KEY_ITERATIONS,
            secrets.initialVector.value_or(settings.native_store_vector)};
}

}  // namespace

std::string AES::Encrypt(std::string_view plainText) {
    return ToBase64(EncryptToBytes(plainText));
}

std::string AES::Decrypt(std::string_view cipherText) {
    const std::optional<std::string> bytes = FromBase64(ReplaceAll(cipherText, " ", "+"));
    if (!bytes) throw CipherError("The ciphertext is not Base64");
    std::string text = DecryptBytes(*bytes);
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

std::string AES::EncryptToBytes(std::string_view plainText, const AESSecrets& secrets) {
    return CipherFor(secrets).Encrypt(plainText);
}

std::string AES::DecryptBytes(std::string_view cipherTextBytes, const AESSecrets& secrets) {
    return CipherFor(secrets).Decrypt(cipherTextBytes);
}

}  // namespace ombrelo
