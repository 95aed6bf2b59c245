#pragma once

#include "runtime/core/value.h"

namespace vx {

/// The text of an edit with its cursor and selection, in UTF-16 units.
struct edit_state {
    QString text;
    int cursor = 0;
    int anchor = 0; ///< the other end of the selection; equal to `cursor` where there is none

    bool operator==(const edit_state&) const = default;
};

/// What keys do to the text of a masked edit. A key that does not fit leaves the state as it was.
///  - Calendar masks ("YYYY-MM-DD HH:MM:SS", "YYYY-MM", "YYYY") overtype digit by digit and step over
///    their separators, typed or not. The text is empty or has the mask's whole form, with zeros where
///    nothing has been typed.
///  - Number masks ("######.00", "###") take that many digits before and after the point.
///  - Text masks take as many characters as they are long: "#" a digit, "X" any character.
class edit_mask {
public:
    /// `kind` is what the edit holds, which tells a mask of ten digits from a number of ten digits.
    edit_mask(QString pattern, value_kind kind);

    /// The text that shows a value. A calendar mask also takes a date as text, and shows its own
    /// part of it; what does not fit shows as empty.
    QString show(const value& shown) const;
    /// The value of a text: null for an empty one, nothing for an impossible date. A month or a year
    /// reads as its first day.
    std::optional<value> read(const QString& text) const;

    /// Typed or pasted characters, which replace the selection.
    edit_state type(edit_state state, QStringView characters) const;
    edit_state backspace(edit_state state) const;
    edit_state erase(edit_state state) const;
    /// Steps a number, or the part of a date under the cursor; an empty date becomes the present.
    edit_state spin(edit_state state, int steps) const;
    /// Whether the last place has just been filled, which is when auto-skip moves on.
    bool is_full(const edit_state& state) const;

private:
    QString pattern_;
    value_kind kind_;
};

} // namespace vx
