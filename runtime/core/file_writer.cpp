#include "runtime/core/file_writer.h"

#include "runtime/core/owner_only.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vx {

namespace {

/// Many small writes, a painter's, go to the disk in pieces of this size; the file itself is
/// unbuffered, so that a write the disk refuses says why.
constexpr qsizetype held_bytes = 64 * 1024;

// Neither Qt nor the standard library syncs a file's data to the disk and says whether it did. Each
// answers the system's error, none where it synced.

std::error_code last_error()
{
    return {errno, std::generic_category()};
}

std::error_code sync_data(QFileDevice& file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0 ? std::error_code() : last_error();
#else
    return ::fsync(file.handle()) == 0 ? std::error_code() : last_error();
#endif
}

/// Makes a rename in the folder last through a power cut. Windows can sync no folder; its file system
/// keeps a journal of renames.
std::error_code sync_folder(const QString& folder)
{
#ifdef Q_OS_WIN
    static_cast<void>(folder);
    return {};
#else
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return last_error();
    std::error_code error = ::fsync(descriptor) == 0 ? std::error_code() : last_error();
    if (::close(descriptor) != 0 && !error)
        error = last_error();
    return error;
#endif
}

QString system_words(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message());
}

} // namespace

file_writer::file_writer(const QString& path, existing at_place,
                         std::optional<QFileDevice::Permissions> permissions)
    : path_(QFileInfo(path).absoluteFilePath()), at_place_(at_place), permissions_(permissions)
{
}

file_writer::~file_writer()
{
    close();
}

bool file_writer::open()
{
    return open(WriteOnly);
}

bool file_writer::open(OpenMode mode)
{
    if (isOpen() || !(mode & WriteOnly) || (mode & ReadOnly))
        return false;
    failed_ = false;
    const QFileInfo there(path_);
    const QFileDevice::Permissions permissions =
        permissions_.value_or(there.isFile() ? there.permissions() : owner_only);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int letter = 0; letter < 6; ++letter)
            suffix += QChar(u'a' + QRandomGenerator::global()->bounded(26));
        file_.setFileName(path_ + u'.' + suffix);
        if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, permissions)) {
            temporary_ = file_.fileName();
            return QIODevice::open(WriteOnly | Unbuffered);
        }
        if (!file_.exists())
            break;
    }
    setErrorString(file_.errorString());
    return false;
}

void file_writer::close()
{
    if (!temporary_.isEmpty())
        fail(QStringLiteral("the file was not finished"));
    QIODevice::close();
}

qint64 file_writer::readData(char*, qint64)
{
    return -1;
}

qint64 file_writer::writeData(const char* data, qint64 length)
{
    if (failed_ || temporary_.isEmpty())
        return -1;
    held_.append(data, length);
    if (held_.size() >= held_bytes && !drain())
        return -1;
    return length;
}

bool file_writer::drain()
{
    // A disk that fills takes part of a write without a word; the next part then says why.
    for (qsizetype done = 0; done < held_.size();) {
        const qint64 written = file_.write(held_.constData() + done, held_.size() - done);
        if (written <= 0)
            return fail(file_.errorString());
        done += written;
    }
    held_.clear();
    return true;
}

bool file_writer::fail(const QString& why)
{
    if (!failed_)
        setErrorString(why);
    failed_ = true;
    held_.clear();
    file_.close();
    if (!temporary_.isEmpty())
        QFile::remove(temporary_);
    temporary_.clear();
    return false;
}

bool file_writer::commit()
{
    if (failed_ || temporary_.isEmpty()) {
        QIODevice::close();
        return false;
    }
    const bool whole = put_in_place();
    QIODevice::close();
    return whole;
}

bool file_writer::put_in_place()
{
    if (!drain())
        return false;
    if (const std::error_code error = sync_data(file_))
        return fail(system_words(error));
    file_.close();
    if (file_.error() != QFileDevice::NoError)
        return fail(file_.errorString());
    if (at_place_ == existing::kept) {
        // Qt's rename refuses a file that stands at the place.
        if (QFile finished(temporary_); !finished.rename(path_))
            return fail(finished.errorString());
    } else {
        std::error_code renamed;
        std::filesystem::rename(temporary_.toStdU16String(), path_.toStdU16String(), renamed);
        if (renamed)
            return fail(system_words(renamed));
    }
    temporary_.clear();
    if (const std::error_code error = sync_folder(QFileInfo(path_).absolutePath())) {
        // The file is whole and in place, but its name may not outlast a power cut.
        failed_ = true;
        setErrorString(system_words(error));
        return false;
    }
    return true;
}

} // namespace vx
