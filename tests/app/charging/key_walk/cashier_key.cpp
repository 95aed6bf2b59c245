/*
 * Draws what a random cashier does next and spells it out for a report. For each place there is a
 * table of weighted keys, from which one is drawn; phrases give several keys that belong together,
 * and further tables give changes of the world and the next form. All chance comes from the
 * generator passed in, so the same seed and the same calls give the same walk. That makes the
 * order and number of draws part of the behaviour: changing a table changes the walks of existing
 * seeds.
 */
#include "tests/app/charging/key_walk/cashier_key.h"

#include <QKeySequence>
#include <QStringList>

#include <array>
#include <span>

namespace desk::walk {

namespace {

// Each entry of a vocabulary with its weight: how often a cashier does it, roughly.
struct weighted {
    int weight;
    cashier_key key;
};

cashier_key typed(const char* text)
{
    return {.what = cashier_key::kind::text, .text = QString::fromUtf8(text)};
}

// Leaves the kind out, since a cashier_key is a key press by default.
cashier_key pressed(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {.key = key, .modifiers = modifiers};
}

cashier_key access(char letter)
{
    return {.what = cashier_key::kind::access, .letter = letter};
}

// Each text is equally likely; the bounds of the distribution are inclusive, hence N - 1.
template <std::size_t N>
cashier_key one_of(const std::array<const char*, N>& texts, std::mt19937_64& random)
{
    return typed(texts[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)]);
}

const std::array payers{"张三", "李四", "王五", "欧阳娜娜", "Ann Lee", "张", "赵 六"};
const std::array codes{"XCG", "xcg", "GGN", "XDT", "ncg", "XP", "101", "DT", // one item each
                       "X",   "G",   "01",  "1",   "CG",                     // several
                       "ZZZ", "'",   "%",   "_",   "Q"};                     // none
// Besides plain numbers there are zero, a negative, fractions, and a lone point or sign as left by
// someone who stopped typing.
const std::array figures{"0", "1", "2", "3", "5", "9", "12", ".", "-", "0.5", "-1", "1.25"};
// Mostly input that a reader of amounts can trip over: letters, an exponent, spaces around the
// figure, two points, full-width digits, values at and beyond the 64-bit range, and a very small
// fraction.
const std::array amounts{"100",
                         "50",
                         "20",
                         "12.5",
                         "0",
                         "-5",
                         "abc",
                         "1e3",
                         " 20 ",
                         "1.2.3",
                         "9999999999999999999999",
                         "-9223372036854775808",
                         "18446744073709551616",
                         "１２３．５",
                         "0.000000000000000000001"};

// What Enter, Tab and the rest do in each place is the desk's; the walk only says how often.
cashier_key draw(std::span<const weighted> vocabulary, std::mt19937_64& random)
{
    // Picks an entry with a chance of its weight over the total, by walking down the table and
    // taking off each weight passed. With weights 3, 2 and 1 a draw of 4 passes the first, leaves
    // 1 and lands on the second. The table must not be empty and its total must be positive, or
    // the distribution has no valid range.
    int total = 0;
    for (const weighted& entry : vocabulary)
        total += entry.weight;
    int drawn = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const weighted& entry : vocabulary) {
        if (drawn < entry.weight)
            return entry.key;
        drawn -= entry.weight;
    }
    // Not reached while the weights are positive, since the draw is below their total; it gives
    // the function a value on every path.
    return vocabulary.back().key;
}

} // namespace

const std::vector<one_item>& codes_of_one_item()
{
    // Built once and kept for the whole run, so references to it stay valid. Entries are drawn by
    // index, so their order counts for a replay.
    static const std::vector<one_item> fitting{{"XCG", "XCG"}, {"xcg", "XCG"}, {"GGN", "GGN"}, {"XDT", "XDT"},
                                               {"ncg", "101"}, {"XP", "01"},   {"101", "101"}, {"DT", "XDT"}};
    return fitting;
}

cashier_key draw_next_form(std::mt19937_64& random)
{
    const auto& fitting = codes_of_one_item();
    const one_item& item = fitting[std::uniform_int_distribution<std::size_t>(0, fitting.size() - 1)(random)];
    // The item has been drawn before the payer; swapping the two would give other forms for the
    // same seed.
    return {.what = cashier_key::kind::next_form,
            .text = one_of(payers, random).text,
            .code = QString::fromUtf8(item.typed)};
}

