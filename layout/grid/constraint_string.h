#pragma once

#include "records/stru_constraint_datawindow.h"
#include "records/stru_datawindowpanel.h"
#include "records/stru_layout_datawindow.h"

#include <QString>
#include <QStringView>

#include <span>

namespace grid {

/// Reads a data window's constraint string: 13 fields, each followed by a comma, the last one too:
/// object name, grid row, grid column, column span, row span, left, right, top and bottom insets,
/// horizontal and vertical weight, anchor, fill. Only the single-byte comma separates. The name is
/// kept exactly as written; a number may have blanks and tabs around it and a minus sign before it,
/// and must fit 16 bits.
///
/// The strings are the program's own, so a malformed one is a mistake of the program: a 14th comma
/// raises vx::runtime_fault index_out_of_range, as the desk's field list has 13 slots; fewer fields,
/// text after the last comma, an empty name or a field that is no such number raise malformed_text.
stru_constraint_datawindow parse_constraint_string(QStringView text);

/// Reads the strings of one panel into its layout record: for string i the panel and constraint i
/// (later constraints from an earlier call stay), and widens the extent to the largest start row and
/// column; the extent never shrinks. An empty list changes nothing. At a malformed string the fault
/// is raised with what the strings before it wrote in place.
void read_constraint_strings(stru_layout_datawindow& layout, const stru_datawindowpanel& panel,
                             std::span<const QString> strings);

} // namespace grid
