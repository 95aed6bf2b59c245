#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vx {

/// One entry of a file dialog's list of types, such as {"Excel文件", "*.xls"}.
struct file_filter {
    QString description;
    QString pattern;
};

struct chosen_file {
    QString path;
    int filter = 0; ///< the index of the type chosen in the list
};

/// The modal dialog that asks where to save, in Chinese, starting at `suggested` (a file name, a
/// folder or both). A name typed without an extension gets `default_extension` (without its dot),
/// or the chosen type's where there is none. Nothing when the user cancels.
std::optional<chosen_file> save_file_dialog(const QString& title, const QString& suggested,
                                            const std::vector<file_filter>& filters,
                                            const QString& default_extension = {});

} // namespace vx
