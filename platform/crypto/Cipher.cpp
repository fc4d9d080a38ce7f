#include "platform/crypto/Cipher.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "platform/crypto/Bytes.h"

namespace engine {

namespace {

constexpr int KEY_BYTES = 32;
constexpr std::size_t BLOCK_BYTES = 16;

// OpenSSL keeps some state for each thread that uses it, and frees it as the thread ends, unless the library has
// already been cleaned up at exit: the workers that run the cipher are joined later than that. Left to the end of the
// process, the library's own memory goes with it.
[[maybe_unused]] const bool s_libraryStarted = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

}  // namespace

Cipher::Cipher(std::string_view passPhrase, std::string_view salt, int iterations, std::string_view vector)
    : m_key(KEY_BYTES, '\0'), m_vector(vector) {
    if (vector.size() != BLOCK_BYTES) throw CipherError("The initialisation vector must be 16 bytes long");
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), int(passPhrase.size()), ReadableBytes(salt), int(salt.size()),
                                iterations, KEY_BYTES, WritableBytes(m_key))) {
        throw CipherError("The key cannot be derived");
    }
}

std::string Cipher::Run(std::string_view bytes, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    std::string result(bytes.size() + BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, ReadableBytes(m_key), ReadableBytes(m_vector),
                          encrypt) &&
        EVP_CipherUpdate(context, WritableBytes(result), &body, ReadableBytes(bytes), int(bytes.size())) &&
        EVP_CipherFinal_ex(context, WritableBytes(result) + body, &tail);
    if (!done) throw CipherError(encrypt ? "The text cannot be enciphered" : "The text does not decipher");
    result.resize(std::size_t(body + tail));
    return result;
}

}  // namespace engine
