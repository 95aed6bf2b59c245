#include "tests/app/charging/key_walk/walk_items.h"

#include "tests/app/charging/key_walk/figure.h"

#include <array>

namespace desk::walk {

namespace {

// Prices with odd fen and one with four places, so that a price rounded on its way into a line shows.
const std::array<walk_item, 5> items{{
    {"XCG", "血常规", "次", "12.50"},
    {"GGN", "肝功能", "次", "35.30"},
    {"XDT", "心电图", "次", "20.125"},
    {"101", "尿常规", "次", "8.80"},
    {"01", "胸片", "张", "59.90"},
}};

} // namespace

std::span<const walk_item> walk_items()
{
    return items;
}

std::optional<std::int64_t> line_price_of(const QString& code)
{
    for (const walk_item& item : items) {
        if (code == QString::fromUtf8(item.code))
            return to_fen(*read_figure(QString::fromUtf8(item.price)));
    }
    return std::nullopt;
}

} // namespace desk::walk
