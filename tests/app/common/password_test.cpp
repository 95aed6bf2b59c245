/*
 * Checks that a password is stored as a salted hash, and that matching takes such a hash on the
 * stored side.
 */
#include "app/common/desk.h"
#include "app/common/password.h"

#include <gtest/gtest.h>

namespace desk {
namespace {

TEST(password, a_hash_matches_only_its_own_password)
{
    const QString stored = *hash_password("123456");
    EXPECT_TRUE(is_password_hash(stored));
    EXPECT_NE(stored, *hash_password("123456")) << "each hash has its own salt";
    EXPECT_TRUE(password_matches(stored, "123456"));
    EXPECT_FALSE(password_matches(stored, "123457"));
    // A trailing blank counts, so nothing is trimmed before comparing.
    EXPECT_FALSE(password_matches(stored, "123456 "));
    EXPECT_FALSE(password_matches(stored, ""));
}

TEST(password, the_empty_password_is_a_password_too)
{
    EXPECT_TRUE(password_matches(*hash_password(""), ""));
}

TEST(password, text_in_the_clear_matches_nothing)
{
    EXPECT_FALSE(is_password_hash("123456"));
    // Identical text still fails, because the stored side is no hash.
    EXPECT_FALSE(password_matches("123456", "123456"));
    EXPECT_FALSE(password_matches("", ""));
}

} // namespace
} // namespace desk
