#include "runtime/paint/picture_library.h"

#include <QDir>
#include <QHash>

namespace vx {

namespace {

QString resource_named(const QString& file_name)
{
    static const QStringList names = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    for (const QString& name : names) {
        if (name.compare(file_name, Qt::CaseInsensitive) == 0) {
            return QStringLiteral(":/pictures/") + name;
        }
    }
    return {};
}

} // namespace

QImage load_picture(QStringView path)
{
    static QHash<QString, QImage> read;
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    QString file_name = path.mid(slash + 1).toString().toLower();
    if (file_name.endsWith(u'!'))
        file_name = file_name.chopped(1) + QStringLiteral(".png");
    const auto found = read.constFind(file_name);
    if (found != read.constEnd()) {
        return *found;
    }
    const QString resource = resource_named(file_name);
    QImage image = resource.isEmpty() ? QImage() : QImage(resource);
    read.insert(file_name, image);
    return image;
}

} // namespace vx
