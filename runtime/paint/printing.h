#pragma once

#include "runtime/data/data_store.h"

#include <QString>

namespace vx {

/// Where a print goes: a printer by name, or else a folder in which each print is a new PDF.
struct print_destination {
    QString printer; ///< empty for PDFs
    QString folder;  ///< the PDFs' folder, made where missing

    /// For the status bar: the printer's name, or the folder's full path.
    QString describe() const;
};

/// The system's default printer, or where there is none the folder printouts/ of the working folder.
print_destination default_destination();

struct print_options {
    int copies = 1;
    /// Pages as "1,3-5" (paper_layout.h); empty for all.
    QString pages;
};

struct [[nodiscard]] print_result {
    bool ok = false;
    /// The printer's name, or the path of the PDF written.
    QString destination;
    /// Why it failed, in the desk's words; empty where it printed.
    QString error;
};

/// Prints the rows of a store on the paper of its definition, with its document name as the job's
/// title. A PDF gets a new name each time and never replaces a file. Copies print as whole documents
/// one after another. Fails where the printer or the file cannot be opened or the printer gives up;
/// 0 copies print nothing and succeed.
print_result print(const data_store& store, const print_options& options = {},
                   const print_destination& destination = default_destination());

} // namespace vx
