#include "furniture/bitmap_header.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

// The file header: "BM", the file's size, two reserved words and where the pixels start.
constexpr qint64 file_header_size = 14;
// The oldest information header has 16-bit sizes; every later one starts as the 40-byte one does.
constexpr std::uint32_t core_header_size = 12;
constexpr std::uint32_t info_header_size = 40;

std::uint32_t little_endian(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool shown_depth(std::int32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

bool read_bitmap_header(const QString& path, stru_bitmap& into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(file_header_size + info_header_size);
    if (head.size() < file_header_size + 4 || !head.startsWith("BM"))
        return false;
    const std::uint32_t header_size = little_endian(head, file_header_size, 4);
    const qsizetype at = file_header_size + 4;
    stru_bitmap read;
    if (header_size == core_header_size && head.size() >= file_header_size + core_header_size) {
        read.bmwidth = static_cast<std::int32_t>(little_endian(head, at, 2));
        read.bmheight = static_cast<std::int32_t>(little_endian(head, at + 2, 2));
        read.bmplanes = static_cast<std::int32_t>(little_endian(head, at + 4, 2));
        read.bmbitspixel = static_cast<std::int32_t>(little_endian(head, at + 6, 2));
    } else if (header_size >= info_header_size && head.size() >= file_header_size + info_header_size) {
        read.bmwidth = static_cast<std::int32_t>(little_endian(head, at, 4));
        // A negative height marks rows stored from the top down.
        const auto height = static_cast<std::int32_t>(little_endian(head, at + 4, 4));
        read.bmheight = height == INT32_MIN ? 0 : std::abs(height);
        read.bmplanes = static_cast<std::int32_t>(little_endian(head, at + 8, 2));
        read.bmbitspixel = static_cast<std::int32_t>(little_endian(head, at + 10, 2));
    } else {
        return false;
    }
    if (read.bmwidth <= 0 || read.bmheight <= 0 || read.bmwidth > INT16_MAX || read.bmheight > INT16_MAX ||
        read.bmplanes != 1 || !shown_depth(read.bmbitspixel))
        return false;
    // Scan lines of a loaded bitmap are padded to whole 16-bit words.
    read.bmwidthbytes = (read.bmwidth * read.bmbitspixel + 15) / 16 * 2;
    into = read;
    return true;
}
