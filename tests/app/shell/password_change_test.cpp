/*
 * Checks a password change in two halves: check_password_change judges the three typed texts
 * against a hash without touching the books, and write_password puts a new hash in the operator's
 * row. The stored value is read back through SQL, so the second half is judged by what the table
 * holds.
 */
#include "app/common/password.h"
#include "app/shell/password_change.h"
#include "tests/app/support/books_fixture.h"

namespace desk {
namespace {

class password_change : public books_fixture {
protected:
    QString stored() { return scalar("SELECT 口令 FROM 操作人员 WHERE 编号 = '01'").text(); }
};

TEST_F(password_change, checks_the_current_password_before_the_two_new_ones)
{
    // The table below holds references to these two strings, so they have to outlive it.
    const QString signed_in = *hash_password("old-1");
    const QString signed_in_empty = *hash_password("");
    struct attempt {
        const QString& hash;
        const char* current;
        const char* fresh;
        const char* confirmation;
        password_change_check answer;
    };
    // The order of the checks shows in the last row: "wrong" with "new-2" and "other" fails both
    // tests, yet the answer is wrong_current. Case and a trailing space count, while an empty or
    // unchanged new password is accepted.
    const attempt attempts[] = {
        {signed_in, "old-1", "new-2", "new-2", password_change_check::ready},
        {signed_in, "old-1", "old-1", "old-1", password_change_check::ready},
        {signed_in, "old-1", "", "", password_change_check::ready},
        {signed_in, "OLD-1", "new-2", "new-2", password_change_check::wrong_current},
        {signed_in, "", "new-2", "new-2", password_change_check::wrong_current},
        {signed_in_empty, "", "new-2", "new-2", password_change_check::ready},
        {signed_in, "old-1", "new-2", "new-2 ", password_change_check::mismatch},
        {signed_in, "old-1", "new-2", "", password_change_check::mismatch},
        {signed_in, "wrong", "new-2", "other", password_change_check::wrong_current},
    };
    for (const auto& [hash, current, fresh, confirmation, answer] : attempts) {
        SCOPED_TRACE(std::string(current) + " / " + fresh + " / " + confirmation);
        EXPECT_EQ(check_password_change(hash, current, fresh, confirmation), answer);
    }
}

TEST_F(password_change, stores_only_the_hash_of_the_new_password)
{
    // The apostrophe has to reach the hash as typed, or the match below fails.
    const auto hash = write_password(vx::sqlca, "01", "n'ew 2");
    ASSERT_TRUE(hash);
    ASSERT_TRUE(vx::sqlca.commit());
    EXPECT_EQ(stored(), *hash);
    EXPECT_TRUE(password_matches(stored(), "n'ew 2"));
    EXPECT_FALSE(password_matches(stored(), administrator_password));
}

TEST_F(password_change, that_finds_no_row_has_failed)
{
    // The operator's row was deleted in the operators window after the sign-in.
    EXPECT_FALSE(write_password(vx::sqlca, "07", "new-2"));
    // The quotes belong to the code being looked up, so this matches no row, and operator 01 keeps
    // the old password.
    EXPECT_FALSE(write_password(vx::sqlca, "01' OR '1'='1", "new-2"));
    vx::sqlca.rollback();
    EXPECT_TRUE(password_matches(stored(), administrator_password));
}

} // namespace
} // namespace desk
