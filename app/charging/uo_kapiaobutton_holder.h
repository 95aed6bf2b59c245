#pragma once

#include "layout/constraint_variables.h"
#include "runtime/ui/control_host.h"

#include <QString>

#include <functional>
#include <memory>

// The charging bar as the charging panel holds it. The bar's header brings the edit controls in, whose
// header and the data objects' each define vx::letter_case, so a header that also holds data windows
// keeps the bar behind this pointer.

namespace vx {

class uo_kapiaobutton;

struct uo_kapiaobutton_disposal {
    void operator()(uo_kapiaobutton* bar) const;
};
using uo_kapiaobutton_holder = std::unique_ptr<uo_kapiaobutton, uo_kapiaobutton_disposal>;

/// Makes the bar on `host` with its cell in the holder's grid.
uo_kapiaobutton_holder make_uo_kapiaobutton(control_host& host, QString name,
                                            std::function<void(const QString& code)> command,
                                            const constraint_variables& cell);

} // namespace vx
