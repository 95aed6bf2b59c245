/*
 * Checks the text that display_text() gives for an object in a row, as a form would show it. SetUp
 * fills one receipt row, and each test then changes the row, the drop-down list or the definition
 * and looks again. The list of departments is a data store of its own, found by its registered
 * name and retrieved over the form's connection. Codes missing from that list show as themselves.
 */
#include "data_store_fixture.h"

namespace vx {
namespace {

data_object department_list()
{
    return {.name = "d_departments",
            .select = "SELECT 科室代码, 科室名称 FROM 科室信息",
            .columns = {{"科室代码", char_type(2), "科室信息.科室代码", true}, {"科室名称", char_type(30)}}};
}

// Registered under this name so that the form's child list can find it. The form writes
// D_Departments, so the lookup does not depend on case.
const data_object_registrar department_registration{"d_departments", department_list};

/// A receipt header as the form shows it; its rows are filled by the program.
data_object receipt_form()
{
    // There is no select, so rows come only from insert_row(). 作废 has the default "0", and its
    // code table pairs the shown text with the stored code, so a new row shows 正常.
    return {
        .name = "d_receipt",
        .columns = {{"发生时间", datetime_type},
                    {"作废", char_type(1), {}, false, "0", false, {{"正常", "0"}, {"作废", "1"}}},
                    {"科室", char_type(2)},
                    {"口令", char_type(10)},
                    {"金额", decimal_type(4)}},
        .objects =
            {{.kind = object_kind::column, .name = "发生时间", .text = "发生时间", .format = "yyyy-mm-dd"},
             {.kind = object_kind::column, .name = "作废", .text = "作废", .edit = edit_style::code_table},
             {.kind = object_kind::column,
              .name = "科室",
              .text = "科室",
              .edit = edit_style::child,
              .child = child_list{"D_Departments", "科室代码", "科室名称"}},
             {.kind = object_kind::column, .name = "口令", .text = "口令", .password = true},
             {.kind = object_kind::column, .name = "金额", .text = "金额", .format = "####.00"},
             {.kind = object_kind::compute, .name = "税", .text = "金额 * 0.1", .format = "#####.00"},
             {.kind = object_kind::text,
              .name = "tishi",
              .text = "",
              .text_expression = "if(作废 = '1', '作废', '')"},
             {.kind = object_kind::text, .name = "标题", .text = "收费"}},
    };
}

class data_store_display : public data_store_fixture {
protected:
    void SetUp() override
    {
        // The base class goes first, because the connection handed to the form below is one of its
        // members.
        data_store_fixture::SetUp();
        form.set_definition(receipt_form());
        form.set_transaction(desk);
        const int row = form.insert_row();
        ASSERT_TRUE(form.set_item(row, u"发生时间", "2024-05-17 14:03:09"));
        ASSERT_TRUE(form.set_item(row, u"科室", "02"));
        ASSERT_TRUE(form.set_item(row, u"口令", "secret"));
        ASSERT_TRUE(form.set_item(row, u"金额", "1234.5678"));
    }

    QString shown(const char* object, int row = 1) const
    {
        // The object found is dereferenced unchecked, so the name must be in the definition. Rows
        // count from 1.
        return form.display_text(row, *form.definition().find_object(QString::fromUtf8(object)));
    }

