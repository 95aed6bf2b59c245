#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace desk::walk {

/// A charge item of the walk's price list. Its price has up to four places, as the master data keeps
/// prices; a line takes it rounded to the fen.
struct walk_item {
    const char* code;
    const char* name;
    const char* unit;
    const char* price;
};

/// The price list the walk sets up before it starts: the codes and initials of the cashier's vocabulary
/// are typed against these names.
std::span<const walk_item> walk_items();

/// The price in fen that a line with `code` must carry, from the walk's own list; nothing for a code
/// the list does not hold.
std::optional<std::int64_t> line_price_of(const QString& code);

} // namespace desk::walk
