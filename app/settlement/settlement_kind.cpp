/*
 * Defines the three settlement kinds as constant tables and converts between dates, flags, picker
 * texts and titles. Callers take a kind and read its differences from the fields, so the steps
 * themselves need no branch per kind. A period's end goes through propose to a date, the picker's
 * text comes back through flag_from_picker as a flag, and report_title turns that flag into words.
 * The flag's length ties these together: 8, 6 or 4 digits mark a day, month or year.
 */
#include "app/settlement/settlement_kind.h"

#include "runtime/core/format.h"

using namespace std::chrono;

namespace desk {

namespace {

// A day closes at noon: a period that ends in the morning is the day before's business.
date day_of_period(datetime end)
{
    // Noon itself still counts as morning: 2010-05-04 12:00 gives 2010-05-03, and any later time
    // that day gives 2010-05-04.
    const date day = date_of(end);
    return time_of(end) > hours{12} ? day : day - days{1};
}

// A month closes on the 15th: a period that ends by then belongs to the month before.
date month_of_period(datetime end)
{
    // Taking 15 days from a day of at most 15 lands in the previous month: 2010-05-15 becomes
    // 2010-04-30 and 2010-05-01 becomes 2010-04-16. Only the year and month matter to the
    // proposal.
    const date day = date_of(end);
    return unsigned(year_month_day{day}.day()) > 15 ? day : day - days{15};
}

// A year closes at midsummer: a period that ends in January to June belongs to the year before.
date year_of_period(datetime end)
{
    // The month is kept and the day set to 1, so the date exists in the earlier year too:
    // 2012-02-29 becomes 2011-02-01. 2010-06-30 gives 2009-06-01, and 2010-07-01 stays in 2010.
    const year_month_day day{date_of(end)};
    if (day.month() > June)
        return local_days{day.year() / day.month() / 1};
    return local_days{(day.year() - years{1}) / day.month() / 1};
}

} // namespace

// A lower_length of 0 makes rolls_up() false, so the omission and closing texts can stay empty.
// Designated initializers must keep the order in which the struct declares its fields.
const settlement_kind daily_settlement{
    .code = "R",
    .flag_length = 8,
    .lower_length = 0,
    .mask = "YYYY-MM-DD",
    .proposal_format = "YYYY-MM-DD",
    .propose = day_of_period,
    .settle_prompt = "请输入您要结帐的日期!",
    .find_days = 30,
    .find_prompt = "请输入结帐日期时间段!",
    .title_after_settling = "收入结帐报表",
    .title_on_reprint = "收入日结帐报表",
    .follows_every_kind = true,
    .future_checked_first = true,
    .future_refusal = "您输入的结帐日期不能大于当前日期!",
    .delete_refusal = "该日期结帐之后已经有过结帐操作,您不能删除该结帐记录!",
    .sheet_title = "每日结帐",
    .panel_text = "********每日结帐********",
};

// Leaves follows_every_kind and future_checked_first at false, so a month is compared with the
// flags of its own kind, and duplicates are reported before a future month.
const settlement_kind monthly_settlement{
    .code = "Y",
    .flag_length = 6,
    .lower_length = 8,
    .mask = "YYYY-MM",
    .proposal_format = "YYYY-MM",
    .propose = month_of_period,
    .settle_prompt = "请输入您要结帐的月份!",
    .find_days = 365,
    .find_prompt = "请输入结帐月份时间段!",
    .title_after_settling = "收入月结帐报表",
    .title_on_reprint = "收入月结帐报表",
    .future_refusal = "您输入结帐月份大于当前时间,请重新输入!",
    .begin_omission_refusal = "您输入开始日期大于最早一次未月结的日结日期,可能造成单据结帐遗漏!",
    .end_omission_refusal = "您输入截止日期大于最近一次日结日期,可能造成单据结帐遗漏!",
    .delete_refusal = "该月份结帐之后已经有过结帐操作,您不能删除该结帐记录!",
    .sheet_title = "每月结帐",
    .panel_text = "********每月结帐********",
};

// closing_lower is matched against the end of the last month's flag: 201012 passes, 201011 is
// refused with closing_refusal.
const settlement_kind yearly_settlement{
    .code = "N",
    .flag_length = 4,
    .lower_length = 6,
    .mask = "YYYY",
    .proposal_format = "YYYY-MM-01",
    .propose = year_of_period,
    .settle_prompt = "请输入您要结帐的年份!",
    .find_days = 3650,
    .find_prompt = "请输入结帐年月份时间段!",
    .title_after_settling = "收入年结帐报表",
    .title_on_reprint = "收入年结帐报表",
    .future_refusal = "您输入结帐月份大于当前时间,请重新输入!",
    .begin_omission_refusal = "您输入开始日期大于最早一次未年结的月结日期,可能造成单据结帐遗漏!",
    .end_omission_refusal = "您输入截止日期大于最近一次月结日期,可能造成单据结帐遗漏!",
    .closing_lower = "12",
    .closing_refusal = "您输入的截止时间错误,每年结帐须截止到12月份!",
    .delete_refusal = "该年份结帐之后已经有过结帐操作,您不能删除该结帐记录!",
    .sheet_title = "每年结帐",
    .panel_text = "********每年结帐********",
};

namespace {
const settlement_kind* const kinds[] = {&daily_settlement, &monthly_settlement, &yearly_settlement};
} // namespace

int rolled_up_into(const settlement_kind& kind)
{
    // Finds the kind whose lower_length equals this flag length: 8 leads to the month's 6, and 6
    // to the year's 4. Nothing rolls up a year, and the resulting 0 matches no stored flag's
    // length.
    for (const settlement_kind* above : kinds)
        if (above->lower_length == kind.flag_length)
            return above->flag_length;
    return 0;
}

const settlement_kind* kind_of_code(QStringView code)
{
    for (const settlement_kind* kind : kinds)
        if (code == kind->code)
            return kind;
    return nullptr;
}

QString flag_of(date day, int length)
{
    // The date is written with padded zeros before it is cut, so flags of one length sort as text
    // in date order.
    return format(value(day), QStringLiteral("YYYYMMDD")).left(length);
}

std::optional<date> first_day_of_flag(QStringView flag)
{
    static const QString month_and_day = "0101";
    if ((flag.size() != 8 && flag.size() != 6 && flag.size() != 4) ||
        !std::all_of(flag.begin(), flag.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Fills the missing part from the right of "0101": 201005 gains "01" and becomes 20100501,
    // 2010 gains all four digits, and a full day gains none. parse_date then decides whether such
    // a day exists.
    const QString whole = flag.toString() + month_and_day.right(8 - flag.size());
    return parse_date(QString("%1-%2-%3").arg(whole.left(4), whole.mid(4, 2), whole.mid(6, 2)));
}

std::optional<QString> flag_from_picker(const settlement_kind& kind, QStringView text)
{
    const QString shown = text.trimmed().toString();
    std::optional<date> named;
    // Each kind completes the text to a whole date, so that parse_date checks the month and day as
    // well. "2010-05" is read as 2010-05-01 and cut back to 201005. The size tests keep a partly
    // filled mask from being completed.
    if (kind.flag_length == 8)
        named = parse_date(shown);
    else if (kind.flag_length == 6)
        named = shown.size() == 7 ? parse_date(shown + "-01") : std::nullopt;
    else
        named = shown.size() == 4 ? parse_date(shown + "-01-01") : parse_date(shown);
    if (!named)
        return std::nullopt;
    return flag_of(*named, kind.flag_length);
}

QString flag_in_words(QStringView flag)
{
    QString words = flag.left(4).toString() + "年";
    if (flag.size() == 8 || flag.size() == 6)
        words += flag.mid(4, 2).toString() + "月";
    if (flag.size() == 8)
        words += flag.mid(6, 2).toString() + "日";
    return words;
}

QString report_title(const settlement_kind& kind, QStringView flag, bool reprint)
{
    // Flag 201005 on a reprint gives 2010年05月收入月结帐报表. Only the daily kind has different titles for
    // the two cases.
    return flag_in_words(flag) + (reprint ? kind.title_on_reprint : kind.title_after_settling);
}

} // namespace desk
