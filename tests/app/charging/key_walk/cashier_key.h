#pragma once

#include <QString>
#include <Qt>

#include <random>
#include <vector>

namespace desk::walk {

/// One thing a cashier does at the keyboard: types a text (Chinese through the input method), presses
/// a key, presses Alt with a letter, or, after a finished charge, starts the next form with a payer,
/// Enter, Enter, a code and Enter. Opening the charging window again after it was closed counts as one
/// too.
struct cashier_key {
    enum class kind { text, key, access, next_form, reopen };
    kind what = kind::key;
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

} // namespace desk::walk
