#pragma once

#include <QString>

/// Print settings: what the print preview hands to the print-setup dialog and takes back from it.
/// Each field is a code or a number written as text; a new record holds five empty texts.
struct stru_printsetup {
    QString fanwei;        ///< pages: "0" every page, "1" the current page, "2" those in zhidingfanwei
    QString fangxiang;     ///< orientation: "1" landscape, "2" portrait
    QString zhizhang;      ///< paper: the position of the chosen size in the dialog's list, from "0"
    QString fuben;         ///< number of copies, 1 to 999
    QString zhidingfanwei; ///< the page list as typed; written only when fanwei "2" is chosen

    bool operator==(const stru_printsetup&) const = default;
};
