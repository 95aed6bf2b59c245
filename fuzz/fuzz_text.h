#pragma once

// What the fuzzers make of their bytes.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

/// The bytes as UTF-8, broken sequences included, so that every character can turn up, surrogate
/// pairs among them.
inline QString text_of(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

/// Splits the text at its first line break: what comes before, and after.
inline std::pair<QString, QString> split(const QString& text)
{
    const qsizetype at = text.indexOf(u'\n');
    if (at < 0)
        return {text, {}};
    return {text.left(at), text.mid(at + 1)};
}

} // namespace fuzz
