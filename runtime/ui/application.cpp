/*
 * Holds the pointer to the current application object, carries the program from start-up to its
 * exit code and turns faults into systemerror. The path through run() is Qt's set-up, open by way
 * of start(), then the event loop if a window is open.
 */
#include "runtime/ui/application.h"

#include "runtime/ui/dispatch.h"
#include "runtime/ui/qt/run_state.h"
#include "runtime/ui/window_registry.h"

#include <QApplication>
#include <QStringList>

namespace vx {

namespace {
application* the_application = nullptr;
}

application::application()
{
    the_application = this;
}

application::~application()
{
    // An application made later may hold the pointer by now, so it is cleared only by its holder.
    if (the_application == this)
        the_application = nullptr;
}

application* application::current()
{
    return the_application;
}

void application::open(const QString& /*commandline*/) {}

void application::systemerror() {}

bool application::start(const QString& commandline)
{
    return dispatch([&] { open(commandline); });
}

void report_fault(const std::exception& fault)
{
    application* program = application::current();
    const QString text = QString::fromStdString(fault.what());
    // A fault raised while systemerror runs is only logged, so the handler cannot re-enter itself
    // without end.
    if (program == nullptr || program->in_systemerror_) {
        qCritical("%s", qUtf8Printable(text));
        return;
    }
    const auto* known = dynamic_cast<const runtime_fault*>(&fault);
    program->error_ = {known ? std::optional(known->code()) : std::nullopt, text};
    program->in_systemerror_ = true;
    try {
        program->systemerror();
    } catch (const std::exception& again) {
        qCritical("%s", again.what());
    } catch (...) {
        qCritical("unknown exception in systemerror");
    }
    program->in_systemerror_ = false;
    qt::quit_when_no_window_is_open();
}

int run(application& program, int argc, char** argv)
{
    read_system_locale_as_chinese();
    QApplication toolkit(argc, argv);
    toolkit.setQuitOnLastWindowClosed(false);
    prepare_toolkit();

    QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program itself; "desk a b" hands "a b" to open.
    if (!arguments.isEmpty())
        arguments.removeFirst();
    const bool started = program.start(arguments.join(' '));
    int code = started ? 0 : 1;
    if (!open_windows().empty()) {
        qt::event_loop_running = true;
        code = toolkit.exec();
        qt::event_loop_running = false;
    }
    // Must happen while the toolkit lives, as no QWidget may outlive the QApplication.
    qt::destroy_all_windows();
    return code;
}

} // namespace vx
