#pragma once

#include <QString>

#include <optional>

namespace vx {

// Data sources: names under which the program finds its database file, so that a connection names a
// source rather than a path. They live in this process only, for as long as they are registered; a
// name is matched without regard to case.

/// Registers `name` for the database file `file`, taking the place of an earlier registration of the
/// name. The file is kept as an absolute path, so that a later change of the working folder does not
/// move it. False for an empty name or file.
[[nodiscard]] bool register_data_source(const QString& name, const QString& file);
/// False where no such name is registered.
[[nodiscard]] bool remove_data_source(const QString& name);
std::optional<QString> data_source_file(const QString& name);

/// The data source that a connection's parameters name, as in
/// "ConnectOption='...' ,ConnectString='DSN=vennox;UID=...;PWD=...'": the DSN attribute of the
/// ConnectString item. Nothing where there is none. The other items and attributes are not looked at.
std::optional<QString> data_source_named_in(QStringView dbparm);

} // namespace vx
