#pragma once

#include "records/stru_bitmap.h"

#include <QString>

/// Reads the header of a bitmap file (.bmp): its width and height in pixels, planes, bits per pixel
/// and the bytes of a scan line, as the platform reports them for a loaded bitmap; `bmbits` stays
/// empty. False, with `into` untouched, where the file cannot be read or is no bitmap of a size
/// that can be shown.
[[nodiscard]] bool read_bitmap_header(const QString& path, stru_bitmap& into);
