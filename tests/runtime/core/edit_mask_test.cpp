/*
 * Checks an edit mask, which turns keystrokes, deletions and spin steps into new edit states and
 * converts between text and typed values. The editing calls take a state and return another, so a
 * sequence has to pass each result on to the next call, as the typing helper does. Three families
 * are covered: calendar masks with fixed places, number masks with digits around a point, and text
 * masks that count characters. Many comparisons cover the whole state, so a wrong cursor or
 * selection fails even when the text is right.
 */
#include "runtime/core/clock.h"
#include "runtime/core/edit_mask.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using vx::edit_mask;
using vx::edit_state;
using vx::value;
using vx::value_kind;

namespace {

const vx::date march_7 = local_days{2026y / 3 / 7};
// A different hour, minute and second make swapped time parts visible; the spin test also sets its
// clock to this moment.
const vx::datetime moment = march_7 + hours{9} + minutes{4} + seconds{5};

/// Key by key, as the cashier types.
edit_state typed(const edit_mask& mask, const char* keys, edit_state state = {})
{
    // Sends one UTF-16 unit per call, so a character made of two units would arrive in halves;
    // such text has to go to type() in one piece.
    for (const QChar key : QString::fromUtf8(keys))
        state = mask.type(state, QStringView(&key, 1));
    return state;
}

edit_state at(const char* text, int cursor, int anchor = -1)
{
    // A negative anchor means no selection, so the anchor joins the cursor. Given both, the cursor
    // may lie on either side: at(text, 10, 0) selects the same ten places as at(text, 0, 10).
    return {QString::fromUtf8(text), cursor, anchor < 0 ? cursor : anchor};
}

value number(const char* text)
{
    // The result is dereferenced unchecked, so the text must be a readable decimal.
    return *vx::decimal::parse(QString::fromUtf8(text));
}

} // namespace

TEST(edit_mask, calendar_masks_overtype_and_step_over_separators)
{
    // The first accepted digit brings up the whole pattern with zeros in the open places, so "2"
    // gives "2000-00-00". A typed separator is optional, and a second one in a row changes
    // nothing.
    const struct {
        const char* pattern;
        const char* keys;
        const char* text;
        bool full;
    } cases[] = {
        {"yyyy-mm-dd", "20260307", "2026-03-07", true},
        {"YYYY-MM-DD", "2026-03-07", "2026-03-07", true},
        {"yyyy-mm-dd", "2", "2000-00-00", false},
        {"yyyy-mm-dd", "2026-", "2026-00-00", false},
        {"yyyy-mm-dd", "2026--", "2026-00-00", false},
        {"YYYY-MM-DD HH:MM:SS", "20260307090405", "2026-03-07 09:04:05", true},
        {"YYYY-MM-DD HH:MM:SS", "2026-03-07 09:04:05", "2026-03-07 09:04:05", true},
        {"yyyy-mm", "201005", "2010-05", true},
        {"YYYY", "2010", "2010", true},
        {"yyyy-mm-dd", "a", "", false},
        {"yyyy-mm-dd", "2026/", "2026-00-00", false},    // the "/" does not fit
        {"yyyy-mm-dd", "202603071", "2026-03-07", true}, // nor a digit beyond the last place
    };
    for (const auto& test : cases) {
        const edit_mask mask(QString::fromUtf8(test.pattern), value_kind::date);
        const edit_state state = typed(mask, test.keys);
        EXPECT_EQ(state.text, test.text) << test.pattern << " typing " << test.keys;
        EXPECT_EQ(mask.is_full(state), test.full) << test.pattern << " typing " << test.keys;
    }
    const edit_mask mask(u"yyyy-mm-dd"_qs, value_kind::date);
    // After the fourth digit the cursor has already passed the separator at 4 and waits at 5, the
    // first month place.
    EXPECT_EQ(typed(mask, "2026"), at("2026-00-00", 5));
    EXPECT_EQ(mask.type(at("2026-03-07", 0, 10), u"2026-12-31"), at("2026-12-31", 10));
    // The selected month is cleared to zeros before the key lands, so "03" becomes "10" and not
    // "13".
    EXPECT_EQ(mask.type(at("2026-03-07", 5, 7), u"1"), at("2026-10-07", 6));
    // The cursor stands before the separator, so the digit goes to place 5 and the month becomes
    // 13. Typing does not check the calendar; reading does.
    EXPECT_EQ(mask.type(at("2026-03-07", 4), u"1"), at("2026-13-07", 6));
    // A refused key must not clear the selection it would have replaced.
    EXPECT_EQ(mask.type(at("2026-03-07", 0, 10), u"x"), at("2026-03-07", 0, 10));
}

