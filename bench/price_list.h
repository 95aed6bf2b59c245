#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace bench {

/// A charge item as the books hold it.
struct charge_item {
    QString code;
    QString name;
    QString unit;
    std::int64_t price_fen = 0;
};

/// The centre's price list: `count` items (at most 5,000) with names made of the examinations a
/// centre offers, codes made of the names' pinyin codes and prices from 2 to 980 yuan.
std::vector<charge_item> price_list(int count);

} // namespace bench
