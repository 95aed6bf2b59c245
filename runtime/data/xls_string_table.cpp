#include "runtime/data/xls_string_table.h"

#include "runtime/data/xls_stream.h"

#include <algorithm>

namespace vx {

namespace {

constexpr std::uint16_t sst = 0x00FC;
constexpr std::uint16_t continue_record = 0x003C;
constexpr std::uint16_t extsst = 0x00FF;

// A reader's index may hold at most this many buckets.
constexpr std::size_t max_buckets = 128;

struct bucket {
    std::uint32_t position; ///< of the text's header in the stream
    std::uint16_t offset;   ///< of the text's header from the start of its record
};

} // namespace

std::uint32_t xls_string_table::index(const QString& text)
{
    ++uses_;
    if (const auto found = indices_.constFind(text); found != indices_.cend())
        return *found;
    const auto added = static_cast<std::uint32_t>(texts_.size());
    indices_.insert(text, added);
    texts_.push_back(text);
    return added;
}

void xls_string_table::write(xls_stream& globals) const
{
    const std::size_t per_bucket = std::max<std::size_t>(8, (texts_.size() + max_buckets - 1) / max_buckets);
    std::vector<bucket> buckets;

    globals.begin(sst);
    globals.u32(uses_);
    globals.u32(static_cast<std::uint32_t>(texts_.size()));
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const QString& text = texts_[i];
        // A text's header (length and flags) and its first character stay together.
        if (globals.record_size() + 5 > xls_stream::max_record_data) {
            globals.end();
            globals.begin(continue_record);
        }
        if (i % per_bucket == 0)
            buckets.push_back({static_cast<std::uint32_t>(globals.size()),
                               static_cast<std::uint16_t>(globals.size() - globals.record_start())});
        globals.u16(static_cast<std::uint16_t>(text.size()));
        globals.u8(1);
        QStringView rest = text;
        for (;;) {
            const auto room =
                static_cast<qsizetype>((xls_stream::max_record_data - globals.record_size()) / 2);
            globals.utf16(rest.first(std::min(room, rest.size())));
            if (room >= rest.size())
                break;
            rest = rest.sliced(room);
            // Characters that go on in the next record repeat the flags byte there.
            globals.end();
            globals.begin(continue_record);
            globals.u8(1);
        }
    }
    globals.end();

    globals.begin(extsst);
    globals.u16(static_cast<std::uint16_t>(per_bucket));
    for (const bucket& each : buckets) {
        globals.u32(each.position);
        globals.u16(each.offset);
        globals.u16(0);
    }
    globals.end();
}

} // namespace vx
