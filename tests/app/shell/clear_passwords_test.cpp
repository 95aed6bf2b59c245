/*
 * Checks that clear passwords in the operator table are replaced by hashes and that their text is
 * gone from the database file too. Each test row is a different stored form: text, empty, NULL and
 * a number. The raw bytes are read with the connection closed, before and after.
 */
#include "app/common/password.h"
#include "app/shell/clear_passwords.h"
#include "tests/app/support/books_fixture.h"

#include <QFile>

namespace desk {
namespace {

class clear_passwords : public books_fixture {
protected:
    QString stored(const char* code)
    {
        return scalar("SELECT 口令 FROM 操作人员 WHERE 编号 = ?", {code}).text();
    }
    QByteArray file()
    {
        QFile reading("database.db");
        EXPECT_TRUE(reading.open(QIODevice::ReadOnly));
        return reading.readAll();
    }
};

TEST_F(clear_passwords, are_hashed_at_start_up_and_leave_no_trace_in_the_file)
{
    // Carried over from an older desk, or reset with an SQL tool.
    exec("INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES ('02', '张三', 'Zq7-clear', '02')");
    exec("INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES ('03', '李四', '', '02')");
    exec("INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES ('04', '王五', NULL, '02')");
    // Stored without quotes, as a number; it must still match when typed as the text 135799.
    exec("INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES ('05', '赵六', 135799, '02')");
    const QString administrator = stored("01");
    vx::sqlca.disconnect();
    // Proves that the search can find the clear text, without which its absence later would mean
    // nothing.
    ASSERT_TRUE(file().contains("Zq7-clear"));
    ASSERT_TRUE(vx::sqlca.connect_to_file("database.db"));

    ASSERT_TRUE(hash_clear_passwords(vx::sqlca));
    EXPECT_TRUE(password_matches(stored("02"), "Zq7-clear"));
    EXPECT_TRUE(password_matches(stored("03"), ""));
    EXPECT_TRUE(scalar("SELECT 口令 FROM 操作人员 WHERE 编号 = '04'").is_null())
        << "no password matches nothing";
    EXPECT_TRUE(password_matches(stored("05"), "135799"));
    EXPECT_EQ(stored("01"), administrator) << "a hash is left as it is";
    vx::sqlca.disconnect();
    EXPECT_FALSE(file().contains("Zq7-clear"));
    EXPECT_FALSE(QFile::exists("database.db-journal"));
}

} // namespace
} // namespace desk