cashier_key draw_world_change(std::mt19937_64& random)
{
    const auto world = [](world_change change, int amount = 0) {
        return cashier_key{.what = cashier_key::kind::world, .change = change, .amount = amount};
    };
    const auto between = [&](int least, int most) {
        return std::uniform_int_distribution<int>(least, most)(random);
    };
    // The weights add up to 20. Mending the printouts has 6 of them against 2 for breaking them,
    // so a break tends to be short. Both bounds of between are included, so a full disk fails 2 to
    // 4 writes and the clock jumps at most 180 minutes.
    const weighted vocabulary[] = {
        {3, world(world_change::disk_fails_once)},
        {2, world(world_change::disk_full, between(2, 4))},
        {1, world(world_change::disk_heals)},
        {2, world(world_change::print_fails)},
        {6, world(world_change::print_mended)},
        {2, world(world_change::clock_back, between(1, 4))},
        {1, world(world_change::clock_ahead, between(1, 180))},
        {3, world(world_change::day_settled)},
    };
    return draw(vocabulary, random);
}

cashier_key draw_key(place where, std::mt19937_64& random)
{
    switch (where) {
    case place::charging: {
        // The whole table is built before one entry is chosen, so each one_of advances the
        // generator even when its text is not used. Braces evaluate their entries from first to
        // last, which keeps those draws in a fixed order. The weights add up to 81, so a code and
        // Enter come up 14 times in 81 each.
        const weighted vocabulary[] = {
            {6, one_of(payers, random)},
            {14, one_of(codes, random)},
            {12, one_of(figures, random)},
            {4, pressed(Qt::Key_Backspace)},
            {14, pressed(Qt::Key_Return)},
            {6, pressed(Qt::Key_Tab)},
            {3, pressed(Qt::Key_Backtab, Qt::ShiftModifier)},
            {2, pressed(Qt::Key_Up)},
            {2, pressed(Qt::Key_Down)},
            {2, pressed(Qt::Key_Left)},
            {2, pressed(Qt::Key_Right)},
            {1, pressed(Qt::Key_Escape)},
            {1, pressed(Qt::Key_Space)},
            {1, access('T')},
            {2, access('Z')},
            {5, access('S')},
            {1, access('C')},
            {2, access('H')},
            {1, access('Q')},
        };
        return draw(vocabulary, random);
    }
    case place::payment: {
        // Alt+Q has 6 of 32 and an amount 8, so a payment is seldom left open for long, yet often
        // tried with odd input.
        const weighted vocabulary[] = {
            {8, one_of(amounts, random)},
            {4, one_of(figures, random)},
            {2, pressed(Qt::Key_Backspace)},
            {2, pressed(Qt::Key_Tab)},
            {1, pressed(Qt::Key_Backtab, Qt::ShiftModifier)},
            {4, pressed(Qt::Key_Return)},
            {2, pressed(Qt::Key_Escape)},
            {1, pressed(Qt::Key_Space)},
            {6, access('Q')},
            {2, access('X')},
        };
        return draw(vocabulary, random);
    }
    case place::recall: {
        const weighted vocabulary[] = {
            {2, pressed(Qt::Key_Up)},
            {2, pressed(Qt::Key_Down)},
            {3, pressed(Qt::Key_Return)},
            {1, pressed(Qt::Key_Tab)},
            {1, pressed(Qt::Key_Escape)},
            {1, one_of(figures, random)},
            {1, access('C')},
            {3, access('Q')},
            {3, access('T')},
        };
        return draw(vocabulary, random);
    }
    case place::grant: {
        const weighted vocabulary[] = {
            {3, pressed(Qt::Key_Down)},
            {1, pressed(Qt::Key_Up)},
            {4, pressed(Qt::Key_Return)},
            {2, pressed(Qt::Key_Tab)},
            {1, one_of(figures, random)},
            {1, pressed(Qt::Key_Backspace)},
            {1, pressed(Qt::Key_Escape)},
            {2, access('Q')},
            {2, access('T')},
        };
        return draw(vocabulary, random);
    }
    // Both answers weigh the same, and Enter, Space and Escape are there for whatever the box
    // makes of them.
    case place::message_box: {
        const weighted vocabulary[] = {
            {4, pressed(Qt::Key_Return)},
            {2, pressed(Qt::Key_Space)},
            {2, pressed(Qt::Key_Escape)},
            {3, access('Y')},
            {3, access('N')},
        };
        return draw(vocabulary, random);
    }
    case place::other:
        break;
    }
    // For a place without a table; nothing is drawn from the generator here.
    return pressed(Qt::Key_Escape);
}

