/*
 * Stores two days and the month over them, then checks which of them may be deleted and what
 * saving a deletion does. The list is read in the constructor, so rows that a test stores
 * afterwards are in the table but not in the list. may_delete answers for one flag, while
 * save_deletions takes the rows staged in the list and applies the same rule again at that moment.
 */
#include "app/common/desk.h"
#include "app/settlement/settlement_deletion.h"
#include "tests/app/support/settlement_books.h"

namespace desk {
namespace {

// The daily settlements of 1 and 2 May 2010 and the month of May 2010 that covers them.
class settlement_deletion : public settlement_books {
protected:
    settlement_deletion()
    {
        store_settlement("20100501", "2010-05-01 08:00:00", "2010-05-01 17:00:00", "00000001", "00000009",
                         "90");
        store_settlement("20100502", "2010-05-02 08:00:00", "2010-05-02 17:00:00", "00000010", "00000019",
                         "95");
        store_settlement("201005", "2010-05-01 08:00:00", "2010-05-02 17:00:00", "00000001", "00000019",
                         "185", "20100501", "20100531");
        list.set_transaction(sqlca);
        // A constructor cannot use ASSERT_EQ, which returns on failure, so a wrong count is only
        // reported and the test still runs.
        EXPECT_EQ(list.retrieve({"20100101", "20101231", 8}), 2);
    }

    QString flags()
    {
        // The inner select sorts the flags as text, where a prefix comes first, so 201005 stands
        // before 20100501.
        return scalar("select group_concat(标志, ' ') from (select 标志 from 结帐记录 order by 标志)").text();
    }

    data_store list{u"dw_jiezhangjilu"};
};

TEST_F(settlement_deletion, lists_one_kind_in_flag_order_with_its_flag_in_words)
{
    const auto words = [this](int row) {
        return list.display_text(row, *list.definition().find_object(u"结帐标志"));
    };
    EXPECT_EQ(words(1), "2010年05月01日");
    EXPECT_EQ(words(2), "2010年05月02日");
    store_settlement("201004", "2010-04-01 08:00:00", "2010-04-30 17:00:00", "", "", "0", "20100401",
                     "20100430");
    // As text, 20100501 also lies between 201001 and 201012; the 6 keeps the days out and leaves
    // the two months.
    ASSERT_EQ(list.retrieve({"201001", "201012", 6}), 2);
    EXPECT_EQ(words(1), "2010年04月");
    EXPECT_EQ(list.item(2, u"结帐金额"), value(185));
}

TEST_F(settlement_deletion, lets_only_the_latest_row_of_its_kind_go)
{
    EXPECT_EQ(may_delete(sqlca, daily_settlement, "20100501").notice,
              "该日期结帐之后已经有过结帐操作,您不能删除该结帐记录!");
    // The month 201005 covers this day but does not hold it back, as only rows of the same kind
    // count.
    EXPECT_EQ(may_delete(sqlca, daily_settlement, "20100502").verdict, verdict::accepted);
    EXPECT_EQ(may_delete(sqlca, monthly_settlement, "201005").verdict, verdict::accepted);
    store_settlement("201006", "2010-06-01 08:00:00", "2010-06-30 17:00:00", "", "", "0", "20100601",
                     "20100630");
    EXPECT_EQ(may_delete(sqlca, monthly_settlement, "201005").notice,
              "该月份结帐之后已经有过结帐操作,您不能删除该结帐记录!");
}

TEST_F(settlement_deletion, saves_a_staged_deletion_only_while_nothing_later_was_settled)
{
    // Only stages row 2, the day 20100502; the table keeps it until a save is accepted.
    list.delete_row(2);
    store_settlement("20100503", "2010-05-03 08:00:00", "2010-05-03 17:00:00", "00000020", "00000029", "80");
    const deletion_ruling refused = save_deletions(sqlca, daily_settlement, list);
    EXPECT_EQ(refused.verdict, verdict::refused);
    EXPECT_EQ(refused.notice, "该日期结帐之后已经有过结帐操作,您不能删除该结帐记录!");
    EXPECT_EQ(flags(), "201005 20100501 20100502 20100503");
    EXPECT_EQ(list.deleted_count(), 1);

    exec("delete from 结帐记录 where 标志 = '20100503'");
    EXPECT_EQ(save_deletions(sqlca, daily_settlement, list).verdict, verdict::accepted);
    EXPECT_EQ(flags(), "201005 20100501");
    EXPECT_EQ(list.deleted_count(), 0);
    EXPECT_EQ(save_deletions(sqlca, daily_settlement, list).verdict, verdict::accepted);
}

TEST_F(settlement_deletion, deletes_nothing_where_the_save_fails)
{
    list.delete_row(2);
    // Makes the database itself reject the delete, which has to come back as failed rather than
    // refused, with the row still in the table and still staged.
    exec("create trigger 拒绝 before delete on 结帐记录 begin select raise(abort, 'refused'); end");
    EXPECT_EQ(save_deletions(sqlca, daily_settlement, list).verdict, verdict::failed);
    EXPECT_EQ(flags(), "201005 20100501 20100502");
    EXPECT_EQ(list.deleted_count(), 1);
}

} // namespace
} // namespace desk
