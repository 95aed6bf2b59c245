#pragma once

#include "runtime/data/definition.h"

namespace vx {

// The look that the lists and forms of charging share: titles in yellow on purple, raised and
// centred, named after their column with "_t" and reading as the column's name (the sort by a title
// relies on that); rows striped orange and white; screens on the desk's pale green.

inline const QString list_stripes = "if(mod(getrow(),2)=0,rgb(250,200,120),rgb(255,255,255))";

/// The title `text` of `column` in the header band.
object_definition list_title(const QString& column, rect place, const QString& text = {});

/// A column object, left-aligned in 宋体 12 point; 0 for `tab_order` is read-only.
object_definition list_cell(const QString& column, rect place, int tab_order = 0, band where = band::detail);

/// A computed field of the detail band.
object_definition computed(const QString& name, const QString& expression, rect place, const QString& format);

/// A column printed on a form in 宋体 10 point, without a border.
object_definition printed(const QString& column, rect place, const QString& format = {});

/// The drop-down data window that shows a 科室代码 as its department's name.
child_list department_names();
/// The drop-down data window that shows a 收费代码 as its item's name.
child_list item_names();

} // namespace vx
