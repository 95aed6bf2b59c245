#pragma once

#include <QString>

#include <vector>

namespace vx {

/// Column widths count characters; a rare Han character is two UTF-16 units but one character.
int character_count(QStringView text);

/// Whether a many-line text keeps its line breaks.
enum class line_breaks { dropped, kept };

/// What a text field keeps of what is typed or pasted: no C0 control character (U+0000 to U+001F),
/// since SQL would end a text at a NUL while paper prints on after it, and the others show as nothing
/// or as a blank. A tab becomes the blank that it shows as. Where `cursor` points to a position in
/// `text`, it is moved to the same place in the answer.
QString typed_text(QStringView text, line_breaks breaks = line_breaks::dropped, int* cursor = nullptr);

/// Names of objects, columns and attributes match without regard to case.
bool same_name(QStringView left, QStringView right);

/// The whole number that a text holds, blanks and tabs around it aside; 0 where it holds none.
int to_integer(QStringView text);

/// For each text its rank in dictionary order, Chinese by pinyin; equal texts get the same rank.
/// Ranking once is much faster than comparing by the collator throughout a sort.
std::vector<int> dictionary_ranks(const std::vector<QString>& texts);

} // namespace vx
