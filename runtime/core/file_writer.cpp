#include "runtime/core/file_writer.h"

#include "runtime/core/owner_only.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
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

std::function<void(const QString&)>& folder_watch()
{
    static std::function<void(const QString&)> watch;
    return watch;
}

/// Holds an unfinished file for its writer; false where another holds it. The lock goes with the
/// process, so a file whose writer was killed is free. Windows removes no file that is open.
bool hold(QFile& file)
{
#ifdef Q_OS_WIN
    static_cast<void>(file);
    return true;
#else
    return ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
#endif
}

QString system_words(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message());
}

} // namespace

QString unfinished_name(const QString& path)
{
    QString letters;
    for (int letter = 0; letter < 6; ++letter)
        letters += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return path + u'.' + letters + QStringLiteral(".partial");
}

bool open_unfinished(const QString& path, QFile& file, QIODevice::OpenMode mode,
                     QFileDevice::Permissions permissions)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(unfinished_name(path));
        if (file.open(mode | QIODevice::NewOnly, permissions)) {
            if (hold(file))
                return true;
            // Only a cleaner that found it this very moment holds it, and removes it.
            file.close();
            continue;
        }
        if (!file.exists())
            return false;
    }
    return false;
}

bool is_unfinished_name(const QString& name)
{
    static const QRegularExpression unfinished(QStringLiteral("^.+\\.[a-z]{6}\\.partial$"));
    return unfinished.match(name).hasMatch();
}

int remove_unfinished_files(const QString& folder)
{
    // printouts/ may gather a file for every receipt of years: only the names are read, and only the
    // files whose names end as an unfinished file's or its journal's are looked at.
    static const QString journal = QStringLiteral("-journal");
    static const std::filesystem::path::string_type partial_end = std::filesystem::path(".partial").native();
    static const std::filesystem::path::string_type journal_end = std::filesystem::path("-journal").native();
    QStringList unfinished;
    QStringList journals;
    std::error_code listing;
    for (std::filesystem::directory_iterator entry(folder.toStdU16String(), listing), end;
         !listing && entry != end; entry.increment(listing)) {
        const std::filesystem::path::string_type& native = entry->path().native();
        if (!native.ends_with(partial_end) && !native.ends_with(journal_end))
            continue;
        const QString name = QString::fromStdU16String(entry->path().filename().u16string());
        if (is_unfinished_name(name))
            unfinished << name;
        else if (name.endsWith(journal) && is_unfinished_name(name.chopped(journal.size())))
            journals << name;
    }
    int removed = 0;
    const QDir into(folder);
    for (const QString& name : unfinished) {
        QFile left(into.filePath(name));
        const QFileInfo found(left);
        if (found.isFile() && !found.isSymLink() && left.open(QIODevice::ReadOnly) && hold(left) &&
            left.remove())
            ++removed;
    }
    // SQLite's journal beside a copy that was being made goes once the copy has gone.
    for (const QString& name : journals)
        if (!QFileInfo::exists(into.filePath(name.chopped(journal.size()))) &&
            QFile::remove(into.filePath(name)))
            ++removed;
    return removed;
}

QString put_in_place(const QString& finished, const QString& path, file_writer::existing at_place)
{
    if (at_place == file_writer::existing::kept) {
        // Qt's rename refuses a file that stands at the place.
        if (QFile file(finished); !file.rename(path))
            return file.errorString();
    } else {
        std::error_code renamed;
        std::filesystem::rename(finished.toStdU16String(), path.toStdU16String(), renamed);
        if (renamed)
            return system_words(renamed);
    }
    // The file is whole and in place, but its name may not outlast a power cut without this.
    if (const std::error_code error = sync_folder(QFileInfo(path).absolutePath()))
        return system_words(error);
    return {};
}

/// Windows can sync no folder; its file system keeps a journal of renames.
std::error_code sync_folder(const QString& folder)
{
#ifdef Q_OS_WIN
    static_cast<void>(folder);
#else
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return last_error();
    std::error_code error = ::fsync(descriptor) == 0 ? std::error_code() : last_error();
    if (::close(descriptor) != 0 && !error)
        error = last_error();
    if (error)
        return error;
#endif
    if (const auto& watch = folder_watch())
        watch(QFileInfo(folder).absoluteFilePath());
    return {};
}

void watch_folder_syncs(std::function<void(const QString& folder)> watch)
{
    folder_watch() = std::move(watch);
}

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
    if (open_unfinished(path_, file_, QIODevice::WriteOnly | QIODevice::Unbuffered, permissions)) {
        temporary_ = file_.fileName();
        return QIODevice::open(WriteOnly | Unbuffered);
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
    const bool whole = finish();
    QIODevice::close();
    return whole;
}

bool file_writer::finish()
{
    if (!drain())
        return false;
    if (const std::error_code error = sync_data(file_))
        return fail(system_words(error));
    file_.close();
    if (file_.error() != QFileDevice::NoError)
        return fail(file_.errorString());
    const QString why = put_in_place(temporary_, path_, at_place_);
    if (why.isEmpty()) {
        temporary_.clear();
        return true;
    }
    if (QFileInfo::exists(temporary_))
        return fail(why);
    // Whole in place, but its name may be lost in a power cut.
    temporary_.clear();
    failed_ = true;
    setErrorString(why);
    return false;
}

} // namespace vx
