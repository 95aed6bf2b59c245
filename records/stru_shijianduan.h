#pragma once

#include "runtime/core/calendar.h"

/// A period (time span), as the date-range dialog answers it. Nothing makes bdate precede edate.
struct stru_shijianduan {
    vx::datetime bdate{}; ///< start
    vx::datetime edate{}; ///< end

    bool operator==(const stru_shijianduan&) const = default;
};
