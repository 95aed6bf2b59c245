#pragma once

#include "runtime/core/runtime_fault.h"

#include <QString>

#include <optional>

namespace vx {

/// The last fault that reached the application: its code (none for an exception that is not a
/// runtime_fault) and its words.
struct fault_report {
    std::optional<fault_code> code;
    QString text;
};

/// The program's application object; the desk derives its own. `create` and `destroy` are its
/// constructor and destructor. There is at most one at a time.
class application {
public:
    application();
    virtual ~application();
    application(const application&) = delete;
    application& operator=(const application&) = delete;

    /// The one that exists, or null.
    static application* current();

    /// Start-up. The program ends when it returns without an open window.
    virtual void open(const QString& commandline);
    /// Raised for every fault that ends an event, once the fault has unwound; read it from error().
    /// A fault inside systemerror itself is only logged.
    virtual void systemerror();

    const fault_report& error() const { return error_; }

    /// Raises `open` as run() does, without the event loop, for tests; false when it ended in a fault.
    bool start(const QString& commandline = {});

private:
    friend void report_fault(const std::exception& fault);
    fault_report error_;
    bool in_systemerror_ = false;
};

/// Call right before making the QApplication: Qt then reads the system's locale as zh_CN, so that its
/// own dialogs write dates and sizes as the desk does, whatever the system's locale.
void read_system_locale_as_chinese();

/// Sets Qt up for the desk: the font mapping (宋体 is shown in WenQuanYi Zen Hei Mono, unhinted), the
/// Fusion style with a fixed light palette whatever the desktop's theme and a "*" for each character
/// typed into a password, zh_CN as the locale and the Chinese translations of Qt's own dialogs, and the
/// desk's handling of keys and focus. Puts back the environment that read_system_locale_as_chinese()
/// changed. Needs a QApplication; tests call it too.
void prepare_toolkit();

/// Makes the QApplication, prepares it, raises `open` with the command line and runs the event loop
/// until the last window has closed. Returns the program's exit code: 1 when start-up ended in a
/// fault, else 0.
int run(application& program, int argc, char** argv);

} // namespace vx
