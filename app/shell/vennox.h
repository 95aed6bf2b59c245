#pragma once

#include "runtime/ui/application.h"

#include <memory>

namespace vx {
class background_check;
class first_paint_watch;
} // namespace vx

/// The desk's application object: it connects the books at start-up, makes sure the organisation's
/// name is known, opens the sign-in, and answers every run-time error.
class vennox : public vx::application {
public:
    /// Names the application "vennox".
    vennox();
    ~vennox() override;

    /// Start-up. It stops, and the program ends, where the settings, the data source or the books
    /// fail, each with its own box, or where the name is asked for and not given.
    void open(const QString& commandline) override;
    /// Rolls back, says that the desk must close, and closes the main frame, which offers a backup;
    /// where there is no main frame yet, every window closes and the program ends.
    void systemerror() override;

private:
    /// Reads the organisation's name, asking for it on the first start. False where it ends start-up.
    bool know_organisation_name();
    /// Once the sign-in window shows: SQLite's quick check of the books, on a thread of its own since it
    /// takes about a second on ten years' books, and a notice as soon as it finds them damaged; and the
    /// administrator's first password dropped from the settings once it is dead.
    void after_sign_in_shows();

    std::unique_ptr<vx::first_paint_watch> after_paint_;
    std::unique_ptr<vx::background_check> books_check_;
};
