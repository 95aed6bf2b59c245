#pragma once

#include <cstdint>

/// A point with 32-bit coordinates.
struct stru_point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const stru_point&) const = default;
};
