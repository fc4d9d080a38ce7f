/// Chance that nobody can predict and no seed repeats, for identifiers. Any thread.
#pragma once

#include <cstdint>

namespace engine {

/// Throws if the system has no source of it.
std::uint64_t SecureRandomBits();

}  // namespace engine
