#pragma once

#include "app/common/desk.h"
#include "runtime/data/definition.h"

namespace desk {

// The look that the desk's lists share: titles in yellow on purple, raised and centred, named after
// their column with "_t" and reading as the column's name, which the sort by a title relies on; rows
// striped orange and white.

inline const QString list_stripes = "if(mod(getrow(),2)=0,rgb(250,200,120),rgb(255,255,255))";

/// The title of `column` in the header band; it reads `text` where one is given.
object_definition list_title(const QString& column, rect place, const QString& text = {}, font face = {});

/// A column object, left-aligned in 宋体 12 point; 0 for `tab_order` is read-only.
object_definition list_cell(const QString& column, rect place, int tab_order = 0,
                            border_style border = border_style::none, band where = band::detail);

/// A computed field of the detail band.
object_definition computed(const QString& name, const QString& expression, rect place, const QString& format);

} // namespace desk
