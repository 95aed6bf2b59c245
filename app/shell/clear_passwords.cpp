/*
 * Replaces operators' passwords that are still stored as typed with their hashes. The clear ones
 * are collected first and updated afterwards in one atomic step, with SQLite told to zero freed
 * space meanwhile. Where none is clear, it succeeds without writing.
 */
#include "app/shell/clear_passwords.h"

#include "app/common/password.h"

#include <utility>
#include <vector>

namespace desk {

namespace {

/// While it lives, the engine writes zeros over what it frees, in the file as in its journal.
class overwriting_freed_space {
public:
    explicit overwriting_freed_space(vx::transaction& database) : database_(database)
    {
        // The outcome is kept because a constructor cannot return it; the caller checks on()
        // before it changes a row.
        on_ = database_.execute("PRAGMA secure_delete = ON").ok();
    }
    // Runs on every way out, and drops the result since a destructor has nobody to report it to.
    ~overwriting_freed_space() { (void)database_.execute("PRAGMA secure_delete = OFF"); }
    // A copy's destructor would switch the overwriting off while the original still relies on it.
    overwriting_freed_space(const overwriting_freed_space&) = delete;
    overwriting_freed_space& operator=(const overwriting_freed_space&) = delete;

    bool on() const { return on_; }

private:
    vx::transaction& database_;
    bool on_ = false;
};

} // namespace

bool hash_clear_passwords(vx::transaction& database)
{
    std::vector<std::pair<vx::value, QString>> clear; // 编号 and 口令
    if (!database.select_rows("SELECT 编号, 口令 FROM 操作人员 WHERE 口令 IS NOT NULL", {},
                              [&](std::span<vx::value> row) {
                                  const QString stored = row[1].text();
                                  if (!is_password_hash(stored))
                                      clear.emplace_back(row[0], stored);
                              }))
        return false;
    if (clear.empty())
        return true;
    // Lives until after atomically() has returned, so the setting still holds while the updates
    // are completed.
    const overwriting_freed_space overwriting(database);
    return overwriting.on() && vx::atomically(database, [&] {
               for (const auto& [code, typed] : clear) {
                   const auto hash = hash_password(typed);
                   // A failed hash, or an update that changes no row or several, gives up the
                   // whole run.
                   if (!hash ||
                       database.execute("UPDATE 操作人员 SET 口令 = ? WHERE 编号 = ?", {*hash, code}).rows !=
                           1)
                       return false;
               }
               return true;
           });
}

} // namespace desk
