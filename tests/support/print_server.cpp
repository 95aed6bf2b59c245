/*
 * Runs a private cupsd as a child process out of a temporary folder and steers it with the CUPS
 * command-line tools and with signals. The constructor writes the configuration, points
 * CUPS_SERVER at the server's socket, and then starts the server and makes its queue. The tools
 * find the server through that variable, which child processes inherit, so it has to be set before
 * any of them runs. Methods that change the queue go through run, which keeps the reason for a
 * failure in trouble_, while questions go through command_output, which reads the tools' text.
 */
#include "tests/support/print_server.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <cups/cups.h>

#include <signal.h>

namespace vx::test {

namespace {

// findExecutable looks in these folders instead of PATH, which for an ordinary user often lacks
// the sbin folders where cupsd and lpadmin live.
const QStringList system_programs{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                  QStringLiteral("/sbin"), QStringLiteral("/usr/local/sbin")};

// The pass-through filter that hands the document on unchanged, so the queue's file is what the desk
// sent.
const QString pass_through = QStringLiteral("/usr/lib/cups/filter/gziptoany");

QString program(const QString& name)
{
    return QStandardPaths::findExecutable(name, system_programs);
}

/// A form printer that takes PDF as it comes, on the receipt's 280 × 118 mm paper.
constexpr char form_printer[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "FORM.PPD"
*Manufacturer: "Desk"
*Product: "(Form printer)"
*ModelName: "Form printer"
*ShortNickName: "Form printer"
*NickName: "Form printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Form
*PageSize Form/Receipt form: "<</PageSize[794 334]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Form
*PageRegion Form/Receipt form: "<</PageSize[794 334]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Form
*ImageableArea Form/Receipt form: "0 0 794 334"
*DefaultPaperDimension: Form
*PaperDimension Form/Receipt form: "794 334"
)ppd";

// The flush matters: a small write may sit in QFile's buffer, and a full disk would show only when
// it is written out.
bool write_file(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

} // namespace

bool print_server::installed()
{
    for (const char* name : {"cupsd", "lpadmin", "lpstat", "cupsaccept", "cupsreject", "cupsdisable"})
        if (program(QString::fromLatin1(name)).isEmpty())
            return false;
    // The cupsFilter line of form_printer names this filter, so the queue cannot print without it.
    return QFile::exists(pass_through);
}

print_server::print_server()
{
    const QDir here(folder_.path());
    // Its filters run as the print system's own user where the server runs as root: they must reach
    // the spool inside.
    QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) | QFile::ExeGroup |
                                              QFile::ExeOther | QFile::ReadGroup | QFile::ReadOther);
    for (const char* inner : {"conf", "spool", "cache", "state", "temp", "log"})
        here.mkpath(QString::fromLatin1(inner));
    const QString socket = here.filePath("cups.sock");
    // The open policy lets the test's own user run lpadmin and the other commands without being
    // asked for a password.
    const QByteArray server_conf = "Listen " + socket.toUtf8() + R"(
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
)";
    const auto at = [&](const char* inner) { return here.filePath(QString::fromLatin1(inner)).toUtf8(); };
    const QByteArray files_conf = "ServerRoot " + at("conf") + "\nRequestRoot " + at("spool") +
                                  "\nCacheDir " + at("cache") + "\nStateDir " + at("state") + "\nTempDir " +
                                  at("temp") + "\nErrorLog " + at("log/error_log") + "\nAccessLog " +
                                  at("log/access_log") + "\nPageLog " + at("log/page_log") + "\nPrintcap " +
                                  at("printcap") + "\nFileDevice Yes\n";
    if (!write_file(here.filePath("conf/cupsd.conf"), server_conf) ||
        !write_file(here.filePath("conf/cups-files.conf"), files_conf) ||
        !write_file(here.filePath("form.ppd"), form_printer)) {
        trouble_ = QStringLiteral("cannot write the server's configuration in ") + here.path();
        return;
    }

    // qgetenv gives an empty array both for an unset variable and for an empty one, so the flag
    // tells them apart.
    had_outer_server_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    outer_server_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", socket.toUtf8());
    // The print system's library keeps the server it read first; it reads it again from here on.
    cupsSetServer(nullptr);

    // bring_back finds the server running after start() and goes straight on to making the queue;
    // if start() fails, it is not tried and trouble_ keeps the first reason.
    started_ = start() && bring_back();
}

bool print_server::start()
{
    const QDir here(folder_.path());
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so the process that server_ holds is the server
    // itself, the one that hang, wake and stop must reach.
    server_.start(program("cupsd"), {"-f", "-c", here.filePath("conf/cupsd.conf"), "-s",
                                     here.filePath("conf/cups-files.conf")});
    if (!server_.waitForStarted(10000)) {
        trouble_ = QStringLiteral("cupsd does not start: ") + server_.errorString();
        return false;
    }
    // A started process may not be listening yet, so lpstat is asked again until it reports the
    // scheduler running, for up to 10 seconds. The answer "scheduler is not running" does not
    // contain the text looked for.
    const bool answers = QTest::qWaitFor(
        [&] {
            return server_.state() == QProcess::Running &&
                   command_output("lpstat", {"-r"}).contains("scheduler is running");
        },
        10000);
    if (!answers)
        trouble_ = QStringLiteral("cupsd does not answer: ") + QString::fromUtf8(server_.readAll());
    return answers;
}

