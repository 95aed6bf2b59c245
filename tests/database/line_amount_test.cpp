#include "database/create_database.h"
#include "database/line_amount.h"
#include "runtime/data/data_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace vx;

namespace {

decimal number(const char* text)
{
    return *decimal::parse(QString::fromUtf8(text));
}

struct line_case {
    const char* quantity;
    const char* price;
    const char* amount;
};

// Half a fen and more goes away from zero, on either side of it, and large lines stay exact.
const line_case cases[] = {
    {"2.5", "0.01", "0.03"},
    {"-2.5", "0.01", "-0.03"},
    {"2.49", "0.01", "0.02"},
    {"0.5", "0.01", "0.01"},
    {"-0.5", "0.01", "-0.01"},
    {"0.49", "0.01", "0"},
    {"1.25", "35.3", "44.13"},
    {"-0.33", "12.35", "-4.08"},
    {"3", "20", "60"},
    {"0.29", "0.5", "0.15"},
    {"-1.15", "0.1", "-0.12"},
    {"123456.78", "9876.54", "1219325825.94"},
    {"99999.99", "99999.99", "9999998000"},
};

// The three forms of the rule (C++, the books' SQL over stored lines, the item lines' expression)
// give every line the same amount, so that the form, the receipt and the books cannot differ.
TEST(line_amount, is_the_same_in_cpp_in_the_books_sql_and_on_the_form)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("database.db");
    ASSERT_TRUE(books::create_database(path, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"));
    transaction stored;
    ASSERT_TRUE(stored.connect_to_file(path));

    data_store form;
    form.set_definition(
        {.name = "lines",
         .columns = {{.name = "数量", .type = decimal_type(2)}, {.name = "价格", .type = decimal_type(2)}}});
    for (const line_case& line : cases) {
        SCOPED_TRACE(std::string(line.quantity) + " × " + line.price);
        const decimal amount = number(line.amount);
        EXPECT_EQ(books::line_amount(number(line.quantity), number(line.price)), amount);

        ASSERT_TRUE(
            stored
                .execute("insert into 收费记录 (发票编号, 收费代码, 数量, 价格) values ('1', 'X', ?1, ?2)",
                         {number(line.quantity), number(line.price)})
                .ok());
        const row_result fen =
            stored.select_row("select " + books::line_fen() + " from 收费记录 order by id desc limit 1");
        ASSERT_TRUE(fen.found());
        EXPECT_EQ(fen[0].kind(), value_kind::integer);
        EXPECT_EQ(fen[0].to_integer(), amount.units(2));

        const int row = form.insert_row();
        ASSERT_TRUE(form.set_item(row, u"数量", number(line.quantity)));
        ASSERT_TRUE(form.set_item(row, u"价格", number(line.price)));
        EXPECT_EQ(form.evaluate(books::line_amount_expression(), row), value(amount));
    }
    ASSERT_TRUE(stored.commit());
}

} // namespace
