#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace desk::walk {

/// An amount or a quantity as the walk works it out, exactly, in units of 10^-12: wide enough for any
/// figure the desk takes times any price of the walk's list.
__extension__ typedef __int128 exact;
inline constexpr int exact_places = 12;

/// The walk's own reading of a figure as a cashier types it, and as the desk shows and stores one:
/// digits with at most one point ("12", "-0.5", "+.50", "3."), a sign in front, blanks around, at most
/// 12 places and 18 digits besides leading zeros. Nothing for any other text.
std::optional<exact> read_figure(QStringView text);
/// Whether the desk's figures, a 64-bit count of units of as many places as they need, hold `value`
/// exactly.
bool held_exactly(exact value);

exact of_fen(std::int64_t fen);
/// Rounded to the fen, half away from zero.
std::int64_t to_fen(exact value);
/// What one line comes to: quantity × price, rounded to the fen half away from zero.
std::int64_t line_fen(exact quantity, std::int64_t price_fen);

/// For the walk's messages: "-12.5", "0.000001", "3".
QString spelled(exact value);
QString fen_text(std::int64_t fen);

} // namespace desk::walk
