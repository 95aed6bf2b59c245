#pragma once

#include <QByteArray>

#include <cstdint>

/// The header of a loaded bitmap, named after the members of the platform's bitmap header. The
/// wallpaper painter reads only the width and the height.
struct stru_bitmap {
    std::int32_t bmtype = 0;
    std::int32_t bmwidth = 0;      ///< in pixels
    std::int32_t bmheight = 0;     ///< in pixels
    std::int32_t bmwidthbytes = 0; ///< bytes per scan line
    std::int32_t bmplanes = 0;
    std::int32_t bmbitspixel = 0;
    QByteArray bmbits;

    bool operator==(const stru_bitmap&) const = default;
};
