#pragma once

#include <QString>

namespace desk {

// The data source through which start-up connects: a name registered in the runtime for the database
// file, which exists only from just before the connect to just after it.

/// Registers the data source `name` for the file `file` in the folder `path` (empty: the working
/// folder); `path` becomes that folder's absolute path. The driver is the embedded engine, whatever
/// `driver` names, and the embedded database needs no `credential`. 0 where the name or the file is
/// empty, 1 otherwise; the file need not exist yet.
int fc_zhucedatasource(const QString& name, const QString& driver, const QString& file, QString& path,
                       const QString& credential);

/// The connection's attributes as start-up appends them to its fixed connect option: the setting
/// `connect` (such as "DSN=vennox") as the quoted item ConnectString='...', a quote in it being only a
/// character. `dll` names no file here. `data_source` receives the data source that the attributes name,
/// or stays empty where they name none.
QString fc_xiugaipass(const QString& connect, const QString& dll, QString& data_source);

/// Removes the data source `name`; `path` is the folder that the registration left. 0 where no such
/// data source is registered, 1 otherwise.
int fc_deletedatasource(const QString& name, const QString& path);

} // namespace desk
