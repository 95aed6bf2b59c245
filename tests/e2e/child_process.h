#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

namespace vx::e2e {

using namespace std::chrono_literals;

/// Lets the process end with the test program, however that ends (a crash, or a time-out that kills
/// it), so that no screen, window manager or desk outlives a run.
void end_with_test(QProcess& child);

/// How a command-line tool ended and what it wrote.
struct tool_result {
    bool finished = false; ///< false where it was killed at the limit or could not start
    int exit_code = -1;
    QString output; ///< standard output and error together
};

/// Runs a command-line tool to its end, at most for `limit`, with `input` on its standard input.
tool_result run_tool(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment, std::chrono::milliseconds limit = 20s,
                     const QByteArray& input = {});

} // namespace vx::e2e
