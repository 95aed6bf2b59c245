/*
 * A multi-line edit that starts with a lowered border.
 */
#include "runtime/ui/rich_text_edit.h"

namespace vx {

rich_text_edit::rich_text_edit(control_host& host, QString name) : multi_line_edit(host, std::move(name))
{
    set_border(border_style::lowered);
}

} // namespace vx
