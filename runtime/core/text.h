#pragma once

#include <QString>

#include <vector>

namespace vx {

/// Column widths count characters; a rare Han character is two UTF-16 units but one character.
int character_count(QStringView text);

/// Names of objects, columns and attributes match without regard to case.
bool same_name(QStringView left, QStringView right);

/// The whole number that a text holds, blanks and tabs around it aside; 0 where it holds none.
int to_integer(QStringView text);

/// For each text its rank in dictionary order, Chinese by pinyin; equal texts get the same rank.
/// Ranking once is much faster than comparing by the collator throughout a sort.
std::vector<int> dictionary_ranks(const std::vector<QString>& texts);

} // namespace vx
