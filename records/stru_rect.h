#pragma once

#include <cstdint>

/// A rectangle given by its edges, declared left, right, top, bottom; right and bottom are edges,
/// never sizes.
struct stru_rect {
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;

    bool operator==(const stru_rect&) const = default;
};