std::vector<cashier_key> draw_phrase(place where, cursor at, const QString& password, std::mt19937_64& random)
{
    const cashier_key enter = pressed(Qt::Key_Return);
    // Drawn before the place is looked at, so it uses up a draw even where the phrase does not
    // depend on it. At the charging window 0 and 1 rub out, 2 and 3 press Alt+S, and the other six
    // follow the cursor.
    const int drawn = std::uniform_int_distribution<int>(0, 9)(random);
    // The amount may be one that is no valid figure, so this phrase does not always end in a
    // payment.
    if (where == place::payment)
        return {one_of(amounts, random), enter, access('Q')};
    if (where == place::grant)
        return {
            pressed(Qt::Key_Down), enter, {.what = cashier_key::kind::text, .text = password}, enter, enter};
    if (where != place::charging)
        return {};
    // Six is more than the length of any single code or figure in the lists above.
    if (drawn < 2)
        return std::vector<cashier_key>(6, pressed(Qt::Key_Backspace));
    if (drawn < 4)
        return {access('S')};
    switch (at) {
    case cursor::payer:
        return {one_of(payers, random), enter, enter};
    // Only codes that fit one item are used, not those such as X or ZZZ that fit several or none.
    case cursor::code: {
        const auto& fitting = codes_of_one_item();
        return {
            typed(fitting[std::uniform_int_distribution<std::size_t>(0, fitting.size() - 1)(random)].typed),
            enter};
    }
    case cursor::quantity:
        return {one_of(figures, random), enter};
    case cursor::stored_receipt:
        return {access('H')};
    case cursor::elsewhere:
        break;
    }
    // With the cursor in no known place a plain Enter is the whole phrase.
    return {enter};
}

QString spelled(const cashier_key& done)
{
    // There is no default, so a compiler can point out a kind added later without a spelling.
    switch (done.what) {
    case cashier_key::kind::text:
        return "«" + done.text + "»";
    case cashier_key::kind::access:
        return QString("Alt+%1").arg(QChar(done.letter));
    case cashier_key::kind::next_form:
        return "next form «" + done.text + "» " + done.code;
    case cashier_key::kind::reopen:
        return "open 收费";
    case cashier_key::kind::world:
        return spelled(done.change, done.amount);
    case cashier_key::kind::key:
        break;
    }
    // Qt's own name for this key is Backtab, so it is spelled by hand as the cashier knows it.
    if (done.key == Qt::Key_Backtab)
        return "Shift+Tab";
    // A key sequence takes the key and its modifiers combined in one integer, the modifiers in the
    // high bits; Alt with A comes out as Alt+A.
    return QKeySequence(static_cast<int>(done.key) | static_cast<int>(done.modifiers)).toString();
}

// The amount counts writes for a full disk and minutes for the clock; the other changes ignore it.
QString spelled(world_change change, int amount)
{
    switch (change) {
    case world_change::disk_fails_once:
        return "[the disk fails the next write]";
    case world_change::disk_full:
        return QString("[the disk is full for %1 writes]").arg(amount);
    case world_change::disk_heals:
        return "[the disk heals]";
    case world_change::print_fails:
        return "[the printouts cannot be written]";
    case world_change::print_mended:
        return "[the printouts are mended]";
    case world_change::clock_back:
        return QString("[the clock is set back %1 min]").arg(amount);
    case world_change::clock_ahead:
        return QString("[the clock jumps %1 min ahead]").arg(amount);
    case world_change::day_settled:
        return "[the day is settled up to now]";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString spelled(const std::vector<cashier_key>& done)
{
    QStringList words;
    for (const cashier_key& key : done)
        words << spelled(key);
    return words.join(", ");
}

} // namespace desk::walk
