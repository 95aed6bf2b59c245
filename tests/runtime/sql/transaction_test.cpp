/*
 * Pins down how a connection runs statements, converts values and ends transactions. A write opens
 * a transaction by itself, and it lasts until commit, rollback, disconnect or an error that undoes
 * it; listeners given to when_ended hear the outcome once. The fixture commits one table, so each
 * test begins with no transaction open. Several tests open a second connection to the same file,
 * because only that one shows what was really committed and which locks are held.
 */
#include "runtime/core/clock.h"
#include "runtime/sql/transaction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <stdexcept>

using namespace vx;

namespace {

class transaction_test : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(desk.connect_to_file(path, transaction::if_missing::create))
            << desk.error_text().toStdString();
        ASSERT_TRUE(
            desk.execute("CREATE TABLE 收费 (代码 TEXT PRIMARY KEY, 价格 DECIMAL(12, 2), 数量 INTEGER)")
                .ok());
        ASSERT_TRUE(desk.commit());
    }

    // Counts through the connection it is given, so the same question can be put to the writer and
    // to an onlooker. The count query returns one row even for an empty table, so there is a value
    // to read.
    std::int64_t count(transaction& database)
    {
        return *database.select_row("SELECT count(*) FROM 收费")[0].to_integer();
    }

    QTemporaryDir folder;
    QString path = folder.filePath("database.db");
    transaction desk;
};

TEST_F(transaction_test, answers_with_the_sql_codes)
{
    const write_result inserted =
        desk.execute("INSERT INTO 收费 (代码, 数量) VALUES (?, ?), (?, ?)", {"XCG", 1, "NCG", 2});
    EXPECT_EQ(inserted.code, sql_code::ok);
    EXPECT_EQ(inserted.rows, 2);
    // SQLite's own change counter is not touched by CREATE INDEX and would still say 2 from the
    // insert, so the result has to report 0 by itself.
    EXPECT_EQ(desk.execute("CREATE INDEX 收费_数量 ON 收费 (数量)").rows, 0);
    EXPECT_EQ(desk.execute("UPDATE 收费 SET 数量 = 3 WHERE 代码 = ?", {"none"}).rows, 0);

    const row_result one = desk.select_row("SELECT 数量 FROM 收费 WHERE 代码 = ?", {"NCG"});
    EXPECT_EQ(one.code, sql_code::ok);
    EXPECT_EQ(one[0], value(2));
    EXPECT_EQ(desk.select_row("SELECT 数量 FROM 收费 WHERE 代码 = ?", {"none"}).code, sql_code::not_found);

    // One row was asked for and two match: this is an error, and none of the values is handed out.
    const row_result several = desk.select_row("SELECT 数量 FROM 收费");
    EXPECT_EQ(several.code, sql_code::error);
    EXPECT_TRUE(several.columns.empty());

    EXPECT_EQ(desk.execute("INSERT INTO 收费 (代码) VALUES (?)", {"XCG"}).code, sql_code::error);
    EXPECT_NE(desk.error_number(), 0);
    EXPECT_FALSE(desk.error_text().isEmpty());
    EXPECT_EQ(desk.select_row("SELECT nonsense FROM 收费").code, sql_code::error);
}

TEST_F(transaction_test, refuses_what_would_pass_around_its_rules)
{
    // Transactions are begun and ended through the class's own calls, so statements that do it in
    // SQL are refused, as are a second statement after the first and an empty text.
    for (const char* sql : {"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT a", "SELECT 1; DELETE FROM 收费", ""})
        EXPECT_EQ(desk.execute(sql).code, sql_code::error) << sql;
    // Too few and too many arguments both fail; SQLite alone would take an unbound parameter as
    // null.
    EXPECT_EQ(desk.execute("INSERT INTO 收费 (代码, 数量) VALUES (?, ?)", {"XCG"}).code, sql_code::error);
    EXPECT_EQ(desk.execute("INSERT INTO 收费 (代码) VALUES (?)", {"XCG", 1}).code, sql_code::error);
    // A closing semicolon and a comment do not count as a second statement.
    EXPECT_EQ(desk.execute("INSERT INTO 收费 (代码) VALUES (?);  -- one\n", {"XCG"}).code, sql_code::ok);
}

