/// The store that this build is for. The CMake option `CLUB_STORE` chooses it; the code of all three is always there.
#pragma once

namespace ombrelo {

enum class Store { Google, Amazon, Apple };

struct BuildStore {
    static Store current;

    /// The one of the three that belongs to this build.
    template <class T>
    static T Choose(T google, T amazon, T apple) {
        return current == Store::Google ? google : current == Store::Amazon ? amazon : apple;
    }
};

}  // namespace ombrelo
