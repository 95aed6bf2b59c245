#include "app/common/capital_amount.h"

#include <array>
#include <cstdint>

namespace desk {

namespace {

constexpr std::array<QChar, 10> digit_names{u'零', u'壹', u'贰', u'叁', u'肆',
                                            u'伍', u'陆', u'柒', u'捌', u'玖'};
constexpr std::array<QChar, 4> place_names{u'\0', u'拾', u'佰', u'仟'};
constexpr std::array<QChar, 5> group_names{u'\0', u'万', u'亿', u'兆', u'京'};

// The whole yuan, without 元. A zero that stands between written digits is one 零, also across groups.
QString whole_yuan(std::uint64_t yuan)
{
    std::array<int, 20> digits{};
    int count = 0;
    for (; yuan > 0; yuan /= 10)
        digits[count++] = static_cast<int>(yuan % 10);

    QString words;
    bool zero_pending = false;
    for (int position = count - 1; position >= 0; --position) {
        const int digit = digits[position];
        const int place = position % 4;
        const int group = position / 4;
        if (digit == 0) {
            zero_pending = !words.isEmpty();
        } else {
            if (zero_pending)
                words += digit_names[0];
            zero_pending = false;
            words += digit_names[digit];
            if (place > 0)
                words += place_names[place];
        }
        if (place == 0 && group > 0) {
            const bool group_has_digits =
                digits[position] || digits[position + 1] || digits[position + 2] || digits[position + 3];
            if (group_has_digits)
                words += group_names[group];
        }
    }
    return words;
}

} // namespace

QString fc_xiaoxietodaxie(decimal amount)
{
    const std::int64_t fen = amount.units(2);
    if (fen == 0)
        return "零元整";

    QString words = fen < 0 ? "负" : "";
    const std::uint64_t magnitude =
        fen < 0 ? 0 - static_cast<std::uint64_t>(fen) : static_cast<std::uint64_t>(fen);
    const std::uint64_t yuan = magnitude / 100;
    const int jiao = static_cast<int>(magnitude / 10 % 10);
    const int fen_digit = static_cast<int>(magnitude % 10);

    if (yuan > 0)
        words += whole_yuan(yuan) + u'元';
    if (jiao > 0)
        words += QString(digit_names[jiao]) + u'角';
    else if (yuan > 0 && fen_digit > 0)
        words += digit_names[0];
    if (fen_digit > 0)
        words += QString(digit_names[fen_digit]) + u'分';
    else
        words += u'整';
    return words;
}

} // namespace desk