TEST_F(transaction_test, keeps_values_as_they_were_written)
{
    struct written {
        value in;
        value out;
        const char* stored_as;
    };
    const written cases[] = {
        {"血常规", "血常规", "text"},
        {"", "", "text"},
        {value(), value(), "null"},
        {42, 42, "integer"},
        {*decimal::parse(u"14.70"), *decimal::parse(u"14.7"), "real"},
        {*decimal::parse(u"12.3456"), *decimal::parse(u"12.3456"), "real"},
        {*decimal::parse(u"-0.05"), *decimal::parse(u"-0.05"), "real"},
        {*decimal::parse(u"99999999.99"), *decimal::parse(u"99999999.99"), "real"},
        {*parse_datetime(u"2010-05-03 09:04:05"), "2010-05-03 09:04:05", "text"},
        {*parse_date(u"2010-05-03"), "2010-05-03", "text"},
    };
    for (const auto& each : cases) {
        // The value is read back without going through a table, so typeof shows how it was bound,
        // with no column type to convert it. Decimals travel as real and dates as text, and an
        // empty string stays apart from null.
        const row_result read = desk.select_row("SELECT ?1, typeof(?1)", {each.in});
        ASSERT_TRUE(read.found()) << each.in.text().toStdString();
        EXPECT_EQ(read[0], each.out) << each.in.text().toStdString();
        EXPECT_EQ(read[1], value(each.stored_as)) << each.in.text().toStdString();
    }
}

TEST_F(transaction_test, stores_amounts_as_plain_numbers_and_reads_them_back_exactly)
{
    ASSERT_TRUE(desk.execute("INSERT INTO 收费 (代码, 价格) VALUES ('a', ?), ('b', ?), ('c', ?)",
                             {*decimal::parse(u"0.1"), *decimal::parse(u"0.2"), decimal(3)})
                    .ok());
    // The column's numeric affinity keeps a whole amount as an integer, so reading one price
    // column has to cope with both integers and reals.
    EXPECT_EQ(desk.select_row("SELECT typeof(价格) FROM 收费 WHERE 代码 = 'c'")[0], value("integer"));
    // 0.1 + 0.2 is no exact binary number; read back it is 0.3 again.
    EXPECT_EQ(desk.select_row("SELECT sum(价格) FROM 收费 WHERE 代码 <> 'c'")[0],
              value(*decimal::parse(u"0.3")));
    // 0.10 and 0.1 bind to the same binary number, so a search finds the amount however many zeros
    // it was written with.
    EXPECT_EQ(desk.select_row("SELECT sum(价格) FROM 收费 WHERE 价格 = ?", {*decimal::parse(u"0.10")})[0],
              value(*decimal::parse(u"0.1")));
}

TEST_F(transaction_test, writes_stay_invisible_until_committed_and_rollback_undoes_them)
{
    transaction other;
    ASSERT_TRUE(other.connect_to_file(path));
    ASSERT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('a')").ok());
    EXPECT_EQ(count(desk), 1);
    // The writer sees its own row at once, while the second connection still reads the state of
    // the last commit.
    EXPECT_EQ(count(other), 0);
    desk.rollback();
    EXPECT_EQ(count(desk), 0);

    ASSERT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('b')").ok());
    ASSERT_TRUE(desk.commit());
    EXPECT_EQ(count(other), 1);

    ASSERT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('c')").ok());
    // Disconnecting with a transaction open drops it: 'c' never reaches the file and the count
    // stays at 1.
    desk.disconnect();
    EXPECT_EQ(count(other), 1);
}

