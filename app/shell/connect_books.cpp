/*
 * Opens the books by registering a data source, connecting the transaction through it and removing
 * it again. The connect result is held until the removal has run, and a failed removal outranks
 * it.
 */
#include "app/shell/connect_books.h"

#include "app/shell/data_source_functions.h"
#include "app/shell/first_books.h"

namespace desk {

namespace {

const QString data_source_name = "vennox";
const QString connect_option = "ConnectOption='SQL_DRIVER_CONNECT,SQL_DRIVER_NOPROMPT' ,";

} // namespace

connect_outcome connect_books(vx::transaction& database, const desk_settings& settings)
{
    QString path = settings.path;
    if (fc_zhucedatasource(data_source_name, "dbodbc9.dll", database_file_name, path, settings.credential) ==
        0)
        return connect_outcome::registration_failed;
    database.dbms = "odbc";
    QString named;
    // The fixed option ends in a comma, so the item is appended directly: DSN=vennox adds
    // ConnectString='DSN=vennox'.
    database.dbparm = connect_option + fc_xiugaipass(settings.connect, "usevennox.dll", named);
    const bool connected = database.connect();
    if (fc_deletedatasource(data_source_name, path) == 0)
        return connect_outcome::removal_failed;
    return connected ? connect_outcome::connected : connect_outcome::connect_failed;
}

} // namespace desk
