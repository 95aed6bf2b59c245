#include "app/shell/first_password.h"

#include "app/common/password.h"
#include "app/shell/desk_settings.h"

namespace desk {

bool drop_dead_first_password(vx::transaction& database, const QString& settings_file)
{
    desk_settings settings = settings_in_use();
    if (settings.first_administrator_password.isEmpty())
        return true;
    const vx::row_result administrator = database.select_row("SELECT 口令 FROM 操作人员 WHERE 编号 = '01'");
    if (administrator.failed() ||
        (administrator.found() &&
         password_matches(administrator[0].text(), settings.first_administrator_password)))
        return true;
    // The file may have been changed by hand since the start, for the next one: only the dead line
    // leaves it. One that cannot be read now is left for whoever is mending it.
    settings_reading on_file = read_settings(settings_file);
    if (on_file.found == settings_found::none)
        on_file.settings = settings;
    else if (on_file.found != settings_found::read)
        return false;
    on_file.settings.first_administrator_password.clear();
    if (!save_settings(settings_file, on_file.settings))
        return false;
    settings.first_administrator_password.clear();
    use_settings(settings);
    return true;
}

} // namespace desk