    data_store form;
};

TEST_F(data_store_display, a_password_shows_one_mask_once_it_holds_anything)
{
    // The mask has nine asterisks for one character as for ten, so it does not give away the
    // length. Null and empty text show nothing.
    const struct {
        value held;
        const char* shown;
    } cases[] = {
        {value(), ""},
        {value(""), ""},
        {value("1"), "*********"},
        {value(QString(10, u'f')), "*********"},
    };
    for (const auto& [held, masked] : cases) {
        ASSERT_TRUE(form.set_item(1, u"口令", held));
        EXPECT_EQ(shown("口令"), masked) << held.text().toStdString();
    }
}

TEST_F(data_store_display, shows_codes_children_formats_and_expressions)
{
    EXPECT_EQ(shown("发生时间"), "2024-05-17");
    EXPECT_EQ(shown("作废"), "正常");
    EXPECT_EQ(shown("科室"), "外科");
    EXPECT_EQ(shown("口令"), "*********");
    EXPECT_EQ(shown("金额"), "1234.57");
    // The expression is worked out first and formatted afterwards: 1234.5678 * 0.1 is 123.45678,
    // shown as 123.46.
    EXPECT_EQ(shown("税"), "123.46");
    EXPECT_EQ(shown("tishi"), "");
    EXPECT_EQ(shown("标题"), "收费");

    ASSERT_TRUE(form.set_item(1, u"作废", "1"));
    ASSERT_TRUE(form.set_item(1, u"科室", "09"));
    EXPECT_EQ(shown("作废"), "作废");
    EXPECT_EQ(shown("tishi"), "作废");
    EXPECT_EQ(shown("科室"), "09"); // no such department: the code itself
    // The form has a single row; a row beyond it shows an empty text.
    EXPECT_EQ(shown("科室", 2), "");
}

TEST_F(data_store_display, retrieves_the_drop_down_list_once_on_first_use)
{
    data_store* list = form.child(u"科室");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->row_count(), 2);
    EXPECT_EQ(list->connection(), &desk);
    ASSERT_TRUE(other.execute("UPDATE 科室信息 SET 科室名称 = '骨科' WHERE 科室代码 = '02'").ok());
    // The change is committed, so a second retrieval could see it. That 外科 still shows means that
    // the list was not read again.
    ASSERT_TRUE(other.commit());
    EXPECT_EQ(shown("科室"), "外科");
    EXPECT_EQ(form.child(u"科室"), list);
    // A column without a list and a name that does not exist both give a null pointer.
    EXPECT_EQ(form.child(u"作废"), nullptr);
    EXPECT_EQ(form.child(u"nothing"), nullptr);
}

TEST_F(data_store_display, a_drop_down_list_shows_its_rows_as_they_are_now)
{
    ASSERT_EQ(shown("科室"), "外科");
    data_store* list = form.child(u"科室");
    // Sorting moves the rows of a list already in use, so a lookup that remembered row positions
    // would now show the wrong name.
    ASSERT_TRUE(list->set_sort(u"科室代码 d"));
    list->sort();
    EXPECT_EQ(shown("科室"), "外科");
    const int surgery = list->find_item(1, "02");
    ASSERT_NE(surgery, 0);
    // The row now stands for 09. The form still holds 02, which is no longer in the list and shows
    // as the code itself until the form's own value changes.
    ASSERT_TRUE(list->set_item(surgery, u"科室代码", "09"));
    EXPECT_EQ(shown("科室"), "02");
    ASSERT_TRUE(form.set_item(1, u"科室", "09"));
    EXPECT_EQ(shown("科室"), "外科");
    list->delete_row(list->find_item(1, "09"));
    EXPECT_EQ(shown("科室"), "09");
    // A row added by hand is found like a retrieved one, once its code and name are set.
    list->insert_row(1);
    ASSERT_TRUE(list->set_item(1, u"科室代码", "09"));
    ASSERT_TRUE(list->set_item(1, u"科室名称", "骨科"));
    EXPECT_EQ(shown("科室"), "骨科");
}

TEST_F(data_store_display, a_drop_down_list_follows_a_changed_name)
{
    // Showing the column once retrieves the first list, so the change of name below has to replace
    // a list already in use.
    ASSERT_EQ(shown("科室"), "外科");
    data_object renamed = department_list();
    renamed.select = "SELECT 科室代码, '新' || 科室名称 FROM 科室信息";
    // The registrar is static and outlives this test body, so the lambda keeps its own copy of the
    // definition instead of a reference to the local one.
    static const data_object_registrar registration{"d_departments_renamed", [renamed] { return renamed; }};
    EXPECT_EQ(form.modify(u"科室.dddw.Name='d_departments_renamed'"), "");
    EXPECT_EQ(shown("科室"), "新外科");
}

} // namespace
} // namespace vx
