/// The cipher of the native key-value store. The same text always gives the same ciphertext, which is how replies are
/// matched to requests. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

/// What is not given comes from the settings.
struct AESSecrets {
    std::optional<std::string> password;
    std::optional<std::string> salt;
    std::optional<std::string> initialVector;
};

/// All of it throws `engine::CipherError` on a failure.
class AES {
public:
    /// As Base64.
    static std::string Encrypt(std::string_view plainText);

    /// From Base64, in which a blank stands for a "+".
    static std::string Decrypt(std::string_view cipherText);

    static std::string EncryptToBytes(std::string_view plainText, const AESSecrets& secrets = {});
    static std::string DecryptBytes(std::string_view cipherTextBytes, const AESSecrets& secrets = {});
};

}  // namespace ombrelo
