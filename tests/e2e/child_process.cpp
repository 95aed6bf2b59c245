/*
 * Runs command-line tools for the tests and ties child processes to the life of the test program.
 */
#include "tests/e2e/child_process.h"

#include <csignal>
#include <sys/prctl.h>

namespace vx::e2e {

// Call this before start(): the modifier runs in the child just before the program is executed.
void end_with_test(QProcess& child)
{
    // Qt has no word for it: the kernel sends the signal when the parent ends.
    child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

tool_result run_tool(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment, std::chrono::milliseconds limit,
                     const QByteArray& input)
{
    QProcess tool;
    end_with_test(tool);
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // The limit counts for the start and again for the run, so a call can take up to twice as
    // long.
    if (!tool.waitForStarted(static_cast<int>(limit.count())))
        return {.output = program + ": " + tool.errorString()};
    tool.write(input);
    // Ends the tool's standard input; a tool that reads to the end of its input would otherwise
    // wait until the limit.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(static_cast<int>(limit.count()))) {
        tool.kill();
        tool.waitForFinished();
        return {.output = program + " did not end within the limit"};
    }
    // A tool that ends with an error code is still finished, so callers check both fields.
    return {.finished = tool.exitStatus() == QProcess::NormalExit,
            .exit_code = tool.exitCode(),
            .output = QString::fromUtf8(tool.readAll())};
}

} // namespace vx::e2e