TEST_F(transaction_test, a_read_outside_a_transaction_holds_no_lock)
{
    transaction other;
    ASSERT_TRUE(other.connect_to_file(path));
    EXPECT_TRUE(desk.select_row("SELECT count(*) FROM 收费").found());
    // With a rollback journal, a commit has to wait for every reader to let go. A select left
    // unfinished here would keep its shared lock and make the other connection's commit fail.
    bool each = desk.select_rows("SELECT 代码 FROM 收费", {}, [](std::span<value>) {});
    EXPECT_TRUE(each);
    ASSERT_TRUE(other.execute("INSERT INTO 收费 (代码) VALUES ('a')").ok());
    EXPECT_TRUE(other.commit()) << other.error_text().toStdString();
}

TEST_F(transaction_test, a_lock_held_elsewhere_fails_the_write_instead_of_waiting_for_it)
{
    transaction other;
    ASSERT_TRUE(other.connect_to_file(path));
    ASSERT_TRUE(other.execute("INSERT INTO 收费 (代码) VALUES ('a')").ok());
    // Only one connection can hold the write lock. The refused insert leaves nothing to clear up,
    // so the same statement succeeds as soon as the other side has committed.
    EXPECT_EQ(desk.execute("INSERT INTO 收费 (代码) VALUES ('b')").code, sql_code::error);
    ASSERT_TRUE(other.commit());
    EXPECT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('b')").ok());
    EXPECT_TRUE(desk.commit());
}

TEST_F(transaction_test, a_commit_that_fails_has_rolled_back)
{
    // A deferred reference is checked at the commit and not at the insert, which gives a
    // transaction whose writes all succeed and whose commit fails.
    ASSERT_TRUE(
        desk.execute("CREATE TABLE 行 (代码 TEXT REFERENCES 收费 (代码) DEFERRABLE INITIALLY DEFERRED)")
            .ok());
    ASSERT_TRUE(desk.commit());
    std::vector<bool> ended;
    ASSERT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('a')").ok());
    ASSERT_TRUE(desk.execute("INSERT INTO 行 (代码) VALUES ('missing')").ok());
    desk.when_ended([&](bool committed) { ended.push_back(committed); });

    EXPECT_FALSE(desk.commit());
    EXPECT_EQ(ended, std::vector<bool>{false});
    // The valid row 'a' is gone along with the one that broke the reference. The next write starts
    // a new transaction, and the listener, already told once, hears nothing of it.
    EXPECT_EQ(count(desk), 0);
    EXPECT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('b')").ok());
    EXPECT_TRUE(desk.commit());
    EXPECT_EQ(ended, std::vector<bool>{false});
}

TEST_F(transaction_test, an_error_that_undoes_the_transaction_fails_its_commit)
{
    // RAISE(ROLLBACK) makes SQLite undo the whole transaction in the middle of a statement, so 'a'
    // is lost without a call to rollback. The listener is told at that moment, before any commit.
    ASSERT_TRUE(desk.execute("CREATE TRIGGER 拒绝 BEFORE INSERT ON 收费 WHEN NEW.代码 = 'x' "
                             "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END")
                    .ok());
    ASSERT_TRUE(desk.commit());
    std::vector<bool> ended;
    ASSERT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('a')").ok());
    desk.when_ended([&](bool committed) { ended.push_back(committed); });
    EXPECT_FALSE(desk.execute("INSERT INTO 收费 (代码) VALUES ('x')").ok());
    EXPECT_EQ(ended, std::vector<bool>{false});

    // Writing on would store the later writes without the earlier ones.
    EXPECT_FALSE(desk.execute("INSERT INTO 收费 (代码) VALUES ('b')").ok());
    // A listener added after the undoing is told false right away, because the transaction it asks
    // about has already failed.
    desk.when_ended([&](bool committed) { ended.push_back(committed); });
    EXPECT_EQ(ended, (std::vector<bool>{false, false}));
    // This failing commit is what acknowledges the loss. Until then writes are refused; after it
    // the next insert starts afresh and its commit stores one row.
    EXPECT_FALSE(desk.commit());
    EXPECT_EQ(count(desk), 0);

    EXPECT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('b')").ok());
    EXPECT_TRUE(desk.commit());
    EXPECT_EQ(count(desk), 1);
}

