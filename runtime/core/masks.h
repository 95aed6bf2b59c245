#pragma once

#include "runtime/core/calendar_pattern.h"
#include "runtime/core/edit_mask.h"

#include <QList>

#include <utility>

namespace vx {

// The three kinds of edit mask behind edit_mask, each made from the pattern when it is needed.

/// The ends of the selection, within the text.
std::pair<qsizetype, qsizetype> selection(const edit_state& state);
/// The selection replaced by `characters`, with the cursor after them.
edit_state replaced(edit_state state, QStringView characters);
/// Without the selection, or else without the character before or after the cursor.
edit_state deleted(edit_state state, bool before);

/// Digits in the fixed places of a date or a time, overtyped one by one between fixed separators.
class calendar_mask {
public:
    calendar_mask(QStringView pattern, value_kind kind);

    QString show(const value& shown) const;
    std::optional<value> read(const QString& text) const;
    edit_state type(edit_state state, QStringView characters) const;
    edit_state backspace(edit_state state) const;
    edit_state erase(edit_state state) const;
    edit_state spin(edit_state state, int steps) const;
    bool is_full(const edit_state& state) const;

private:
    bool is_place(qsizetype at) const;
    qsizetype next_place(qsizetype at) const;
    /// The text in the mask's form: all zeros where it is empty.
    QString form(const QString& text) const;
    std::optional<datetime> moment_in(QStringView text) const;
    /// Zeros in place of the selection, and the empty text once nothing but zeros is left.
    edit_state cleared(edit_state state, qsizetype from, qsizetype to, qsizetype cursor) const;

    QString pattern_;
    std::vector<calendar_place> places_;
    value_kind kind_;
};

/// A sign, at most so many digits before the point and so many after it.
class number_mask {
public:
    number_mask(QStringView pattern, value_kind kind);

    bool fits(QStringView text) const;
    QString show(const value& shown) const;
    std::optional<value> read(const QString& text) const;
    edit_state spin(edit_state state, int steps) const;
    bool is_full(const edit_state& state) const;

private:
    int whole_ = 1;
    int places_ = 0;
    value_kind kind_;
};

/// As many characters as the pattern has; where it has "#" only a digit.
class text_mask {
public:
    explicit text_mask(QStringView pattern);

    bool fits(QStringView text) const;
    QString show(const value& shown) const;
    std::optional<value> read(const QString& text) const;
    edit_state spin(edit_state state, int) const { return state; }
    bool is_full(const edit_state& state) const;

private:
    QList<uint> pattern_;
};

} // namespace vx
