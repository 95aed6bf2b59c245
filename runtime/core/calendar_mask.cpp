/*
 * Edits a date or a time as text of a fixed pattern, in which digits are overwritten in place and
 * separators stay. The text is either empty, which stands for null, or as long as the pattern,
 * with 0 in the digits not yet typed. The editing methods take an edit_state and answer a changed
 * one, or the given one where the edit is not possible. Half-typed text need not be a real date:
 * moment_in decides that when read, show or spin needs a moment.
 */
#include "runtime/core/clock.h"
#include "runtime/core/masks.h"

#include <algorithm>

namespace vx {

using namespace std::chrono;

namespace {

bool is_digit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Years and months step on the calendar and keep the day where the month has it; the rest step in time.
std::optional<datetime> stepped(datetime moment, calendar_field field, int steps)
{
    calendar_parts parts = parts_of(moment);
    switch (field) {
    case calendar_field::year:
    case calendar_field::month: {
        // Months are counted from January of year 0, so that carrying into the year is plain
        // division. 2024-01-31 and one month more: 2024 * 12 + 0 + 1 = 24289, which is year 2024,
        // remainder 1, so February, and the day drops from 31 to 29.
        const long long months =
            parts[0] * 12LL + parts[1] - 1 + (field == calendar_field::year ? 12LL : 1LL) * steps;
        // 12 is January of year 1 and 119999 is December 9999, the range that moment_of accepts.
        if (months < 12 || months >= 10000 * 12LL)
            return std::nullopt;
        parts[0] = int(months / 12);
        parts[1] = int(months % 12) + 1;
        const year_month_day_last last{year{parts[0]} / month(unsigned(parts[1])) / std::chrono::last};
        parts[2] = std::min(parts[2], int(unsigned(last.day())));
        return moment_of(parts);
    }
    case calendar_field::day:
        // Going through parts_of and moment_of turns a result outside the years 1 to 9999 into
        // nothing.
        return moment_of(parts_of(moment + days{steps}));
    case calendar_field::hour:
        return moment_of(parts_of(moment + hours{steps}));
    case calendar_field::minute:
        return moment_of(parts_of(moment + minutes{steps}));
    case calendar_field::second:
        break;
    }
    return moment_of(parts_of(moment + seconds{steps}));
}

} // namespace

calendar_mask::calendar_mask(QStringView pattern, value_kind kind)
    : pattern_(pattern.toString()), places_(calendar_places(pattern)), kind_(kind)
{
}

bool calendar_mask::is_place(qsizetype at) const
{
    return std::any_of(places_.begin(), places_.end(), [at](const calendar_place& place) {
        return at >= place.start && at < place.start + place.length;
    });
}

// Answers the position itself if it is a digit's, else the next one that is, or the pattern's size
// when none is left.
qsizetype calendar_mask::next_place(qsizetype at) const
{
    while (at < pattern_.size() && !is_place(at))
        ++at;
    return at;
}

QString calendar_mask::form(const QString& text) const
{
    // Text of any other length, the empty text above all, starts afresh as zeros: "YYYY-MM-DD"
    // becomes "0000-00-00".
    if (text.size() == pattern_.size())
        return text;
    QString blank = pattern_;
    for (qsizetype at = 0; at < blank.size(); ++at)
        if (is_place(at))
            blank[at] = u'0';
    return blank;
}

std::optional<datetime> calendar_mask::moment_in(QStringView text) const
{
    if (text.size() != pattern_.size())
        return std::nullopt;
    // Separators must match the pattern exactly. The zero form passes this test, but moment_of
    // then refuses its year, month or day 0.
    for (qsizetype at = 0; at < text.size(); ++at)
        if (is_place(at) ? !is_digit(text[at]) : text[at] != pattern_[at])
            return std::nullopt;
    // A month or a year alone is its first day.
    calendar_parts parts = {1900, 1, 1, 0, 0, 0};
    for (const calendar_place& place : places_)
        parts[std::size_t(place.field)] = text.mid(place.start, place.length).toInt();
    return moment_of(parts);
}

edit_state calendar_mask::cleared(edit_state state, qsizetype from, qsizetype to, qsizetype cursor) const
{
    for (qsizetype at = from; at < to; ++at)
        if (is_place(at))
            state.text[at] = u'0';
    // Once the last typed digit is gone the text becomes empty rather than a row of zeros, so that
    // read answers null for it.
    if (std::all_of(places_.begin(), places_.end(), [&](const calendar_place& place) {
            return std::all_of(state.text.begin() + place.start,
                               state.text.begin() + place.start + place.length,
                               [](QChar digit) { return digit == u'0'; });
        }))
        return {};
    state.cursor = state.anchor = int(cursor);
    return state;
}

QString calendar_mask::show(const value& shown) const
{
    std::optional<datetime> moment;
    std::optional<time_of_day> time_alone;
    // Text is tried in the pattern's own form first, because read hands back such text unchanged
    // for kinds other than date, time and datetime.
    if (shown.kind() == value_kind::text)
        moment = moment_in(shown.text());
    if (!moment && shown.kind() != value_kind::time)
        moment = shown.to_datetime();
    if (!moment && (shown.kind() == value_kind::text || shown.kind() == value_kind::time))
        time_alone = shown.to_time();
    // A time alone is put on day zero of the chrono calendar, 1970-01-01. That day must not be
    // shown, so a pattern with date places shows nothing.
    if (time_alone && !has_date_places(places_))
        moment = datetime{*time_alone};
    return moment ? filled(pattern_, places_, parts_of(*moment)) : QString();
}

std::optional<value> calendar_mask::read(const QString& text) const
{
    // Null and failure differ here: empty text is a null value, while incomplete or impossible
    // text gives no value at all.
    if (text.isEmpty())
        return value();
    const auto moment = moment_in(text);
    if (!moment)
        return std::nullopt;
    switch (kind_) {
    case value_kind::date:
        return value(date_of(*moment));
    case value_kind::time:
        return value(time_of(*moment));
    case value_kind::datetime:
        return value(*moment);
    default:
        return value(text);
    }
}

edit_state calendar_mask::type(edit_state state, QStringView characters) const
{
    if (characters.isEmpty())
        return state;
    // The work is done on a copy, so one refused character drops the whole input, selection
    // clearing included, and pasted text goes in entirely or not at all.
    edit_state typed{form(state.text)};
    const auto [from, to] = selection({typed.text, state.cursor, state.anchor});
    for (qsizetype at = from; at < to; ++at)
        if (is_place(at))
            typed.text[at] = u'0';
    qsizetype cursor = from;
    // With "YYYY-MM-DD", typing 2024 moves the cursor from 3 past the separator to 5. A "-" typed
    // then matches the character just stepped over and changes nothing, so dates can be typed with
    // or without separators.
    for (const QChar character : characters) {
        if (is_digit(character)) {
            cursor = next_place(cursor);
            if (cursor == typed.text.size())
                return state;
            typed.text[cursor] = character;
            cursor = next_place(cursor + 1);
        } else if (cursor < pattern_.size() && !is_place(cursor) && pattern_[cursor] == character) {
            cursor = next_place(cursor + 1);
        } else if (cursor == 0 || is_place(cursor - 1) || pattern_[cursor - 1] != character) {
            return state; // a separator is welcome only where the cursor is at it or has just stepped over it
        }
    }
    typed.cursor = typed.anchor = int(cursor);
    return typed;
}

edit_state calendar_mask::backspace(edit_state state) const
{
    if (state.text.size() != pattern_.size())
        return state;
    const auto [from, to] = selection(state);
    if (from != to)
        return cleared(state, from, to, from);
    // Separators to the left are skipped: in "2024-05-01" with the cursor at 5, the digit at 3 is
    // cleared, giving "2020-05-01" with the cursor at 3.
    qsizetype at = from;
    while (at > 0 && !is_place(at - 1))
        --at;
    if (at == 0)
        return state;
    return cleared(state, at - 1, at, at - 1);
}

edit_state calendar_mask::erase(edit_state state) const
{
    if (state.text.size() != pattern_.size())
        return state;
    const auto [from, to] = selection(state);
    if (from != to)
        return cleared(state, from, to, from);
    const qsizetype at = next_place(from);
    if (at == pattern_.size())
        return state;
    // The text does not close up, so the cursor moves on to the next digit; repeated calls then
    // clear one digit after another.
    return cleared(state, at, at + 1, next_place(at + 1));
}

edit_state calendar_mask::spin(edit_state state, int steps) const
{
    const qsizetype cursor = selection(state).first;
    // The first spin in an empty field only fills in the present moment; the steps are not
    // applied.
    if (state.text.isEmpty()) {
        const QString present = filled(pattern_, places_, parts_of(now()));
        return {present, int(cursor), int(cursor)};
    }
    const auto moment = moment_in(state.text);
    if (!moment)
        return state;
    // The part that the cursor is in or has just left.
    auto place = std::find_if(places_.rbegin(), places_.rend(), [cursor](const calendar_place& candidate) {
        return candidate.start <= cursor;
    });
    const calendar_field field = place == places_.rend() ? places_.front().field : place->field;
    const auto next = stepped(*moment, field, steps);
    if (!next)
        return state;
    return {filled(pattern_, places_, parts_of(*next)), int(cursor), int(cursor)};
}

bool calendar_mask::is_full(const edit_state& state) const
{
    // After the last digit next_place answers the pattern's size, even across closing separators,
    // so typing that digit brings the cursor to the end.
    return !state.text.isEmpty() && state.cursor == state.text.size();
}

} // namespace vx
