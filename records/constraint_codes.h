#pragma once

#include <cstdint>

// The codes of a constraint's `anchor` and `fill`. Any other value leaves the control where it is.

/// The point of its cell to which a control is held on each axis that it does not fill.
namespace anchor {
inline constexpr std::int16_t centre = 0;
inline constexpr std::int16_t top_left = 1;
inline constexpr std::int16_t top = 2; ///< centred across
inline constexpr std::int16_t top_right = 3;
inline constexpr std::int16_t right = 4; ///< centred down
inline constexpr std::int16_t bottom_right = 5;
inline constexpr std::int16_t bottom = 6; ///< centred across
inline constexpr std::int16_t bottom_left = 7;
inline constexpr std::int16_t left = 8; ///< centred down
} // namespace anchor

/// The axes along which a control is stretched to its cell, less the insets.
namespace fill {
inline constexpr std::int16_t none = 0;
inline constexpr std::int16_t horizontal = 1;
inline constexpr std::int16_t vertical = 2;
inline constexpr std::int16_t both = 3;
} // namespace fill
