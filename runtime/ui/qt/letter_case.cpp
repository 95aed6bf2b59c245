/*
 * Converts text to upper or lower case with Qt's case mapping; any other choice returns it
 * unchanged.
 */
#include "runtime/ui/qt/letter_case.h"

namespace vx::qt {

QString in_case(const QString& text, letter_case converted)
{
    switch (converted) {
    case letter_case::upper:
        return text.toUpper();
    case letter_case::lower:
        return text.toLower();
    default:
        return text;
    }
}

} // namespace vx::qt
