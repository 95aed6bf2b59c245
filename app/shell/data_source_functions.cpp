/*
 * Wraps the runtime's data source registry in calls that answer 1 or 0, and builds the quoted
 * connect item used between them.
 */
#include "app/shell/data_source_functions.h"

#include "runtime/sql/data_source.h"

#include <QDir>

namespace desk {

int fc_zhucedatasource(const QString& name, const QString& /*driver*/, const QString& file, QString& path,
                       const QString& /*credential*/)
{
    if (file.isEmpty())
        return 0;
    const QString folder = QDir(path.isEmpty() ? QDir::currentPath() : path).absolutePath();
    if (!vx::register_data_source(name, QDir(folder).filePath(file)))
        return 0;
    // Written only after success, so a failed registration leaves the caller's path unchanged.
    path = folder;
    return 1;
}

QString fc_xiugaipass(const QString& connect, const QString& /*dll*/, QString& data_source)
{
    QString quoted = connect;
    // Doubling keeps a quote inside the item: a'b becomes ConnectString='a''b'.
    const QString attributes = "ConnectString='" + quoted.replace(u'\'', "''") + u'\'';
    data_source = vx::data_source_named_in(attributes).value_or(QString());
    return attributes;
}

int fc_deletedatasource(const QString& name, const QString& /*path*/)
{
    return vx::remove_data_source(name) ? 1 : 0;
}

} // namespace desk
