/*
 * Makes a new database for each test and opens the global vx::sqlca on it, the connection through
 * which exec, scalar and the code under test work.
 */
#include "books_fixture.h"

#include "app/common/password.h"
#include "database/create_database.h"
#include "database/pinyin_code.h"

using namespace std::chrono;

books_fixture::books_fixture() : clock(local_days{year{2026} / December / 29} + hours{9})
{
    EXPECT_TRUE(folder.isValid());
    // The bare name falls in the test's own folder, because the member `folder` is constructed
    // before this body runs.
    EXPECT_TRUE(books::create_database("database.db", *desk::hash_password(administrator_password)));
    EXPECT_TRUE(books::define_functions(vx::sqlca));
    EXPECT_TRUE(vx::sqlca.connect_to_file("database.db"));
}

void books_fixture::exec(const QString& sql, const vx::parameters& bound)
{
    ASSERT_TRUE(vx::sqlca.execute(sql, bound).ok())
        << sql.toStdString() << ": " << vx::sqlca.error_text().toStdString();
    ASSERT_TRUE(vx::sqlca.commit());
}

vx::value books_fixture::scalar(const QString& sql, const vx::parameters& bound)
{
    const vx::row_result row = vx::sqlca.select_row(sql, bound);
    EXPECT_TRUE(row.found()) << sql.toStdString() << ": " << vx::sqlca.error_text().toStdString();
    return row[0];
}