TEST(edit_mask, calendar_masks_clear_to_zeros_and_then_to_empty)
{
    const edit_mask mask(u"yyyy-mm-dd"_qs, value_kind::date);
    // The character before the cursor is a separator, so the digit before that is zeroed: 2026
    // becomes 2020 and the cursor moves to 3.
    EXPECT_EQ(mask.backspace(at("2026-03-07", 5)), at("2020-03-07", 3));
    EXPECT_EQ(mask.backspace(at("2026-03-07", 0)), at("2026-03-07", 0));
    // Clearing forward moves the cursor on as well, here from 6 over the separator to 8.
    EXPECT_EQ(mask.erase(at("2026-03-07", 6)), at("2026-00-07", 8));
    EXPECT_EQ(mask.erase(at("2026-03-07", 10)), at("2026-03-07", 10));
    EXPECT_EQ(mask.backspace(at("2026-03-07", 5, 10)), at("2026-00-00", 5));
    EXPECT_EQ(mask.erase(at("2026-03-07", 10, 0)), edit_state{});
    // Zeroing the last digit other than 0 leaves nothing entered, so the result is the empty state
    // and not a row of zeros.
    EXPECT_EQ(mask.backspace(at("0001-00-00", 4)), edit_state{});
}

TEST(edit_mask, calendar_masks_read_only_days_that_exist)
{
    // Two outcomes must stay apart: value() is a successful read of null from an empty field,
    // while nullopt refuses the text. Parts the pattern lacks take their lowest value, so "2010"
    // reads as 1 January and a date alone as midnight. A mask of kind text returns the characters
    // without making a date of them.
    const struct {
        const char* pattern;
        value_kind kind;
        const char* text;
        std::optional<value> read;
    } cases[] = {
        {"yyyy-mm-dd", value_kind::date, "2026-03-07", value(march_7)},
        {"YYYY-MM-DD HH:MM:SS", value_kind::datetime, "2026-03-07 09:04:05", value(moment)},
        {"YYYY-MM-DD", value_kind::datetime, "2026-03-07", value(vx::datetime{march_7})},
        {"yyyy-mm", value_kind::date, "2010-05", value(vx::date{2010y / 5 / 1})},
        {"YYYY", value_kind::date, "2010", value(vx::date{2010y / 1 / 1})},
        {"hh:mm", value_kind::time, "09:04", value(hours{9} + minutes{4})},
        {"yyyy-mm-dd", value_kind::date, "", value()},
        {"yyyy-mm-dd", value_kind::date, "2026-02-30", std::nullopt},
        {"yyyy-mm-dd", value_kind::date, "2026-00-00", std::nullopt},
        {"YYYY-MM-DD HH:MM:SS", value_kind::datetime, "2026-03-07 24:00:00", std::nullopt},
        {"yyyy-mm-dd", value_kind::date, "2026-3-7", std::nullopt},
        {"yyyy-mm-dd", value_kind::date, "2026/03/07", std::nullopt},
        {"yyyy-mm", value_kind::text, "2010-05", value("2010-05")},
    };
    for (const auto& test : cases)
        EXPECT_EQ(edit_mask(QString::fromUtf8(test.pattern), test.kind).read(QString::fromUtf8(test.text)),
                  test.read)
            << test.pattern << " reading " << test.text;
}

