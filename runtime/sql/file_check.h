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

/// Whether the database file is whole, as SQLite's quick_check or integrity_check finds it through a
/// read-only connection of its own. False also where the file cannot be opened or read.
[[nodiscard]] bool file_is_whole(const QString& file, check_depth depth);

/// A check of a database file on a thread of its own, so that the desk answers its keys meanwhile.
/// `told` hears on the thread that made the check, once, whether the file is whole; it does not hear
/// at all where the check is destroyed first. Destroying a check that still runs interrupts it and
/// waits for its thread, which takes a few milliseconds.
class background_check {
public:
    background_check(const QString& file, check_depth depth, std::function<void(bool whole)> told);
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
