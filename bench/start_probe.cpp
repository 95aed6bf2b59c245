/*
 * Runs a probe program as a child process and times it from before its launch to the line it
 * prints after painting.
 */
#include "bench/start_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <stdexcept>

namespace bench {

double seconds_to_first_paint(const QString& program, const QString& folder, const QString& window)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VENNOX_PROBE_WINDOW", window);
    probe.setProcessEnvironment(environment);
    QElapsedTimer started;
    started.start();
    probe.start(QCoreApplication::applicationDirPath() + "/" + program, {});
    // Output can arrive in pieces, so the loop waits for a whole line, up to 30 seconds for each
    // piece.
    while (!probe.canReadLine()) {
        if (!probe.waitForReadyRead(30'000))
            throw std::runtime_error(program.toStdString() + " painted no window");
    }
    // Taken before the wait for the exit, which is thus not counted.
    const double seconds = static_cast<double>(started.nsecsElapsed()) / 1e9;
    if (probe.readLine().trimmed() != "painted")
        throw std::runtime_error(program.toStdString() + " said something else");
    probe.waitForFinished();
    return seconds;
}

} // namespace bench
