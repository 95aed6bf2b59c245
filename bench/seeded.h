#pragma once

#include <cstdint>

namespace bench {

/// A small random generator of its own (splitmix64), so that the same seed makes the same books with
/// any standard library.
class seeded {
public:
    explicit seeded(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    /// From `low` to `high`, both included.
    int between(int low, int high)
    {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    /// True with a chance of `per_thousand` in a thousand.
    bool chance(int per_thousand) { return between(1, 1000) <= per_thousand; }

private:
    std::uint64_t state_;
};

} // namespace bench
