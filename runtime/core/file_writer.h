#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>
#include <system_error>

namespace vx {

/// A file written whole or not at all. The bytes go to a temporary file beside the file's place; commit
/// checks that every write went through, syncs the data to the disk, closes the file and only then
/// renames it into place, then syncs the folder where the system can. Any failure before the rename
/// removes the temporary file, so a full disk or a failed rename leaves neither a partial file nor the
/// temporary one, and a file that was at the place before stays as it was. A writer destroyed without a
/// commit leaves nothing either. Only where the folder cannot be synced is the file whole in its place
/// while commit fails, since its name may not outlast a power cut.
///
/// The temporary file is named as an unfinished file (open_unfinished below), so that one that a kill or
/// a power cut left behind is known and removed at the next start, and no other file is.
///
/// The temporary file is made with the permissions given; where none are, for the owner alone
/// (owner_only.h) where the file is new, and with those of the file it replaces where not. A failed
/// write makes every later one and the commit fail: a part lost in the middle is never passed over.
/// errorString() says why, in the system's words.
///
/// It is a device that only writes, for painters and streams: a PDF writer's, say. Writes are held in
/// memory and go to the disk in large pieces.
class file_writer final : public QIODevice {
public:
    /// What commit does where a file stands at the place by then.
    enum class existing {
        replaced, ///< the new file takes its place in one step
        kept,     ///< the commit fails and leaves it as it is
    };

    explicit file_writer(const QString& path, existing at_place = existing::replaced,
                         std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    ~file_writer() override;
    file_writer(const file_writer&) = delete;
    file_writer& operator=(const file_writer&) = delete;

    /// Makes the temporary file; false where the folder cannot take it.
    [[nodiscard]] bool open();
    /// Puts the file in place, whole, or fails and leaves nothing.
    [[nodiscard]] bool commit();

    /// The place the file takes.
    const QString& path() const { return path_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 length) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool open(OpenMode mode) override;
    void close() override;
    /// Removes the temporary file and keeps the first reason.
    bool fail(const QString& why);
    /// Writes what is held to the temporary file.
    bool drain();
    bool finish();

    QString path_;
    existing at_place_;
    std::optional<QFileDevice::Permissions> permissions_;
    QFile file_;
    QString temporary_;
    QByteArray held_;
    bool failed_ = false;
};

/// A name beside `path` for a file that is not yet whole: `path`, ".", six random letters and
/// ".partial". It is the one such name, the file writer's, a backup's and new books', so that what a
/// kill or a power cut leaves under it is known for what it is.
[[nodiscard]] QString unfinished_name(const QString& path);

/// Opens `file` as a new, empty file under an unfinished name beside `path`. It is made with
/// `permissions` and held while it is open, so that remove_unfinished_files passes it by while its
/// writer lives. False where the folder cannot take it; `file` says why.
[[nodiscard]] bool open_unfinished(const QString& path, QFile& file, QIODevice::OpenMode mode,
                                   QFileDevice::Permissions permissions);

/// Whether `name`, a file's name without its folder, is one that unfinished_name gives.
[[nodiscard]] bool is_unfinished_name(const QString& name);

/// Removes from `folder` the unfinished files that no live writer holds: what a kill or a power cut in
/// the middle of a write left, and SQLite's journal beside one that has gone. Files of any other name
/// stay. Says how many went.
int remove_unfinished_files(const QString& folder);

/// Puts the finished file `finished` at `path` in one step, then syncs the folder, so that the name
/// outlasts a power cut. Empty where both went through; else why, in the system's words. Where the
/// rename failed, `finished` is still there; where only the sync did, the file is at `path`.
[[nodiscard]] QString put_in_place(const QString& finished, const QString& path,
                                   file_writer::existing at_place);

/// Makes the names in `folder`, the files renamed into it and the folders made in it, last through a
/// power cut. The system's error where it fails.
[[nodiscard]] std::error_code sync_folder(const QString& folder);

/// Has `watch` told of each folder once its sync has returned, until it is given an empty one. A power
/// cut beneath the file system cannot be had in a test: what a test can see is which folder was synced
/// and what stood in it then. It is set while no other thread writes a file.
void watch_folder_syncs(std::function<void(const QString& folder)> watch);

} // namespace vx