print_server::~print_server()
{
    // The server ends here, before the members go and folder_ removes its socket and spool.
    static_cast<void>(stop());
    if (had_outer_server_)
        qputenv("CUPS_SERVER", outer_server_);
    else
        qunsetenv("CUPS_SERVER");
    // Makes the library in this process read its server setting afresh instead of keeping the
    // socket of a server that has ended.
    cupsSetServer(nullptr);
}

bool print_server::reject_jobs()
{
    return run("cupsreject", {queue});
}

bool print_server::accept_jobs()
{
    return run("cupsaccept", {queue});
}

// Unlike reject_jobs, this leaves the queue taking jobs; they wait in it unprinted.
bool print_server::pause_queue()
{
    return run("cupsdisable", {queue});
}

// Sets a default that jobs take on when they are submitted, so those already in the queue are not
// held by it.
bool print_server::hold_jobs()
{
    return run("lpadmin", {"-p", queue, "-o", "job-hold-until-default=indefinite"});
}

bool print_server::delete_queue()
{
    return run("lpadmin", {"-x", queue});
}

bool print_server::hang()
{
    // processId() is 0 for a process that is not running, and kill with 0 would stop the test's
    // own process group; the state check must come first. A halted process still counts as
    // Running.
    return server_.state() == QProcess::Running &&
           ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP) == 0;
}

// Continuing a process that was not halted does nothing to it, so stop() can call this without
// knowing whether the server hangs.
bool print_server::wake()
{
    return server_.state() == QProcess::Running &&
           ::kill(static_cast<pid_t>(server_.processId()), SIGCONT) == 0;
}

bool print_server::stop()
{
    if (server_.state() == QProcess::NotRunning)
        return true;
    // A hung server hears the end only once it runs again.
    static_cast<void>(wake());
    // Asks for an orderly end first and kills the process only after 10 seconds without one, so
    // the call can block for about 20 seconds in all.
    server_.terminate();
    if (server_.waitForFinished(10000))
        return true;
    server_.kill();
    return server_.waitForFinished(10000);
}

bool print_server::bring_back()
{
    const QDir here(folder_.path());
    // The steps stop at the first failure. lpadmin -p makes the queue or changes the one that is
    // there, so this works after delete_queue too. -E after -p enables the queue and makes it
    // accept jobs, undoing pause_queue and reject_jobs; before -p it would ask for encryption
    // instead. no-hold undoes hold_jobs for new jobs, and the queue must exist before -d can make
    // it the default.
    return (server_.state() == QProcess::Running || start()) &&
           run("lpadmin", {"-p", queue, "-E", "-v", "file://" + here.filePath("printed.pdf"), "-P",
                           here.filePath("form.ppd"), "-o", "job-hold-until-default=no-hold"}) &&
           run("lpadmin", {"-d", queue});
}

// The count covers all the completed jobs the server lists, not those since the call: after one
// printed job, waiting for the next takes a count of 2. A job still held or queued keeps the wait
// going even when the count is reached.
bool print_server::wait_for_printed(int count)
{
    const bool printed = QTest::qWaitFor(
        [&] {
            return command_output("lpstat", {"-W", "completed", "-o"}).count('\n') >= count &&
                   waiting_jobs() == 0;
        },
        10000);
    if (!printed) {
        QFile log(QDir(folder_.path()).filePath("log/error_log"));
        static_cast<void>(log.open(QIODevice::ReadOnly));
        // Joins the server's whole job list with its error log, so a test's message shows both
        // where the jobs stand and what the server said.
        trouble_ = command_output("lpstat", {"-W", "all", "-o"}) + QString::fromUtf8(log.readAll());
    }
    return printed;
}

int print_server::waiting_jobs()
{
    // lpstat -o writes one line for each job that has not completed, held ones included, so the
    // line breaks are the count.
    return static_cast<int>(command_output("lpstat", {"-o"}).count('\n'));
}

QString print_server::printed_document() const
{
    return QDir(folder_.path()).filePath("printed.pdf");
}

// Succeeds only if the command ends by itself with code 0 within 10 seconds. Success leaves
// trouble_ as it was, so its text means something only after a failure.
bool print_server::run(const QString& name, const QStringList& arguments)
{
    QProcess command;
    command.setProcessChannelMode(QProcess::MergedChannels);
    command.start(program(name), arguments);
    const bool done = command.waitForFinished(10000) && command.exitStatus() == QProcess::NormalExit &&
                      command.exitCode() == 0;
    if (!done)
        trouble_ = name + ' ' + arguments.join(' ') + ": " + QString::fromUtf8(command.readAll());
    return done;
}

// Leaves trouble_ alone, so the repeated questions of a wait do not overwrite an earlier reason.
// Only the standard output is returned, which keeps error messages out of the line counts.
QString print_server::command_output(const QString& name, const QStringList& arguments)
{
    QProcess command;
    command.start(program(name), arguments);
    command.waitForFinished(10000);
    return QString::fromUtf8(command.readAllStandardOutput());
}

} // namespace vx::test
