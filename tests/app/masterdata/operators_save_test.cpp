/*
 * Edits the operator list in a data store and saves it through write_operators, committing when
 * that succeeds and rolling back when it does not. The store is bound to vx::sqlca, so retrieving,
 * editing and saving all work on one connection. The refused edits are judged by counting
 * administrators in the table, and the next retrieve drops what a refused edit left in the store.
 */
#include "app/common/password.h"
#include "app/masterdata/operator_rules.h"
#include "tests/app/support/books_fixture.h"

namespace desk {
namespace {

class operators_save : public books_fixture {
protected:
    operators_save()
    {
        EXPECT_TRUE(operators.set_dataobject(u"dw_caozuorenyuan"));
        operators.set_transaction(vx::sqlca);
    }
    int add(const char* code, const char* name, const char* right)
    {
        const int row = operators.insert_row();
        EXPECT_TRUE(operators.set_item(row, u"编号", code));
        EXPECT_TRUE(operators.set_item(row, u"收费人员", name));
        EXPECT_TRUE(operators.set_item(row, u"口令", *hash_password("246810")));
        EXPECT_TRUE(operators.set_item(row, u"权限", right));
        return row;
    }
    bool save()
    {
        // The commit is tried only after write_operators answers true; a failure of either one
        // ends in the rollback.
        if (write_operators(vx::sqlca, operators) && vx::sqlca.commit())
            return true;
        vx::sqlca.rollback();
        return false;
    }
    int administrators() { return *scalar("SELECT count(*) FROM 操作人员 WHERE 权限 = '01'").to_integer(); }

    vx::data_store operators;
};

TEST_F(operators_save, never_leaves_the_desk_without_an_administrator)
{
    ASSERT_EQ(operators.retrieve(), 1);
    add("02", "张三", "02");
    ASSERT_TRUE(save());

    struct lockout {
        const char* what;
        std::function<void(vx::data_store&)> edit;
    };
    const lockout lockouts[] = {
        {"delete the last administrator", [](vx::data_store& list) { list.delete_row(1); }},
        {"make the last administrator a cashier",
         [](vx::data_store& list) { ASSERT_TRUE(list.set_item(1, u"权限", "02")); }},
    };
    for (const auto& [what, edit] : lockouts) {
        SCOPED_TRACE(what);
        // Reading again brings back both rows after the previous round's refused edit, so row 1 is
        // the only administrator once more.
        ASSERT_EQ(operators.retrieve(), 2);
        ASSERT_EQ(operators.item(1, u"编号").text(), "01");
        edit(operators);
        EXPECT_FALSE(save());
        EXPECT_EQ(administrators(), 1);
    }

    // Handing over to a new administrator in one save is fine.
    ASSERT_EQ(operators.retrieve(), 2);
    // The table goes from 01 and 02 to 02 and 03: the save is judged by what remains, not by the
    // deletion alone.
    operators.delete_row(1);
    add("03", "李四", "01");
    EXPECT_TRUE(save());
    EXPECT_EQ(scalar("SELECT 编号 FROM 操作人员 WHERE 权限 = '01'").text(), "03");
}

} // namespace
} // namespace desk
