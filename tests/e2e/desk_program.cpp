#include "tests/e2e/desk_program.h"

#include "tests/e2e/child_process.h"

#include <QDir>
#include <QFile>

namespace vx::e2e {

desk_program::desk_program(const QString& program, const QString& folder, QProcessEnvironment environment)
    : folder_(folder)
{
    // The X platform, whatever the caller's own tests use; and no printer, so that what is printed
    // lands in printouts/ and can be read.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("CUPS_SERVER", QDir(folder).filePath("no-printer"));
    end_with_test(process_);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(QDir(folder).filePath("program.log"));
    process_.start(program, {});
    process_.waitForStarted();
}

desk_program::~desk_program()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished();
}

bool desk_program::running()
{
    // Without an event loop, QProcess learns of the end only while it waits.
    return !process_.waitForFinished(0) && process_.state() != QProcess::NotRunning;
}

bool desk_program::wait_for_end(std::chrono::milliseconds limit)
{
    if (running() && !process_.waitForFinished(static_cast<int>(limit.count())))
        return false;
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString desk_program::state()
{
    QString said;
    if (running())
        said = "the program still runs";
    else if (process_.error() == QProcess::FailedToStart)
        said = "the program did not start: " + process_.errorString();
    else if (process_.exitStatus() == QProcess::CrashExit)
        said = "the program crashed";
    else
        said = QString("the program ended with exit code %1").arg(process_.exitCode());
    QFile log(QDir(folder_).filePath("program.log"));
    if (log.open(QIODevice::ReadOnly))
        said += "; its output: " + QString::fromUtf8(log.readAll().right(2000));
    return said;
}

} // namespace vx::e2e
