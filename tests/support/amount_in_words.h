#pragma once

#include <QString>

#include <cstdint>

namespace vx::test {

/// An amount in fen written out in capital numerals as a bank writes it on a receipt: 140950 is
/// 壹仟肆佰零玖元伍角整, 5 伍分, 0 零元整, and a refund starts with 负. The tests' own writing, against
/// which they read what the desk prints; none of the desk's code.
QString amount_in_words(std::int64_t fen);

} // namespace vx::test
