#pragma once

#include "runtime/ui/multi_line_edit.h"

namespace vx {

/// Formatted text, shown and kept as plain text: the desk only places it.
class rich_text_edit : public multi_line_edit {
public:
    rich_text_edit(control_host& host, QString name);
};

} // namespace vx
