#pragma once

#include <QString>
#include <Qt>

#include <random>
#include <vector>

namespace desk::walk {

/// What the world around the desk does between two keys: the books' disk fails the next write, or is
/// full for a few writes or until it heals; the printouts cannot be written until mended; the clock is set
/// back or jumps ahead, as a time server corrects it; another desk settles the day up to the present moment.
enum class world_change {
    disk_fails_once,
    disk_full,
    disk_heals,
    print_fails,
    print_mended,
    clock_back,
    clock_ahead,
    day_settled
};

/// One thing a cashier does at the keyboard: types a text (Chinese through the input method), presses
/// a key, presses Alt with a letter, or, after a finished charge, starts the next form with a payer,
/// Enter, Enter, a code and Enter. Opening the charging window again after it was closed counts as one
/// too, and so does a change of the world around the desk, drawn with the keys so that a walk replays
/// it.
struct cashier_key {
    enum class kind { text, key, access, next_form, reopen, world };
    kind what = kind::key;
    world_change change = world_change::disk_heals;
    /// How far the clock is set back or ahead, in minutes; how many writes a full disk fails.
    int amount = 0;
    /// The text typed; the payer of the next form.
    QString text;
    /// The code typed into the next form's first line.
    QString code;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    /// The access letter, upper case.
    char letter = 0;
};

/// As the failure report shows it: «张三», Enter, Shift+Tab, Alt+S, next form «李四» XCG.
QString spelled(const cashier_key& done);
QString spelled(const std::vector<cashier_key>& done);
QString spelled(world_change change, int amount);

/// What is in front, and so which keys a cashier would press there.
enum class place { charging, payment, recall, grant, message_box, other };

/// A key of the cashier's vocabulary for what is in front, drawn from `random`.
cashier_key draw_key(place where, std::mt19937_64& random);

/// Where the cursor stands at the charging window, as the cashier sees it.
enum class cursor { payer, code, quantity, stored_receipt, elsewhere };

/// What a cashier does on purpose, key by key, seeing where the cursor is: a payer with Enter, Enter; a
/// code that fits one item, or a quantity, with Enter; the text in a cell rubbed out; Alt+S; 换票 on a
/// stored receipt; in the payment an amount, Enter and Alt+Q; in the authorisation the administrator
/// chosen with Down and Enter, the password `password` typed, Enter and Enter. Empty where nothing is
/// planned there.
std::vector<cashier_key> draw_phrase(place where, cursor at, const QString& password,
                                     std::mt19937_64& random);

/// A code or initials that fit exactly one item of the walk's price list, and that item's code.
struct one_item {
    const char* typed;
    const char* code;
};
const std::vector<one_item>& codes_of_one_item();
/// The next form after a finished charge, drawn from `random`.
cashier_key draw_next_form(std::mt19937_64& random);
/// A change of the world, drawn from `random`: a disk that fails once, or is full for a few writes; the
/// printouts broken for a while; the clock set back by a few minutes, ahead by up to a few hours; a day
/// settled.
cashier_key draw_world_change(std::mt19937_64& random);

} // namespace desk::walk
