/// The one source of chance. The host seeds it, so that a run can be repeated. Main thread only.
#pragma once

#include <cstdint>
#include <iterator>

#include "platform/base/Math.h"

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);

    static std::uint64_t Bits();

    /// From 0 to 1.
    static float Value();

    /// From `min` to `max`, in either order.
    static float Range(float min, float max);

    /// From `min` up to but without `end`; `min` when the range is empty.
    static int Int(int min, int end);

    static Vec3 InsideUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list.at(std::size_t(Int(0, int(std::size(list)))));
    }
};

}  // namespace engine
