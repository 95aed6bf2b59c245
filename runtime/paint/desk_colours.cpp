/*
 * Maps colour codes to Qt colours, named codes first and the rest as packed RGB.
 */
#include "runtime/paint/desk_colours.h"

namespace vx {

std::optional<QColor> to_qcolor(colour code)
{
    switch (code) {
    case colours::transparent:
        return std::nullopt;
    case colours::window_text:
        return QColor(Qt::black);
    case colours::button_face:
        return QColor(240, 240, 240);
    case colours::link:
        return QColor(0, 0, 255);
    case colours::workspace:
        return QColor(171, 171, 171);
    default:
        // Red is in the lowest byte: 0x800000 gives (0, 0, 128), a navy.
        return QColor(code & 0xff, code >> 8 & 0xff, code >> 16 & 0xff);
    }
}

} // namespace vx
