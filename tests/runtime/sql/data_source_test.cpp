/*
 * Tests the two halves of finding a database by name: the register that maps a source name to a
 * file, and the parsing that takes the name out of a connect string. The register outlives single
 * calls, so the first test ends by removing what it added.
 */
#include "runtime/sql/data_source.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace vx;

namespace {

TEST(data_source, is_found_by_name_until_removed)
{
    EXPECT_FALSE(register_data_source("", "database.db"));
    EXPECT_FALSE(register_data_source("vennox", ""));
    ASSERT_TRUE(register_data_source("vennox", "database.db"));
    // Lookup ignores case, and a relative file comes back as an absolute path.
    EXPECT_EQ(data_source_file("Vennox"), QDir::current().absoluteFilePath("database.db"));
    // Registering a name again replaces its file.
    ASSERT_TRUE(register_data_source("vennox", "/books/database.db"));
    EXPECT_EQ(data_source_file("vennox"), QString("/books/database.db"));
    EXPECT_TRUE(remove_data_source("vennox"));
    EXPECT_EQ(data_source_file("vennox"), std::nullopt);
    EXPECT_FALSE(remove_data_source("vennox"));
}

TEST(data_source, is_read_from_the_connect_string)
{
    // Only a DSN inside ConnectString counts. Braces protect a semicolon and a doubled closing
    // brace stands for one, so {a;b}}c} gives a;b}c. In PWD=DSN=x the first equals sign ends the
    // key, which leaves DSN=x as the password.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"ConnectOption='SQL_DRIVER_CONNECT,SQL_DRIVER_NOPROMPT' ,ConnectString='DSN=vennox;UID=dba;PWD=sql'",
         "vennox"},
        {"ConnectString='UID=dba;PWD=a;DSN=x'", "x"},
        {" connectstring = \"dsn = 收费 ; pwd=1\" ", "收费"},
        {"ConnectString='DSN={a;b}}c};PWD=x'", "a;b}c"},
        {"ConnectString='PWD=DSN=x;DSN=y'", "y"},
        {"ConnectString='UID=a,b;DSN=y', DSN=z", "y"},
        {"ConnectOption='DSN=no', ConnectString='DSN=yes'", "yes"},
        {"DSN=vennox", std::nullopt},
        {"ConnectString='UID=dba;PWD=sql'", std::nullopt},
        {"ConnectString='DSN=;PWD=sql'", std::nullopt},
        {"ConnectString='DSN=unclosed", "unclosed"},
        {"ConnectString", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [dbparm, name] : cases)
        EXPECT_EQ(data_source_named_in(QString::fromUtf8(dbparm)), name) << dbparm;
}

} // namespace
