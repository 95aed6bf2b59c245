/*
 * Keeps picture names by number and makes an icon from one on request, loading the picture each
 * time.
 */
#include "runtime/ui/picture_list.h"

#include "runtime/paint/picture_library.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace vx {

int picture_list::add(const QString& name)
{
    // A name added twice gets two numbers.
    names_.push_back(name);
    return static_cast<int>(names_.size());
}

QIcon picture_list::icon(int number) const
{
    if (number < 1 || number > static_cast<int>(names_.size()))
        return {};
    QImage found = load_picture(names_[static_cast<std::size_t>(number - 1)]);
    if (found.isNull())
        return {};
    if (mask_ >= 0 && mask_ <= 0xffffff) {
        found = found.convertToFormat(QImage::Format_ARGB32);
        // Red is the lowest byte of a colour: 0x0000ff masks pure red and 0xff0000 pure blue.
        // Pixels are compared without regard to their own alpha, and those that match become fully
        // transparent.
        const QRgb masked = qRgb(mask_ & 0xff, mask_ >> 8 & 0xff, mask_ >> 16 & 0xff);
        for (int y = 0; y < found.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(found.scanLine(y));
            for (int x = 0; x < found.width(); ++x)
                if ((line[x] | 0xff000000) == masked)
                    line[x] = 0;
        }
    }
    return QIcon(QPixmap::fromImage(found));
}

} // namespace vx
