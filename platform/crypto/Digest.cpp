/*
 * Computes digests with OpenSSL and converts bytes to hex, and to and from Base64. Digests are raw
 * bytes, so printing one takes `ToHex` or `ToBase64` as a second step. A digest that fails throws,
 * while text that is not Base64 yields nothing.
 */
#include "platform/crypto/Digest.h"

#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>

#include "platform/crypto/Bytes.h"

namespace engine {

namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t MAX_BASE64_PADDING = 2;

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(std::size_t(EVP_MD_get_size(kind)), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, kind, nullptr)) {
        throw std::runtime_error("A digest cannot be computed");
    }
    return digest;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string Sha512(std::string_view bytes) {
    return Digest(bytes, EVP_sha512());
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Every three bytes begun take four digits, and the library adds a closing zero: 4 bytes need
    // 8 + 1. The resize then drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(std::size_t(EVP_EncodeBlock(WritableBytes(text), ReadableBytes(bytes), int(bytes.size()))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string line(text);
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });

    // The library takes padding anywhere, and counts it as bytes.
    const std::size_t digits = line.find_last_not_of('=') + 1;
    const std::size_t padding = line.size() - digits;
    // For "QQ==" the first character outside the alphabet is the padding at 2, which is not below
    // `digits`, so it passes; "Q=Q=" fails at 1.
    if (padding > MAX_BASE64_PADDING || line.find_first_not_of(BASE64_DIGITS) < digits) return std::nullopt;

    std::string bytes(line.size(), '\0');
    // Fails when the length, padding included, is not a multiple of four.
    const int size = EVP_DecodeBlock(WritableBytes(bytes), ReadableBytes(line), int(line.size()));
    if (size < 0) return std::nullopt;
    // "QQ==" decodes to 3 bytes, of which the 2 for padding are cut off.
    bytes.resize(std::size_t(size) - padding);
    return bytes;
}

}  // namespace engine
