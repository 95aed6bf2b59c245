#include "tests/app/charging/key_walk/walk_world.h"

#include "runtime/sql/transaction.h"

#include <QDir>
#include <QFile>

namespace desk::walk {

using vx::test::faulty_disk;

namespace {

QString aside(const QString& folder)
{
    return folder + ".kept";
}

} // namespace

walk_world::walk_world(vx::manual_clock& clock, QString printouts)
    : clock_(clock), printouts_(std::move(printouts))
{
}

walk_world::~walk_world()
{
    static_cast<void>(mend_printouts());
}

bool walk_world::begin(vx::datetime start, vx::datetime settled_end)
{
    disk_.count_anew();
    disk_state_ = disk_state::sound;
    if (!mend_printouts())
        return false;
    clock_.set(start);
    settled_end_ = settled_end;
    settlements_ = 0;
    // A day settled up to a moment the walk passes soon after it starts.
    return vx::sqlca.execute("delete from 结帐记录").ok() && vx::sqlca.commit() &&
           settle(settled_end - std::chrono::days{1}, settled_end);
}

bool walk_world::change(const cashier_key& key)
{
    switch (key.change) {
    case world_change::disk_fails_once:
        disk_.strike(faulty_disk::fault::io_error, 1);
        disk_state_ = disk_state::fails_once;
        once_met_ = false;
        return true;
    case world_change::disk_full:
        disk_.strike(faulty_disk::fault::disk_full, 1);
        disk_state_ = disk_state::full;
        full_for_ = key.amount;
        return true;
    case world_change::disk_heals:
        disk_.heal();
        disk_state_ = disk_state::sound;
        return true;
    case world_change::print_fails:
        return break_printouts();
    case world_change::print_mended:
        return mend_printouts();
    case world_change::clock_back:
        clock_.set(clock_.moment() - std::chrono::minutes{key.amount});
        return true;
    case world_change::clock_ahead:
        clock_.set(clock_.moment() + std::chrono::minutes{key.amount});
        return true;
    case world_change::day_settled:
        break;
    }
    // Another desk settles the day up to now, on the same disk: where that fails, the day stays open. A
    // clock behind the books settles nothing.
    const vx::datetime now = clock_.moment();
    if (now <= settled_end_ || disk_state_ != disk_state::sound)
        return true;
    if (!settle(settled_end_, now))
        return false;
    settled_end_ = now;
    return true;
}

bool walk_world::settle(vx::datetime from, vx::datetime to)
{
    return vx::sqlca
               .execute(
                   "insert into 结帐记录 (结帐时间, 开始时间, 截止时间, 结帐人员, 标志) values (?1, ?2, ?3, "
                   "'管理员', ?4)",
                   {to, from, to, QString("日结%1").arg(++settlements_)})
               .ok() &&
           vx::sqlca.commit();
}

bool walk_world::refuses(vx::datetime form_time) const
{
    return form_time <= settled_end_ && clock_.moment() <= settled_end_;
}

vx::datetime walk_world::earliest_time(vx::datetime form_time) const
{
    return form_time > settled_end_ ? form_time : clock_.moment();
}

bool walk_world::fails_write()
{
    switch (disk_state_) {
    case disk_state::sound:
        return false;
    case disk_state::fails_once:
        disk_state_ = disk_state::sound;
        once_met_ = true;
        return true;
    case disk_state::full:
        --full_for_;
        return true;
    }
    return false;
}

QString walk_world::after_key()
{
    // A full disk has room again once the writes it was full for have failed.
    if (disk_state_ == disk_state::full && full_for_ <= 0) {
        disk_state_ = disk_state::sound;
        disk_.heal();
    }
    // The failure armed once strikes the first write; once met it is over.
    if (once_met_) {
        once_met_ = false;
        if (!disk_.struck())
            return "the desk wrote nothing to its books where the walk expected a write to fail";
        disk_.heal();
    } else if (disk_state_ == disk_state::fails_once && disk_.struck()) {
        disk_state_ = disk_state::sound;
        disk_.heal();
        return "a write that the walk expected of no step struck the failing disk";
    }
    return {};
}

QString walk_world::printouts_kept() const
{
    return print_fails_ ? aside(printouts_) : printouts_;
}

// A plain file where the folder of the printouts stands: no receipt can be written there, for root too.
bool walk_world::break_printouts()
{
    if (print_fails_)
        return true;
    if (!QDir().mkpath(printouts_) || !QDir().rename(printouts_, aside(printouts_)))
        return false;
    QFile blocking(printouts_);
    print_fails_ = true;
    return blocking.open(QIODevice::WriteOnly) && blocking.write("not a folder") > 0;
}

bool walk_world::mend_printouts()
{
    if (!print_fails_)
        return true;
    print_fails_ = false;
    return QFile::remove(printouts_) && QDir().rename(aside(printouts_), printouts_);
}

} // namespace desk::walk
