/*
 * Runs a store against the real database file and checks both what reaches the tables and what the
 * store remembers about its rows. Values set on a row mark it as changed, update() writes the
 * marked rows and clears the marks, and only then does the transaction decide: a commit makes that
 * final, a rollback brings the marks back so that the same work can be written again. Changes made
 * through the second connection stand for other programs. Failures come back as -1 and reach the
 * handler, which the fixture lets collect them.
 */
#include "data_store_fixture.h"
#include "runtime/core/runtime_fault.h"

namespace vx {
namespace {

using stored_lines = std::vector<std::vector<QString>>;

class data_store_update : public data_store_fixture {};

TEST_F(data_store_update, retrieves_the_rows_of_its_arguments_unmodified)
{
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    EXPECT_EQ(lines.item(1, u"收费代码"), value("XCG"));
    EXPECT_EQ(lines.item(1, u"价格"), value(*decimal::parse(u"12.5")));
    // The kind follows the column's definition: the whole number 2 in the database still arrives
    // as a decimal.
    EXPECT_EQ(lines.item(2, 4).kind(), value_kind::decimal);
    EXPECT_EQ(lines.status(1), row_status::not_modified);
    EXPECT_EQ(lines.modified_count(), 0);
    // The first row becomes current after a retrieve that finds rows; one that finds none leaves
    // 0, and it is no error.
    EXPECT_EQ(lines.current_row(), 1);
    EXPECT_EQ(lines.retrieval_arguments(), parameters{"00000001"});

    EXPECT_EQ(lines.retrieve({"00000009"}), 0);
    EXPECT_EQ(lines.current_row(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(data_store_update, hands_a_failed_retrieve_to_its_handler_and_keeps_no_rows)
{
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    // The new statement is accepted here although its column does not exist. The database finds
    // that out only at the retrieve, which has by then given up the two earlier rows.
    ASSERT_TRUE(lines.set_sql_select("SELECT nothing FROM 收费记录 WHERE 发票编号 = ?1"));
    EXPECT_EQ(lines.retrieve({"00000001"}), -1);
    EXPECT_EQ(lines.row_count(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].code, 0);
    EXPECT_FALSE(errors[0].text.isEmpty());
}

TEST_F(data_store_update, binds_only_the_arguments_that_the_statement_names)
{
    data_object report = line_list();
    // The line end closes the SQL comment that hides ?9. The quoted ?2 is plain text that differs
    // from either remaining argument, so the condition holds and both lines are found.
    report.select = "SELECT id, 发票编号, 收费代码, 数量, 价格, 备注 FROM 收费记录 WHERE 发票编号 = ?1 "
                    "AND '?2' <> ? -- ?9\n";
    report.arguments.push_back({"tbr", value_kind::text});
    report.arguments.push_back({"extra", value_kind::text});
    lines.set_definition(report);
    lines.set_transaction(desk);
    // ?1 and the bare ? are two values; the quoted and commented marks are none.
    ASSERT_EQ(lines.retrieve({"00000001", "x", "张三"}), 2);
    // All the arguments stay available to expressions, under names that ignore case, even if the
    // statement binds fewer of them.
    EXPECT_EQ(lines.evaluate(u"'填报人:' + TBR", 1), value("填报人:x"));
}

TEST_F(data_store_update, inserts_only_the_columns_given_a_value_and_skips_blank_rows)
{
    lines.reset();
    for (int blank = 0; blank < 5; ++blank)
        lines.insert_row();
    ASSERT_TRUE(lines.set_item(1, u"发票编号", "00000003"));
    ASSERT_TRUE(lines.set_item(1, u"收费代码", "XCG"));
    ASSERT_TRUE(lines.set_item(1, u"数量", 2));
    ASSERT_TRUE(lines.set_item(1, u"价格", "12.30"));
    EXPECT_EQ(lines.status(1), row_status::new_modified);
    EXPECT_EQ(lines.status(2), row_status::new_row);

    // Only the first of the five rows is written. A blank one would break the NOT NULL rule on
    // 发票编号 and fail the whole update.
    ASSERT_EQ(lines.update(), 1);
    ASSERT_TRUE(desk.commit());
    // The database assigned the id and kept its default for the note that was never given.
    EXPECT_EQ(stored("00000003"), (stored_lines{{"XCG", "2", "12.3", "无"}}));
    EXPECT_EQ(lines.status(1), row_status::not_modified);
    // The blank rows stay new and can still be filled in and saved later.
    EXPECT_EQ(lines.status(2), row_status::new_row);
}

TEST_F(data_store_update, writes_only_the_columns_that_changed)
{
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    // Another program changes the note between the retrieve and the update. It commits at once, so
    // that its lock on the file is gone when the desk writes.
    ASSERT_TRUE(other.execute("UPDATE 收费记录 SET 备注 = '改过' WHERE 收费代码 = 'XCG'").ok());
    ASSERT_TRUE(other.commit());

    ASSERT_TRUE(lines.set_item(1, u"数量", 3));
    EXPECT_TRUE(lines.is_modified(1, 4));
    EXPECT_FALSE(lines.is_modified(1, 6));
    EXPECT_EQ(lines.original_item(1, 4), value(1));
    ASSERT_EQ(lines.update(), 1);
    ASSERT_TRUE(desk.commit());
    // Both changes survive. Had the update written the whole row, the note would be back at the 无
    // that was retrieved.
    EXPECT_EQ(stored("00000001"), (stored_lines{{"XCG", "3", "12.5", "改过"}, {"NCG", "2", "8", "无"}}));
}

TEST_F(data_store_update, refuses_a_value_that_its_column_cannot_hold)
{
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    // Eleven characters for a column of ten. A refused value changes neither the item nor the
    // row's status, while a row or column that does not exist throws instead.
    EXPECT_FALSE(lines.set_item(1, u"收费代码", "ABCDEFGHIJK"));
    EXPECT_FALSE(lines.set_item(1, u"数量", "两个"));
    EXPECT_EQ(lines.item(1, u"收费代码"), value("XCG"));
    EXPECT_EQ(lines.status(1), row_status::not_modified);
    EXPECT_THROW((void)lines.item(3, 1), runtime_fault);
    // There are six columns; the computed 合计 does not count as a seventh.
    EXPECT_THROW((void)lines.item(1, 7), runtime_fault);
}

TEST_F(data_store_update, fails_where_another_program_deleted_the_row)
{
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    ASSERT_TRUE(other.execute("DELETE FROM 收费记录 WHERE 收费代码 = 'NCG'").ok());
    ASSERT_TRUE(other.commit());

    ASSERT_TRUE(lines.set_item(2, u"数量", 5));
    // An update that meets no row counts as a failure, reported with code -1. The row keeps its
    // changed state, so the user's entry is not lost.
    EXPECT_EQ(lines.update(), -1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, -1);
    EXPECT_EQ(lines.status(2), row_status::data_modified);
    desk.rollback();
}

TEST_F(data_store_update, after_a_rollback_writes_the_rows_again_whole)
{
    // One row of each sort: row 2 is deleted, row 1 changed and a third line added, so that a
    // single rollback has to bring back all three.
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    lines.delete_row(2);
    ASSERT_TRUE(lines.set_item(1, u"数量", 4));
    const int added = lines.insert_row();
    ASSERT_TRUE(lines.set_item(added, u"发票编号", "00000001"));
    ASSERT_TRUE(lines.set_item(added, u"收费代码", "GGN"));
    ASSERT_TRUE(lines.set_item(added, u"价格", 30));

    ASSERT_EQ(lines.update(), 1);
    // Saved as far as this transaction goes, so that a second update in it writes nothing twice.
    EXPECT_EQ(lines.status(added), row_status::not_modified);
    EXPECT_EQ(lines.deleted_count(), 0);
    desk.rollback();

    // The flags are back as they were before the update, together with the original quantity 1 and
    // the deleted row, and the database shows none of the work.
    EXPECT_EQ(lines.status(1), row_status::data_modified);
    EXPECT_EQ(lines.original_item(1, 4), value(1));
    EXPECT_EQ(lines.status(added), row_status::new_modified);
    EXPECT_EQ(lines.deleted_count(), 1);
    EXPECT_EQ(stored("00000001"), (stored_lines{{"XCG", "1", "12.5", "无"}, {"NCG", "2", "8", "无"}}));

    ASSERT_EQ(lines.update(), 1);
    ASSERT_TRUE(desk.commit());
    // The added line never got a quantity, so it is null and reads as empty text, while its note
    // takes the column's default.
    EXPECT_EQ(stored("00000001"), (stored_lines{{"XCG", "4", "12.5", "无"}, {"GGN", "", "30", "无"}}));
    EXPECT_EQ(lines.modified_count(), 0);
    EXPECT_EQ(lines.deleted_count(), 0);
}

TEST_F(data_store_update, a_rollback_keeps_what_changed_after_the_update)
{
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    ASSERT_TRUE(lines.set_item(1, u"数量", 4));
    ASSERT_EQ(lines.update(), 1);
    // The first update has already cleared the mark on the quantity, so the second one has only
    // the price to write.
    ASSERT_TRUE(lines.set_item(1, u"价格", 13));
    ASSERT_EQ(lines.update(), 1);
    desk.rollback();

    EXPECT_EQ(lines.status(1), row_status::data_modified);
    // The rollback undoes both updates, so both columns must be marked again. If only the price
    // were, the quantity 4 would be missing from the next update.
    EXPECT_TRUE(lines.is_modified(1, 4));
    EXPECT_TRUE(lines.is_modified(1, 5));
    // The original is the 12.5 that was retrieved, not a value in between.
    EXPECT_EQ(lines.original_item(1, 5), value(*decimal::parse(u"12.5")));
    ASSERT_EQ(lines.update(), 1);
    ASSERT_TRUE(desk.commit());
    EXPECT_EQ(stored("00000001")[0], (std::vector<QString>{"XCG", "4", "13", "无"}));
}

TEST_F(data_store_update, a_failure_halfway_leaves_every_flag_as_it_was)
{
    lines.reset();
    // The same code twice on one receipt breaks the unique pair: the first insert goes through and
    // the second fails.
    for (const char* code : {"XCG", "XCG"}) {
        const int row = lines.insert_row();
        ASSERT_TRUE(lines.set_item(row, u"发票编号", "00000004"));
        ASSERT_TRUE(lines.set_item(row, u"收费代码", code));
    }
    EXPECT_EQ(lines.update(), -1);
    ASSERT_EQ(errors.size(), 1u);
    // Row 1 did reach the database, but it stays marked as unsaved because the update as a whole
    // failed.
    EXPECT_EQ(lines.status(1), row_status::new_modified);
    EXPECT_EQ(lines.status(2), row_status::new_modified);
    // Takes back the insert of row 1. Without this, the next update would insert it a second time
    // and run into the unique pair itself.
    desk.rollback();

    ASSERT_TRUE(lines.set_item(2, u"收费代码", "NCG"));
    ASSERT_EQ(lines.update(), 1);
    ASSERT_TRUE(desk.commit());
    EXPECT_EQ(stored("00000004"), (stored_lines{{"XCG", "", "", "无"}, {"NCG", "", "", "无"}}));
}

TEST_F(data_store_update, a_commit_makes_the_saved_state_final)
{
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    lines.delete_row(1);
    ASSERT_EQ(lines.update(), 1);
    ASSERT_TRUE(desk.commit());
    // A later rollback is of another transaction and gives nothing back.
    ASSERT_TRUE(desk.execute("UPDATE 收费记录 SET 备注 = 'x' WHERE 收费代码 = 'GGN'").ok());
    desk.rollback();
    EXPECT_EQ(lines.deleted_count(), 0);
    EXPECT_EQ(stored("00000001"), (stored_lines{{"NCG", "2", "8", "无"}}));
}

TEST_F(data_store_update, changes_a_key_in_place_or_by_deleting_and_inserting)
{
    for (const bool in_place : {true, false}) {
        // Here the charge code identifies the row instead of the id, and the id loses its database
        // name so that it is not written.
        data_object by_code = line_list();
        by_code.columns[0].key = false;
        by_code.columns[0].database_name.clear();
        by_code.columns[2].key = true;
        by_code.key_in_place = in_place;
        lines.set_definition(by_code);
        lines.set_transaction(desk);
        // Each round starts from what the last one committed: the first turns GGN into DB in
        // place, the second turns DB back into GGN by deleting and inserting. Quantity 1 and price
        // 30 must come through both ways.
        ASSERT_EQ(lines.retrieve({"00000002"}), 1);
        ASSERT_TRUE(lines.set_item(1, u"收费代码", in_place ? "DB" : "GGN"));
        ASSERT_EQ(lines.update(), 1);
        ASSERT_TRUE(desk.commit());
        EXPECT_EQ(stored("00000002"), (stored_lines{{in_place ? "DB" : "GGN", "1", "30", "无"}})) << in_place;
    }
}

TEST_F(data_store_update, refuses_to_write_without_a_table_or_a_key)
{
    data_object unkeyed = line_list();
    unkeyed.columns[0].key = false;
    lines.set_definition(unkeyed);
    lines.set_transaction(desk);
    // A missing key does not hinder reading; only the update is refused.
    ASSERT_EQ(lines.retrieve({"00000001"}), 2);
    ASSERT_TRUE(lines.set_item(1, u"数量", 9));
    EXPECT_EQ(lines.update(), -1);

    data_object report = line_list();
    report.update_table.clear();
    lines.set_definition(report);
    EXPECT_EQ(lines.update(), 1); // nothing to write
    // The new definition has dropped the retrieved rows, so this one is row 1.
    lines.insert_row();
    ASSERT_TRUE(lines.set_item(1, u"收费代码", "XCG"));
    EXPECT_EQ(lines.update(), -1);
    // One error for each refused update, and none for the one that had nothing to write.
    EXPECT_EQ(errors.size(), 2u);
}

} // namespace
} // namespace vx
