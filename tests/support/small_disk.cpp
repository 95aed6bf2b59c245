/*
 * Mounts a tmpfs of limited size over a folder, fills it to a chosen remainder with one ballast
 * file, and detaches it at destruction. The methods that touch the disk share the absolute path
 * worked out at construction. Filling needs a successful mount: without one, the path lies on the
 * surrounding file system, and that is what gets measured and filled.
 */
#include "tests/support/small_disk.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/mount.h>
#include <sys/statvfs.h>

namespace vx::test {

namespace {

const QString ballast_name = "ballast";

} // namespace

small_disk::small_disk(const QString& folder, int kilobytes) : path_(QFileInfo(folder).absoluteFilePath())
{
    QDir().mkpath(path_);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.constData()) == 0;
}

small_disk::~small_disk()
{
    // MNT_DETACH lets the unmount succeed even while a file there is still open.
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

void small_disk::leave_free(int kilobytes)
{
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(path_).constData(), &space) != 0)
        return;
    // With 64 KiB free, leave_free(16) appends 65536 - 16384 = 49152 bytes. With less free than
    // asked for it appends nothing, and an earlier ballast stays.
    const qint64 free = static_cast<qint64>(space.f_bavail) * static_cast<qint64>(space.f_frsize);
    QFile ballast(QDir(path_).filePath(ballast_name));
    if (ballast.open(QIODevice::WriteOnly | QIODevice::Append))
        ballast.write(QByteArray(static_cast<qsizetype>(std::max<qint64>(0, free - kilobytes * 1024)), 'x'));
}

void small_disk::free_ballast()
{
    QFile::remove(QDir(path_).filePath(ballast_name));
}

QString small_disk::full_words()
{
    // Context and source text are the lookup key; with no translation installed, the English text
    // comes back.
    return QCoreApplication::translate("QIODevice", "No space left on device");
}

QStringList small_disk::files() const
{
    QStringList found;
    const QDir disk(path_);
    QDirIterator entries(path_, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString name = disk.relativeFilePath(entries.next());
        if (name != ballast_name)
            found << name;
    }
    // QDirIterator promises no order, so sorting gives tests a stable list.
    found.sort();
    return found;
}

} // namespace vx::test
