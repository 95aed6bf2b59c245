#pragma once

#include <QString>

#include <cstdint>

namespace vx {

/// Red in the lowest byte, then green and blue; the codes above 24 bits are named below.
using colour = std::int32_t;

constexpr colour rgb(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

namespace colours {
inline constexpr colour window_text = 33554432;
inline constexpr colour button_face = 67108864;
inline constexpr colour link = 134217856;
inline constexpr colour workspace = 268435456;
inline constexpr colour transparent = 536870912;

inline constexpr colour black = rgb(0, 0, 0);
inline constexpr colour white = rgb(255, 255, 255);
inline constexpr colour red = rgb(255, 0, 0);
inline constexpr colour yellow = rgb(255, 255, 0);
inline constexpr colour purple = rgb(128, 0, 128);
/// The background of most of the desk's screens.
inline constexpr colour pale_green = rgb(192, 220, 192);
} // namespace colours

struct font {
    int points = 12;
    bool bold = false;
    bool underline = false;
    QString face = "宋体";

    bool operator==(const font&) const = default;
};

enum class alignment { left, right, centre };
/// Where a label stands in the height of its control.
enum class vertical_alignment { top, centre, bottom };

/// What an edit makes of the letters typed into it.
enum class letter_case { any, upper, lower };

enum class border_style { none = 0, box = 2, lowered = 5, raised = 6 };

} // namespace vx
