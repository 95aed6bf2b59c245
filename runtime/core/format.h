#pragma once

#include "runtime/core/value.h"

namespace vx {

/// A value in a display format. Any pattern gives some text; null gives "".
///  - "" and "[general]", in any case: the plain form.
///  - Numbers: "0" a digit, "#" a digit where needed, ".", "," and "%", as in "#####.00". The whole
///    part is never cut and has at least one digit, so a half is "0.50".
///  - Dates and times: YYYY, MM, DD, HH, MM and SS in any case (MM after HH or before SS is the
///    minute); other characters stand for themselves.
///  - Texts: "@" is the next character of the text, others stand for themselves, as in "*********".
QString format(const value& shown, QStringView pattern);

} // namespace vx
