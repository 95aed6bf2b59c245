#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

namespace vx {

/// How far SQLite's own check of a database file goes. `quick` reads every page and checks its
/// structure; `full` also checks that every index agrees with its table, which takes about four times
/// as long.
enum class check_depth { quick, full };

/// What SQLite's check finds of a database file.
enum class file_health {
    whole,
    damaged, ///< a page or a record is broken, the file is no database, or the disk fails to read it
    unknown, ///< the check could not run to its end: the file is locked, gone, or the check interrupted
};

/// SQLite's quick_check or integrity_check of the database file, through a read-only connection of
/// its own.
[[nodiscard]] file_health check_file(const QString& file, check_depth depth);

/// A check of a database file on a thread of its own, so that the desk answers its keys meanwhile.
/// `told` hears on the thread that made the check, once, what the check found; it does not hear
/// at all where the check is destroyed first. Destroying a check that still runs interrupts it and
/// waits for its thread, which takes a few milliseconds.
class background_check {
public:
    background_check(const QString& file, check_depth depth, std::function<void(file_health found)> told);
    ~background_check();
    background_check(const background_check&) = delete;
    background_check& operator=(const background_check&) = delete;

    struct handle;

private:
    std::unique_ptr<handle> handle_;
    std::unique_ptr<QObject> receiver_; ///< where the answer is delivered; gone with the check
    std::thread thread_;
};

} // namespace vx
