/*
 * Every draw comes from one generator, so the same seed and the same order of calls give the same
 * results.
 */
#include "platform/base/Random.h"

#include <random>

namespace engine {

namespace {

std::mt19937_64 s_generator;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    s_generator.seed(seed);
}

std::uint64_t Random::Bits() {
    return s_generator();
}

float Random::Value() {
    return float(std::uniform_real_distribution<double>()(s_generator));
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Random::Int(int min, int end) {
    // The distribution includes both of its ends, hence `end - 1`.
    return end > min ? std::uniform_int_distribution(min, end - 1)(s_generator) : min;
}

Vec3 Random::InsideUnitSphere() {
    // Draws from the enclosing cube until a point falls within the sphere, which keeps the density
    // even.
    while (true) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace engine
