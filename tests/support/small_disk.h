#pragma once

#include <QString>
#include <QStringList>

namespace vx::test {

/// A disk that fills: a file system of its own, a few pages large, mounted at a folder while this
/// lives, so that the desk's writes there meet a full disk as they would on a real one. Mounting needs
/// the right to mount (CI runs as root); where the system refuses, mounted() is false and the test
/// skips. The folder is made where it is missing and stays when the disk is gone.
class small_disk {
public:
    small_disk(const QString& folder, int kilobytes);
    ~small_disk();
    small_disk(const small_disk&) = delete;
    small_disk& operator=(const small_disk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& path() const { return path_; }
    /// Takes up all but `kilobytes` of what is free, with a file of its own named ballast.
    void leave_free(int kilobytes);
    /// Frees what leave_free took.
    void free_ballast();
    /// What the toolkit says where a write finds a disk full, in the language the desk runs in.
    static QString full_words();
    /// Every file on the disk, hidden ones too, the ballast left out: what a write left behind.
    QStringList files() const;

private:
    QString path_;
    bool mounted_ = false;
};

} // namespace vx::test
