#pragma once

#include <cstdint>

/// How the wallpaper painter lays its picture over the client area. Any other value draws nothing.
namespace wallpaper_mode {
inline constexpr std::int16_t tile = 0;    ///< repeated at its own size from the top-left corner
inline constexpr std::int16_t centre = 1;  ///< once at its own size, in the middle
inline constexpr std::int16_t stretch = 2; ///< once, scaled to the whole client area
} // namespace wallpaper_mode
