/*
 * Implements the functions a formula can call and finds them by name in a constant table. Each
 * handler receives its evaluated arguments and the call site, and returns null for arguments it
 * cannot use. Text functions count characters rather than UTF-16 units, so positions are
 * translated to units before a text is cut.
 */
#include "runtime/core/expression_functions.h"

#include "runtime/core/clock.h"
#include "runtime/core/expression_arithmetic.h"
#include "runtime/core/format.h"
#include "runtime/core/text.h"

#include <algorithm>
#include <array>

namespace vx::expr {

namespace {

using arguments = std::span<const value>;

bool any_null(arguments given)
{
    return std::ranges::any_of(given, &value::is_null);
}

/// The UTF-16 index of character `count` of `text` (from 0), or its end; a surrogate pair is one.
qsizetype unit_of_character(QStringView text, std::int64_t count)
{
    // Stops at the end of the text, so a count that is too large is harmless; a lone surrogate
    // counts as one character.
    qsizetype at = 0;
    for (; at < text.size() && count > 0; --count)
        at += text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
    return at;
}

/// `count` characters of `text` from character `from` (from 0).
QString characters(QStringView text, std::int64_t from, std::int64_t count)
{
    const qsizetype start = unit_of_character(text, from);
    // The count is measured in the remainder, from its own start. The start is at most the length
    // of the text, which sliced requires.
    const QStringView rest = text.sliced(start);
    return rest.first(unit_of_character(rest, count)).toString();
}

value is_null(arguments given, const call_site&)
{
    return given[0].is_null() ? 1 : 0;
}

value mod(arguments given, const call_site&)
{
    return remainder(given[0], given[1]);
}

/// round(number, places): half away from zero, to 0 to 12 places.
value rounded(arguments given, const call_site&)
{
    const auto number = given[0].is_null() ? std::nullopt : given[0].to_decimal();
    const auto places = given[1].to_integer();
    // The range is checked on the 64-bit value, before it is narrowed to int.
    if (!number || !places || *places < 0 || *places > decimal::max_places)
        return {};
    return number->rounded(static_cast<int>(*places));
}

/// The colour code of the desk: red in the lowest byte, then green, then blue.
value rgb(arguments given, const call_site&)
{
    std::int64_t code = 0;
    // Runs from blue back to red, so that red ends in the lowest byte: rgb(1, 2, 3) is (3 * 256 +
    // 2) * 256 + 1 = 197121.
    for (int at = 2; at >= 0; --at) {
        const auto part = given[at].to_integer();
        if (!part || *part < 0 || *part > 255)
            return {};
        code = code * 256 + *part;
    }
    return code;
}

value len(arguments given, const call_site&)
{
    if (given[0].is_null())
        return {};
    return character_count(given[0].text());
}

value left(arguments given, const call_site&)
{
    const auto count = given[1].to_integer();
    if (given[0].is_null() || !count || *count < 0)
        return {};
    return characters(given[0].text(), 0, *count);
}

value right(arguments given, const call_site&)
{
    const auto count = given[1].to_integer();
    if (given[0].is_null() || !count || *count < 0)
        return {};
    const QString text = given[0].text();
    // Of "abcde" the last 2 start at character 3. For "abc" and 5 the start would be -2, so it is
    // held at 0 and the whole text comes back. character_count has to count pairs as
    // unit_of_character does.
    return characters(text, std::max<std::int64_t>(0, character_count(text) - *count), *count);
}

/// mid(text, start) takes the rest from character `start` (from 1), mid(text, start, count) that many.
value mid(arguments given, const call_site&)
{
    if (any_null(given))
        return {};
    const auto start = given[1].to_integer();
    // Without a third argument the count is larger than any text, which takes everything to the
    // end. mid("abcdef", 3, 2) starts at index 2 and gives "cd"; a start past the end gives an
    // empty text.
    const auto count = given.size() > 2 ? given[2].to_integer() : std::optional<std::int64_t>(INT64_MAX);
    if (!start || !count || *start < 1 || *count < 0)
        return {};
    return characters(given[0].text(), *start - 1, *count);
}

value string(arguments given, const call_site&)
{
    if (any_null(given))
        return {};
    return given.size() > 1 ? format(given[0], given[1].text()) : given[0].text();
}

value as_date(arguments given, const call_site&)
{
    return given[0].to_date();
}

value as_time(arguments given, const call_site&)
{
    return given[0].to_time();
}

value as_datetime(arguments given, const call_site&)
{
    return given[0].to_datetime();
}

value today(arguments, const call_site&)
{
    // The qualifier is needed, as a plain now would find the handler of that name below or none at
    // all.
    return vx::now();
}

value now(arguments, const call_site&)
{
    return time_of(vx::now());
}

/// 1 for Sunday to 7 for Saturday.
value day_number(arguments given, const call_site&)
{
    const auto day = given[0].to_date();
    if (!day)
        return {};
    // c_encoding gives 0 for Sunday, hence the 1 added.
    return std::chrono::weekday(*day).c_encoding() + 1;
}

value get_row(arguments, const call_site& site)
{
    // Inside a sum this is the row being added, whereas currentrow asks the source and does not
    // follow the sum.
    return site.at.row;
}

value current_row(arguments, const call_site& site)
{
    return site.source.current_row();
}

value page(arguments, const call_site& site)
{
    return site.at.page;
}

value page_count(arguments, const call_site& site)
{
    return site.at.page_count;
}

// Each entry holds the name, the fewest and most arguments, and the handler. Handlers index their
// arguments up to the fewest count without checking, so that number must cover them; mid and
// string test the size before reading their optional last one.
constexpr std::array library{
    function{u"isnull", 1, 1, is_null},
    function{u"mod", 2, 2, mod},
    function{u"round", 2, 2, rounded},
    function{u"rgb", 3, 3, rgb},
    function{u"len", 1, 1, len},
    function{u"left", 2, 2, left},
    function{u"right", 2, 2, right},
    function{u"mid", 2, 3, mid},
    function{u"string", 1, 2, string},
    function{u"date", 1, 1, as_date},
    function{u"time", 1, 1, as_time},
    function{u"datetime", 1, 1, as_datetime},
    function{u"today", 0, 0, today},
    function{u"now", 0, 0, now},
    function{u"daynumber", 1, 1, day_number},
    function{u"getrow", 0, 0, get_row},
    function{u"currentrow", 0, 0, current_row},
    function{u"page", 0, 0, page},
    function{u"pagecount", 0, 0, page_count},
};
// The evaluator collects arguments in an array of max_arguments, which a longer list would
// overrun.
static_assert(std::ranges::all_of(library,
                                  [](const function& f) { return f.most_arguments <= max_arguments; }));

} // namespace

const function* find_function(QStringView name)
{
    for (const function& candidate : library) {
        // The pointer leads into the constant table, so it stays valid and the caller does not own
        // it.
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

} // namespace vx::expr
