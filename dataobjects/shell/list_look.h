#pragma once

#include "runtime/data/definition.h"

namespace desk {

// The look that the desk's lists share: titles in yellow on purple, raised and centred, named after
// their column with "_t" and reading as the column's name, which the sort by a title relies on; rows
// striped orange and white.

inline const QString list_stripes = "if(mod(getrow(),2)=0,rgb(250,200,120),rgb(255,255,255))";

/// The title of `column` in the header band.
vx::object_definition list_title(const QString& column, vx::rect place, vx::font face = {});

/// A column object of the detail band, left-aligned in 宋体 12 point on the row's stripe.
vx::object_definition list_cell(const QString& column, vx::rect place, int tab_order,
                                vx::border_style border = vx::border_style::box);

} // namespace desk
