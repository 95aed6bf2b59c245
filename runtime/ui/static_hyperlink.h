#pragma once

#include "runtime/ui/static_text.h"

namespace vx {

/// A static text that looks like a link: underlined, in the link colour, with the hand pointer.
class static_hyperlink : public static_text {
public:
    static_hyperlink(control_host& host, QString name);
};

} // namespace vx
