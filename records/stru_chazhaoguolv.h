#pragma once

#include "records/stru_chazhao_xiangmutype.h"

#include <vector>

class qor_datawindow;

/// The parameter of the find/filter dialog (find-and-filter): the data window to search and the
/// items that may be searched. Copying the record copies the reference, so a copy still finds and
/// filters the caller's rows.
struct stru_chazhaoguolv {
    qor_datawindow* chazhaodw = nullptr; ///< the caller's data window; the caller owns it
    /// In the order in which the dialog lists them; the first is preselected.
    std::vector<stru_chazhao_xiangmutype> xiangmutype;

    bool operator==(const stru_chazhaoguolv&) const = default;
};
