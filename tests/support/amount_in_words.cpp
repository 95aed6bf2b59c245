#include "tests/support/amount_in_words.h"

namespace vx::test {

namespace {

const QString digits = "零壹贰叁肆伍陆柒捌玖";
const QString places = "仟佰拾";
const QString groups[] = {"", "万"};
constexpr std::int64_t yi = 100'000'000;

// The yuan: four digits to a group, each digit with its place; a run of zeros between two digits is
// one 零, and zeros at the end of a group, or a group of zeros, are not written. Beyond 亿 the banks
// have no group word: the count of 亿 is written out itself, so 10^12 is 壹万亿.
QString yuan_in_words(std::int64_t yuan)
{
    if (yuan >= yi) {
        const QString above = yuan_in_words(yuan / yi) + "亿";
        const QString below = QString::number(yuan % yi).rightJustified(8, '0');
        if (yuan % yi == 0)
            return above;
        const bool zero_between = QString::number(yuan / yi).endsWith('0') || below.startsWith('0');
        return above + (zero_between ? "零" : "") + yuan_in_words(yuan % yi);
    }
    const QString figure = QString::number(yuan);
    QString words;
    bool zero_pending = false;
    bool group_has_digit = false;
    for (qsizetype index = 0; index < figure.size(); ++index) {
        const int digit = figure[index].digitValue();
        const qsizetype position = figure.size() - 1 - index;
        if (digit == 0) {
            zero_pending = !words.isEmpty();
        } else {
            if (zero_pending)
                words += digits[0];
            zero_pending = false;
            words += digits[digit];
            if (position % 4 != 0)
                words += places[3 - position % 4];
            group_has_digit = true;
        }
        if (position % 4 == 0) {
            if (group_has_digit)
                words += groups[position / 4];
            group_has_digit = false;
        }
    }
    return words;
}

} // namespace

QString amount_in_words(std::int64_t fen)
{
    if (fen < 0)
        return "负" + amount_in_words(-fen);
    const std::int64_t yuan = fen / 100;
    const int jiao = static_cast<int>(fen / 10 % 10);
    const int cents = static_cast<int>(fen % 10);
    QString words = yuan > 0 ? yuan_in_words(yuan) + "元" : QString(fen == 0 ? "零元" : "");
    if (jiao > 0)
        words += digits[jiao] + QString("角");
    else if (cents > 0 && yuan > 0)
        words += digits[0];
    if (cents > 0)
        return words + digits[cents] + "分";
    return words + "整";
}

} // namespace vx::test
