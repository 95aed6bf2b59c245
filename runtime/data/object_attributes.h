#pragma once

#include "runtime/data/attribute_table.h"
#include "runtime/data/definition.h"

namespace vx {

/// The attributes of an object in a band: "Name", "Type", "Band", "X", "Y", "Width", "Height", "X1" to
/// "Y2" of a line, "Text", "Expression", "Format", "Visible", "Color", "Background.Color", the font,
/// "Alignment", "Border", and of column objects "Protect", "TabSequence", the edit style's settings and
/// the drop-down data window's ("dddw.Name" ...). Colours, "Visible", "Protect" and a text may carry an
/// expression after the default: "0~tIF(状态='新票',0,1)". An attribute that the object's kind lacks
/// reads as missing.
const attribute_entry<object_definition>* find_object_attribute(const object_definition& object,
                                                                QStringView name);

/// The attributes of a column itself, for a column that no object shows: "Name", "ID", "dbName", "Key"
/// and "ColType". `number` is the column's, from 1.
std::optional<QString> describe_column(const column_definition& column, int number, QStringView name);

} // namespace vx
