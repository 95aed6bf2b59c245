/*
 * Runs a modal save dialog and turns its answer into a path and a filter index. The filters become
 * name filters in the same order, so a name's place in that list also finds its pattern. A path
 * without a suffix is completed from the default extension or, failing that, from the chosen
 * pattern.
 */
#include "runtime/ui/file_dialog.h"

#include "runtime/ui/qt/activation.h"
#include "runtime/ui/qt/dialog_owner.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>

namespace vx {

std::optional<chosen_file> save_file_dialog(const QString& title, const QString& suggested,
                                            const std::vector<file_filter>& filters,
                                            const QString& default_extension)
{
    QWidget* owner = qt::dialog_owner();
    // Declared first, so that it acts once the dialog has gone.
    const qt::activation_return back;
    QFileDialog dialog(owner, title, suggested);
    dialog.setObjectName("file_dialog");
    // The tree view looked up below exists only in the toolkit's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    QStringList names;
    for (const file_filter& filter : filters)
        names << (filter.description.contains(filter.pattern)
                      ? filter.description
                      : filter.description + " (" + filter.pattern + ")");
    dialog.setNameFilters(names);
    // The toolkit's widths cut a kind's and a date's whole text short.
    if (auto* listing = dialog.findChild<QTreeView*>()) {
        listing->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        listing->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // A name that is not in the list gives -1, which becomes 0; with no filters at all, the size
    // check further down keeps that 0 from being used.
    const int chosen = std::max(0, static_cast<int>(names.indexOf(dialog.selectedNameFilter())));
    QString path = dialog.selectedFiles().front();
    if (!QFileInfo(path).suffix().isEmpty())
        return chosen_file{path, chosen};
    if (!default_extension.isEmpty()) {
        path += '.' + default_extension;
    } else if (chosen < static_cast<int>(filters.size())) {
        const QString pattern = filters[static_cast<std::size_t>(chosen)].pattern;
        // Only a single plain pattern yields an extension: "*.xls" adds ".xls", while "*.*" has
        // two stars and adds nothing.
        if (pattern.startsWith("*.") && pattern.count('*') == 1)
            path += pattern.mid(1);
    }
    return chosen_file{path, chosen};
}

} // namespace vx
