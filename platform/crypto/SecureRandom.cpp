/*
 * Draws eight bytes from OpenSSL's generator and hands them on unchanged as one number, so zero
 * can come up too.
 */
#include "platform/crypto/SecureRandom.h"

#include <array>
#include <bit>
#include <stdexcept>

#include <openssl/rand.h>

namespace engine {

std::uint64_t SecureRandomBits() {
    std::array<unsigned char, sizeof(std::uint64_t)> bytes{};
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) throw std::runtime_error("Random bytes cannot be drawn");
    return std::bit_cast<std::uint64_t>(bytes);
}

}  // namespace engine
