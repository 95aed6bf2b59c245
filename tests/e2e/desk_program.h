#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <chrono>

namespace vx::e2e {

/// The real program, started in a folder of its own as a desk starts it. It is killed with the
/// object where it has not ended by then. What it writes to its output goes to program.log there.
class desk_program {
public:
    desk_program(const QString& program, const QString& folder, QProcessEnvironment environment);
    ~desk_program();
    desk_program(const desk_program&) = delete;
    desk_program& operator=(const desk_program&) = delete;

    bool running();
    /// Waits at most `limit` for the program to end by itself. True where it ended with exit code 0.
    [[nodiscard]] bool wait_for_end(std::chrono::milliseconds limit);
    /// How it ended, or that it still runs, with its last output: for a failure's message.
    QString state();

private:
    QString folder_;
    QProcess process_;
};

} // namespace vx::e2e
