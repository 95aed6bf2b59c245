#pragma once

#include <QImage>

namespace vx::test {

/// A white picture of 96 dots to the inch, the resolution at which the desk lays out its screens.
inline QImage white_image(int width, int height)
{
    constexpr int dots_per_metre = 3780;
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    image.fill(Qt::white);
    return image;
}

} // namespace vx::test
