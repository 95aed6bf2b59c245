/*
 * Tests signing in without a window. An operator list is loaded into a data store, check_operator
 * looks for the code and password in it and gives an answer and a row, and sign_in copies that row
 * into the globals. The row number means something only in the list that was checked, so the same
 * list goes to both calls.
 */
#include "app/common/globals.h"
#include "app/common/password.h"
#include "app/shell/sign_in.h"
#include "tests/app/support/books_fixture.h"

namespace desk {
namespace {

class sign_in_test : public books_fixture {
protected:
    // These join operator 01, whom the books already hold as an administrator. Two share a name,
    // so only the code can tell them apart.
    sign_in_test()
    {
        add("02", "张三", "Secret1", "02");
        add("03", "张三", "", "02"); // a namesake, who signs in with the empty password
        add("04", "李四", "aa'bb", "01");
    }
    void add(const char* code, const char* name, const char* password, const char* right)
    {
        exec("INSERT INTO 操作人员 (编号, 收费人员, 口令, 权限) VALUES (?, ?, ?, ?)",
             {code, name, *hash_password(password), right});
    }
    /// The drop-down's operators, as the form loads them.
    vx::data_store& operators(const char* filter = "")
    {
        // The filter is set before the retrieve, so the rows it shuts out are not offered.
        EXPECT_TRUE(list.set_dataobject(u"dw_listcaozuoyuan"));
        list.set_transaction(vx::sqlca);
        EXPECT_TRUE(list.set_filter(QString::fromUtf8(filter)));
        EXPECT_GT(list.retrieve(), 0);
        return list;
    }

    // Kept in the fixture because operators() returns a reference to it; another call loads the
    // same store again.
    vx::data_store list;
};

TEST_F(sign_in_test, checks_the_chosen_code_and_the_typed_password_exactly)
{
    struct attempt {
        vx::value code;
        vx::value typed;
        sign_in_answer answer;
        const char* signed_in = ""; ///< code of the row accepted
    };
    // A null password, written {}, differs from an empty one: for "03", whose password is empty,
    // {} is refused and "" is accepted. A null code means nobody was chosen, while "09" was chosen
    // but isn't in the list.
    const attempt attempts[] = {
        {{}, "Secret1", sign_in_answer::nobody_chosen},
        {"09", "Secret1", sign_in_answer::unknown_operator},
        {"02' OR '1'='1", "Secret1", sign_in_answer::unknown_operator},
        {"02", "Secret1", sign_in_answer::accepted, "02"},
        {"02", "secret1", sign_in_answer::wrong_password},
        {"02", "Secret1 ", sign_in_answer::wrong_password},
        {"02", {}, sign_in_answer::wrong_password},
        {"03", {}, sign_in_answer::wrong_password},
        {"03", "", sign_in_answer::accepted, "03"},
        {"04", "aa'bb", sign_in_answer::accepted, "04"},
        {"01", administrator_password, sign_in_answer::accepted, "01"},
    };
    const vx::data_store& list = operators();
    for (const auto& [code, typed, answer, signed_in] : attempts) {
        SCOPED_TRACE(code.text().toStdString() + " / " + typed.text().toStdString());
        const sign_in_check check = check_operator(list, code, typed);
        EXPECT_EQ(check.answer, answer);
        // The row is looked at only after an accepted answer.
        if (answer == sign_in_answer::accepted) {
            EXPECT_EQ(list.item(check.row, u"编号").text(), signed_in);
        }
    }
}

TEST_F(sign_in_test, fills_the_operator_globals_keeping_only_the_hash)
{
    const vx::data_store& list = operators();
    const sign_in_check check = check_operator(list, "04", "aa'bb");
    ASSERT_EQ(check.answer, sign_in_answer::accepted);
    sign_in(list, check.row);
    EXPECT_EQ(shoufeirenyuan, "李四");
    EXPECT_EQ(renyuanbianhao, "04");
    EXPECT_EQ(quanxian, right::administrator);
    EXPECT_TRUE(password_matches(kouling, "aa'bb"));
    EXPECT_NE(kouling, "aa'bb");
}

TEST_F(sign_in_test, authorisation_offers_administrators_only)
{
    const vx::data_store& administrators = operators("权限='01'");
    // The password is right for "02", but the filter keeps that row out of the list, so the
    // operator counts as unknown.
    EXPECT_EQ(check_operator(administrators, "02", "Secret1").answer, sign_in_answer::unknown_operator);
    EXPECT_EQ(check_operator(administrators, "04", "aa'bb").answer, sign_in_answer::accepted);
}

} // namespace
} // namespace desk
