#pragma once

namespace vx {

struct extent {
    int width = 0;
    int height = 0;

    bool operator==(const extent&) const = default;
};

/// A size may be negative: layouts pass on what they compute, and such a thing is simply not seen.
struct rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const rect&) const = default;
};

/// Windows and controls measure in layout units, data objects in either. At 96 dpi, on screen and on
/// paper, 32 units are 7 pixels across and 4 units are 1 pixel down.
enum class measure { units, pixels };

inline constexpr double pixels_per_unit_x = 7.0 / 32;
inline constexpr double pixels_per_unit_y = 1.0 / 4;

// Rounded to the nearest.
int x_to_pixels(int units);
int y_to_pixels(int units);
int x_to_units(int pixels);
int y_to_units(int pixels);

/// Converts the edges rather than the size, so that neighbours stay neighbours.
rect to_pixels(rect units);

} // namespace vx