TEST(edit_mask, calendar_masks_show_their_own_part)
{
    // Text is shown only if it supplies the date parts the pattern needs: "2010-04" fills YYYY-MM
    // but gives nothing for YYYY-MM-DD. A missing time is shown as midnight, and the integer
    // 20260307 is not taken for a date.
    const struct {
        const char* pattern;
        value shown;
        const char* text;
    } cases[] = {
        {"yyyy-mm-dd", march_7, "2026-03-07"},
        {"YYYY-MM", march_7, "2026-03"},
        {"YYYY", "2010-01-01", "2010"},
        {"YYYY-MM", "2010-04", "2010-04"},
        {"YYYY-MM-DD", "2010-04", ""},
        {"YYYY-MM-DD HH:MM:SS", "2010-01-01", "2010-01-01 00:00:00"},
        {"YYYY-MM-DD HH:MM:SS", moment, "2026-03-07 09:04:05"},
        {"hh:mm:ss", vx::time_of(moment), "09:04:05"},
        {"yyyy-mm-dd", vx::time_of(moment), ""},
        {"yyyy-mm-dd", "hello", ""},
        {"yyyy-mm-dd", value(), ""},
        {"yyyy-mm-dd", 20260307, ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(edit_mask(QString::fromUtf8(test.pattern), value_kind::date).show(test.shown), test.text)
            << test.pattern << " showing " << test.shown.text().toStdString();
}

TEST(edit_mask, calendar_masks_spin_the_part_under_the_cursor)
{
    // A cursor just behind a part still belongs to it, so 7 spins the month. Month and year steps
    // shorten the day to fit, as in 31 January to 28 February, while day and time steps carry
    // over: 23:59:59 plus one second is the next midnight. A step past year 9999 or from a day
    // that does not exist leaves the text alone.
    const struct {
        const char* pattern;
        edit_state before;
        int steps;
        const char* after;
    } cases[] = {
        {"yyyy-mm-dd", at("2026-01-31", 5), 1, "2026-02-28"},
        {"yyyy-mm-dd", at("2026-01-15", 7), -1, "2025-12-15"},
        {"yyyy-mm-dd", at("2026-02-28", 8), 1, "2026-03-01"},
        {"yyyy-mm-dd", at("2026-02-28", 10), 1, "2026-03-01"},
        {"yyyy-mm-dd", at("2024-02-29", 0), 1, "2025-02-28"},
        {"yyyy-mm-dd", at("2024-02-29", 2), -4, "2020-02-29"},
        {"yyyy-mm-dd", at("9999-12-31", 0), 1, "9999-12-31"},
        {"yyyy-mm-dd", at("2026-02-30", 8), -1, "2026-02-30"},
        {"yyyy-mm", at("2026-12", 6), 1, "2027-01"},
        {"YYYY-MM-DD HH:MM:SS", at("2026-03-07 23:59:59", 17), 1, "2026-03-08 00:00:00"},
        {"YYYY-MM-DD HH:MM:SS", at("2026-03-07 23:59:59", 14), 2, "2026-03-08 00:01:59"},
        {"YYYY-MM-DD HH:MM:SS", at("2026-03-07 00:30:00", 11), -1, "2026-03-06 23:30:00"},
        {"yyyy-mm-dd hh:mm:ss", at("", 0), 1, "2026-03-07 09:04:05"},
    };
    // The clock is not passed to spin(), yet the empty row must come out as its moment, so it has
    // to live through the loop. That row gets the current time itself, without the step added.
    const vx::manual_clock clock(moment);
    for (const auto& test : cases) {
        const edit_state after =
            edit_mask(QString::fromUtf8(test.pattern), value_kind::date).spin(test.before, test.steps);
        EXPECT_EQ(after.text, test.after) << test.before.text.toStdString() << " at " << test.before.cursor;
        // The cursor stays put, so repeated steps keep turning the same part.
        EXPECT_EQ(after.cursor, test.before.cursor);
    }
}

TEST(edit_mask, number_masks_take_so_many_digits_before_and_after_the_point)
{
    // With decimal places a mask is full once the last of them is typed, so "123456" is not full
    // but "12.34" is; without them the whole digits decide. A key that does not fit is dropped and
    // later ones still count.
    const struct {
        const char* pattern;
        value_kind kind;
        const char* keys;
        const char* text;
        bool full;
    } cases[] = {
        {"######.00", value_kind::decimal, "123456", "123456", false},
        {"######.00", value_kind::decimal, "1234567", "123456", false},
        {"######.00", value_kind::decimal, "12.345", "12.34", true},
        {"######.00", value_kind::decimal, "-15.5", "-15.5", false},
        {"######.00", value_kind::decimal, "1.2.", "1.2", false},
        {"######.00", value_kind::decimal, "1a", "1", false},
        {"###", value_kind::integer, "100", "100", true},
        {"###", value_kind::integer, "1000", "100", true},
        {"###", value_kind::integer, "1.", "1", false},
        {"##########", value_kind::decimal, "1234567890", "1234567890", true},
    };
    for (const auto& test : cases) {
        const edit_mask mask(QString::fromUtf8(test.pattern), test.kind);
        const edit_state state = typed(mask, test.keys);
        EXPECT_EQ(state.text, test.text) << test.pattern << " typing " << test.keys;
        EXPECT_EQ(mask.is_full(state), test.full) << test.pattern << " typing " << test.keys;
    }

    const edit_mask price(u"######.00"_qs, value_kind::decimal);
    EXPECT_EQ(price.show(number("14.7")), "14.70");
    // Rounding comes before the width check: 999999.994 becomes 999999.99 and fits, while
    // 999999.995 becomes 1000000.00, seven whole digits, and shows as nothing.
    EXPECT_EQ(price.show(number("999999.994")), "999999.99");
    EXPECT_EQ(price.show(number("999999.995")), "");
    EXPECT_EQ(price.show("abc"), "");
    EXPECT_EQ(price.read(u"-15.5"_qs), number("-15.5"));
    EXPECT_EQ(price.read(u""_qs), value());
    // A lone sign can be on its way to a number, but it is refused as a value rather than read as
    // null or 0.
    EXPECT_EQ(price.read(u"-"_qs), std::nullopt);
    EXPECT_EQ(price.read(u"1234567"_qs), std::nullopt);
    // Removing the point joins both sides into 1250, which six whole places can hold.
    EXPECT_EQ(price.backspace(at("12.50", 3)), at("1250", 2));
    // The same deletion would leave four digits for three places, so it is refused and the state
    // stays as it was.
    EXPECT_EQ(edit_mask(u"###.00"_qs, value_kind::decimal).backspace(at("12.50", 3)), at("12.50", 3));
    EXPECT_EQ(price.erase(at("12.50", 0, 5)), at("", 0));
    // A step is one whole unit wherever the cursor stands; the result is rewritten in the mask's
    // format and the cursor goes to its end.
    EXPECT_EQ(price.spin(at("12.5", 2), 1), at("13.50", 5));

    const edit_mask copies(u"###"_qs, value_kind::integer);
    EXPECT_EQ(copies.read(u"12"_qs)->kind(), value_kind::integer);
    // An empty field counts as 0, so one step up gives 1.
    EXPECT_EQ(copies.spin(at("", 0), 1), at("1", 1));
    EXPECT_EQ(copies.spin(at("999", 3), 1), at("999", 3));
    EXPECT_EQ(copies.spin(at("1", 1), -1), at("0", 1));
}

TEST(edit_mask, text_masks_take_as_many_characters_as_they_are_long)
{
    const edit_mask code(u"##########"_qs, value_kind::text);
    // Here "#" admits digits only, but the value stays text, which is why "0012" keeps its leading
    // zeros when read.
    EXPECT_EQ(typed(code, "12a3").text, "123");
    EXPECT_EQ(typed(code, "12345678901").text, "1234567890");
    EXPECT_TRUE(code.is_full(typed(code, "0012345678")));
    EXPECT_EQ(code.read(u"0012"_qs), value("0012"));
    EXPECT_EQ(code.read(u"12a"_qs), std::nullopt);
    EXPECT_EQ(code.show("XCG"), "");
    EXPECT_EQ(code.spin(at("12", 2), 1), at("12", 2));

    const edit_mask number(u"XXXXXXXXXXXXXXXXXXXX"_qs, value_kind::text);
    EXPECT_EQ(typed(number, "00000500").text, "00000500");
    EXPECT_EQ(number.type(at("", 0), u"发票00000500"), at("发票00000500", 10));
    // Text inserted in one call is taken whole or not at all, so an overlong piece is not cut to
    // 20 characters.
    EXPECT_EQ(number.type(at("", 0), u"000000000000000000001"), at("", 0));
    EXPECT_EQ(number.show(QString(20, u'9')), QString(20, u'9'));

    // A rare Han character is one character of two UTF-16 units.
    const edit_mask pair(u"xx"_qs, value_kind::text);
    const edit_state rare = pair.type(at("", 0), u"𠀀a");
    // The cursor counts UTF-16 units, two for the Han character and one for "a", while the mask's
    // length counts characters and is full at two.
    EXPECT_EQ(rare, at("𠀀a", 3));
    EXPECT_TRUE(pair.is_full(rare));
    // Deleting takes both units at once, since half a pair would be broken text.
    EXPECT_EQ(pair.backspace(at("𠀀a", 2)), at("a", 0));
    EXPECT_EQ(pair.erase(at("𠀀a", 0)), at("a", 0));
}
