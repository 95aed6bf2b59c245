#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vx::test {

/// A print server of the test's own: a cupsd with its own configuration, socket, spool and logs in a
/// folder of its own, touching nothing of the system's, and stopped by its process id. Its one queue,
/// 收费票据, is the default and writes the document of each job it prints into that folder, as it came.
/// While the server object lives, the desk's print system talks to this server.
class print_server {
public:
    static inline const QString queue = QStringLiteral("收费票据");

    /// Whether the machine has the server and its commands; a test skips where not.
    static bool installed();

    /// Starts the server and makes its queue; started() says whether that worked.
    print_server();
    ~print_server();
    print_server(const print_server&) = delete;
    print_server& operator=(const print_server&) = delete;

    bool started() const { return started_; }
    /// Why it did not start, or why the last command failed, for a test's message.
    const QString& trouble() const { return trouble_; }

    // What happens to the print system while the desk is open. Each is done once it returns.
    [[nodiscard]] bool reject_jobs();
    [[nodiscard]] bool accept_jobs();
    [[nodiscard]] bool pause_queue();
    /// Makes the queue hold every new job until someone releases it.
    [[nodiscard]] bool hold_jobs();
    [[nodiscard]] bool delete_queue();
    /// Halts the server's process where it stands: it still takes connections, as a hung server does,
    /// but answers nothing until woken.
    [[nodiscard]] bool hang();
    [[nodiscard]] bool wake();
    /// Ends the server's process, as a server that was shut down or crashed.
    [[nodiscard]] bool stop();
    /// Puts it all back as it was at the start, at the same address: the server running, its queue
    /// there as the default, taking and printing jobs.
    [[nodiscard]] bool bring_back();

    /// Waits until the queue has printed `count` jobs; false where it has not within a while.
    [[nodiscard]] bool wait_for_printed(int count);
    /// The jobs that the queue holds, not printed and not ended.
    int waiting_jobs();
    /// The document of the last job printed, as the queue wrote it.
    QString printed_document() const;

private:
    bool start();
    bool run(const QString& program, const QStringList& arguments);
    QString command_output(const QString& program, const QStringList& arguments);

    QTemporaryDir folder_;
    QProcess server_;
    QByteArray outer_server_;
    bool had_outer_server_ = false;
    bool started_ = false;
    QString trouble_;
};

} // namespace vx::test
