#pragma once

#include <QString>

#include <cstdint>

/// Which layout panel of a data window a layout record belongs to.
struct stru_datawindowpanel {
    std::int16_t paneltype = 0; ///< 1 to 4, the record's slot; 0 in a slot that nothing has filled
    QString panelname;          ///< band letter H, D, S or F as the caller gave it, case and blanks kept

    bool operator==(const stru_datawindowpanel&) const = default;
};
