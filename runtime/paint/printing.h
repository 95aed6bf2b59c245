#pragma once

#include "runtime/data/data_store.h"

#include <QString>

#include <functional>

namespace vx {

/// Where a print goes: a printer by name, or else a folder in which each print is a new PDF.
struct print_destination {
    QString printer; ///< empty for PDFs
    QString folder;  ///< the PDFs' folder, made where missing

    /// For the status bar: the printer's name, or the folder's full path.
    QString describe() const;
};

/// The folder printouts/ of the working folder, where the PDFs of a desk without a queue go.
QString printouts_folder();

/// The print system's default queue. Where it names none now (the server stopped, the queue deleted),
/// the queue that the desk last found there on the same server: a print meant for it fails rather than
/// turn into a PDF that nobody takes to the counter. A desk that never found a queue prints to the folder
/// printouts/ of the working folder.
print_destination default_destination();

/// Where the next print goes, in the status bar's words: the printer's name, followed in brackets by
/// what keeps it from printing now, or the PDFs' folder. Asks the print system.
QString next_print_place();

/// While it lives, `told` hears next_print_place() after every print, printed or failed, so that a
/// status bar follows the printer. Made and destroyed on the thread that prints.
class print_watch {
public:
    explicit print_watch(std::function<void(const QString& next_place)> told);
    ~print_watch();
    print_watch(const print_watch&) = delete;
    print_watch& operator=(const print_watch&) = delete;

    void tell(const QString& next_place) const { told_(next_place); }

private:
    std::function<void(const QString&)> told_;
};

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
/// title. A printer gets the same PDF as the folder would, and the print counts only once its queue has
/// taken the job (print_queue.h). A PDF gets a new name each time, never replaces a file, and is
/// written whole or not at all (file_writer.h). Copies print as whole documents one after another.
/// Fails where the file cannot be written whole, or where the queue refuses the job, is paused or gone,
/// or no print server answers; 0 copies print nothing and succeed.
print_result print(const data_store& store, const print_options& options = {},
                   const print_destination& destination = default_destination());

} // namespace vx
