/// AES with a 256-bit key, in CBC mode with PKCS#7 padding. Any thread.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A vector that is not 16 bytes long, or a ciphertext that was not made with this key.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Cipher {
public:
    /// The key comes from PBKDF2 with HMAC-SHA1.
    Cipher(std::string_view passPhrase, std::string_view salt, int iterations, std::string_view vector);

    std::string Encrypt(std::string_view bytes) const { return Run(bytes, true); }
    std::string Decrypt(std::string_view bytes) const { return Run(bytes, false); }

private:
    std::string Run(std::string_view bytes, bool encrypt) const;

    std::string m_key;
    std::string m_vector;
};

}  // namespace engine
