#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <optional>

namespace vx {

/// A file written whole or not at all. The bytes go to a temporary file beside the file's place; commit
/// checks that every write went through, syncs the data to the disk, closes the file and only then
/// renames it into place, then syncs the folder where the system can. Any failure before the rename
/// removes the temporary file, so a full disk or a failed rename leaves neither a partial file nor the
/// temporary one, and a file that was at the place before stays as it was. A writer destroyed without a
/// commit leaves nothing either. Only where the folder cannot be synced is the file whole in its place
/// while commit fails, since its name may not outlast a power cut.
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
    bool put_in_place();

    QString path_;
    existing at_place_;
    std::optional<QFileDevice::Permissions> permissions_;
    QFile file_;
    QString temporary_;
    QByteArray held_;
    bool failed_ = false;
};

} // namespace vx
