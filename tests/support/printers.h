#pragma once

// How a failed check shows the desk's texts, values and amounts: as they read, not as the bytes of
// the object. GoogleTest looks for a PrintTo in the namespace of the type printed, so each stands in
// its type's own namespace, QString's being the global one.

#include "runtime/core/decimal.h"
#include "runtime/core/value.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vx {

inline void PrintTo(const value& held, std::ostream* out)
{
    *out << (held.is_null() ? std::string("null") : '"' + held.text().toStdString() + '"');
}

inline void PrintTo(const decimal& number, std::ostream* out)
{
    *out << number.text().toStdString();
}

} // namespace vx
