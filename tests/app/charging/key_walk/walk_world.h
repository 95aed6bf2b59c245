#pragma once

#include "runtime/core/clock.h"
#include "tests/app/charging/key_walk/cashier_key.h"
#include "tests/support/faulty_disk.h"

#include <QString>

namespace desk::walk {

/// The world around the desk as the walk makes it, and what it makes the desk do: the books' disk (the
/// faulty disk, so the books must be opened once this exists), the folder the receipts print into, the
/// clock, and the settled periods of the books. The walk asks it, write by write, what the desk must
/// meet; it never looks at the desk to know.
class walk_world {
public:
    /// `printouts` is the folder the desk prints into.
    walk_world(vx::manual_clock& clock, QString printouts);
    ~walk_world();
    walk_world(const walk_world&) = delete;
    walk_world& operator=(const walk_world&) = delete;

    /// The world as the desk opens: the disk sound, the printouts writable, the clock at `start`, and a
    /// day settled up to `settled_end`, a little after it. False where the books cannot take the day.
    [[nodiscard]] bool begin(vx::datetime start, vx::datetime settled_end);
    /// Puts the change of a world key into effect. False where the world could not be changed.
    [[nodiscard]] bool change(const cashier_key& key);

    /// Whether the desk must refuse a header of a form that came up at `form_time`: the present moment,
    /// which the desk takes for one timed in a settled period, lies in one too.
    bool refuses(vx::datetime form_time) const;
    /// The latest settled end, after which every header is stored, and the earliest moment a header of
    /// a form that came up at `form_time` may be stored at: its own time, or the present moment where
    /// its own lies in a settled period.
    vx::datetime settled_end() const { return settled_end_; }
    vx::datetime earliest_time(vx::datetime form_time) const;
    /// The desk writes its books once: whether the disk fails that write.
    bool fails_write();
    /// Whether a receipt printed now fails to be written.
    bool print_fails() const { return print_fails_; }
    /// Where the PDFs printed so far lie now.
    QString printouts_kept() const;

    /// After a key: how the disk was struck otherwise than the walk expected, or empty. A full disk
    /// that failed the writes it was full for has room again.
    QString after_key();

private:
    /// Books a settled period, as the settlement does.
    [[nodiscard]] bool settle(vx::datetime from, vx::datetime to);
    [[nodiscard]] bool break_printouts();
    [[nodiscard]] bool mend_printouts();

    enum class disk_state { sound, fails_once, full };
    vx::test::faulty_disk disk_;
    vx::manual_clock& clock_;
    QString printouts_;
    disk_state disk_state_ = disk_state::sound;
    /// Whether the failure armed once was met by a write the walk counted.
    bool once_met_ = false;
    /// The writes that a full disk fails before it has room again.
    int full_for_ = 0;
    bool print_fails_ = false;
    vx::datetime settled_end_{};
    int settlements_ = 0;
};

} // namespace desk::walk