TEST_F(transaction_test, tells_once_how_the_transaction_ended)
{
    std::vector<bool> ended;
    auto tell = [&](bool committed) { ended.push_back(committed); };
    // With no transaction open there is nothing left to wait for, so the listener is called at
    // once with true.
    desk.when_ended(tell);
    EXPECT_EQ(ended, std::vector<bool>{true});

    ASSERT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('a')").ok());
    desk.when_ended(tell);
    EXPECT_TRUE(desk.commit());
    ASSERT_TRUE(desk.execute("INSERT INTO 收费 (代码) VALUES ('b')").ok());
    desk.when_ended(tell);
    desk.rollback();
    // The second rollback and the commit after it find no transaction. They tell nobody, and the
    // commit still succeeds, which leaves three entries: true at once, true for 'a', false for
    // 'b'.
    desk.rollback();
    EXPECT_TRUE(desk.commit());
    EXPECT_EQ(ended, (std::vector<bool>{true, true, false}));
}

TEST_F(transaction_test, atomically_keeps_all_of_the_work_or_none)
{
    auto insert = [&](const char* code) {
        return desk.execute("INSERT INTO 收费 (代码) VALUES (?)", {code}).ok();
    };
    // The second insert repeats the primary key and fails, so the work returns false and the first
    // insert is undone with it.
    EXPECT_FALSE(atomically(desk, [&] { return insert("a") && insert("a"); }));
    EXPECT_EQ(count(desk), 0);
    EXPECT_THROW((void)atomically(desk,
                                  [&]() -> bool {
                                      (void)insert("a");
                                      // An exception takes the same way out: the row is rolled
                                      // back and the exception reaches the caller.
                                      throw std::runtime_error("fault");
                                  }),
                 std::runtime_error);
    EXPECT_EQ(count(desk), 0);
    EXPECT_TRUE(atomically(desk, [&] { return insert("a") && insert("b"); }));
    transaction other;
    ASSERT_TRUE(other.connect_to_file(path));
    // Nothing here calls commit, so the second connection sees both rows only because atomically
    // committed them.
    EXPECT_EQ(count(other), 2);
}

TEST_F(transaction_test, now_reads_the_replaceable_clock)
{
    // The clock is not handed to the desk; its being alive is enough for now() to read it. SQLite
    // has no function of that name, so the connection provides it.
    const manual_clock clock(*parse_datetime(u"2010-05-31 23:59:59"));
    EXPECT_EQ(desk.select_row("SELECT now()")[0], value("2010-05-31 23:59:59"));
}

TEST_F(transaction_test, defined_functions_serve_every_later_connection)
{
    ASSERT_TRUE(desk.define_function("SHOUT", [](const QString& text) { return text.toUpper() + "!"; }));
    EXPECT_EQ(desk.select_row("SELECT shout(?)", {"xcg"})[0], value("XCG!"));
    // Null in gives null out; running the function on an empty text would have given "!".
    EXPECT_TRUE(desk.select_row("SELECT shout(NULL)")[0].is_null());
    ASSERT_TRUE(desk.define_function("shout", [](const QString& text) { return text + "?"; }));
    // SQLite ties functions to a connection, so they must be defined again for the new one. It
    // gets the later definition, since names ignore case and the second replaced the first.
    ASSERT_TRUE(desk.connect_to_file(path));
    EXPECT_EQ(desk.select_row("SELECT SHOUT('a')")[0], value("a?"));

    ASSERT_TRUE(
        desk.define_function("FAULTY", [](const QString&) -> QString { throw std::runtime_error("fault"); }));
    // The exception thrown inside the function comes out of select_row with its type kept, and the
    // connection can still be used afterwards.
    EXPECT_THROW((void)desk.select_row("SELECT faulty('a')"), std::runtime_error);
    EXPECT_TRUE(desk.select_row("SELECT shout('b')").found());
}

} // namespace
