#include "app/common/capital_amount.h"

#include <array>
#include <cstdint>

namespace desk {

namespace {

constexpr std::array<QChar, 10> digit_names{u'零', u'壹', u'贰', u'叁', u'肆',
                                            u'伍', u'陆', u'柒', u'捌', u'玖'};
constexpr std::array<QChar, 4> place_names{u'\0', u'拾', u'佰', u'仟'};
// 万 and 亿 are the only group words of the banks' list: 10^12 is 壹万亿, 10^16 壹亿亿.
constexpr std::uint64_t hundred_million = 100'000'000;

// Below 10^8, without 元: each digit with its place word, 万 after the upper four. A run of zeros
// between written digits is one 零.
QString below_hundred_million(std::uint64_t yuan)
{
    std::array<int, 8> digits{};
    int count = 0;
    for (; yuan > 0; yuan /= 10)
        digits[count++] = static_cast<int>(yuan % 10);

    QString words;
    bool zero_pending = false;
    for (int position = count - 1; position >= 0; --position) {
        const int digit = digits[position];
        const int place = position % 4;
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
        if (position == 4 && (digits[4] || digits[5] || digits[6] || digits[7]))
            words += u'万';
    }
    return words;
}

// The whole yuan, without 元: what stands above 10^8 is itself written out and followed by 亿, so
// that no group word beyond 亿 is needed. Zeros between the two parts are one 零, as within a part.
QString whole_yuan(std::uint64_t yuan)
{
    if (yuan < hundred_million)
        return below_hundred_million(yuan);
    const std::uint64_t above = yuan / hundred_million;
    const std::uint64_t below = yuan % hundred_million;
    QString words = whole_yuan(above) + u'亿';
    if (below > 0 && (above % 10 == 0 || below < hundred_million / 10))
        words += digit_names[0];
    return words + below_hundred_million(below);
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
