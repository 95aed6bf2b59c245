/*
 * Checks the text interface to a definition: describe() answers requests of the form
 * object.attribute, and modify() carries out assignments of the same form. Each test sets a fresh
 * store to the definition made by batches(). Changes are read back through describe(), and some
 * also from the definition itself. Errors differ by direction: describe() answers "!" and modify()
 * returns a message, which is empty on success.
 */
#include "runtime/data/attribute_text.h"
#include "runtime/data/data_store.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

/// A list of invoice batches with its titles, as the register shows it.
data_object batches()
{
    // The column 备注 is shown by an object named 备注_2, so column names and object names do not
    // always agree. 状态 is shown without a protect expression and 领票时间 with one. The summary band
    // has objects but no height set, and describe() reports 0 for it.
    return {
        .name = "d_batches",
        .presentation = presentation::grid,
        .measure = measure::pixels,
        .select = "SELECT 领票时间, 状态, 备注 FROM 发票使用情况",
        .columns = {{"领票时间", datetime_type, "发票使用情况.领票时间", true},
                    {"状态", char_type(10), "发票使用情况.状态"},
                    {"备注", char_type(100), "发票使用情况.备注"}},
        .update_table = "发票使用情况",
        .header_height = 24,
        .detail_height = 21,
        .objects =
            {{.name = "状态_t",
              .band = band::header,
              .x = 345,
              .y = 3,
              .width = 88,
              .height = 18,
              .text = "状态",
              .align = alignment::centre,
              .border = border_style::raised},
             {.kind = object_kind::column,
              .name = "领票时间",
              .x = 3,
              .y = 2,
              .width = 156,
              .height = 19,
              .text = "领票时间",
              .format = "YYYY-MM-DD HH:MM:SS",
              .tab_order = 10,
              .protect_expression = "IF( 状态 ='新票',0,1)",
              .edit = edit_style::mask,
              .mask = "YYYY-MM-DD HH:MM:SS"},
             {.kind = object_kind::column,
              .name = "状态",
              .x = 345,
              .width = 88,
              .height = 19,
              .text = "状态",
              .tab_order = 50,
              .edit = edit_style::code_table},
             {.kind = object_kind::column, .name = "备注_2", .text = "备注", .edit_limit = 100},
             {.kind = object_kind::line,
              .name = "l_1",
              .band = band::summary,
              .x = 9,
              .y = 80,
              .x2 = 3744,
              .y2 = 80,
              .pen_width = 5},
             {.kind = object_kind::compute, .name = "合计", .band = band::summary, .text = "len(状态)"}},
        .print = {.orientation = print_definition::orientation::portrait, .document_name = "领取发票"},
    };
}

TEST(data_store_attributes, describes_the_definition_and_its_objects)
{
    data_store store;
    store.set_definition(batches());
    // The table holds UTF-8 literals; the loop turns both into QString, and a failure prints the
    // request.
    struct described {
        const char* request;
        const char* answer;
    };
    // "!" answers an unknown object, an unknown attribute and one that this kind of object lacks,
    // such as the width of a line. Enumerations come back as codes: portrait is 2 and a raised
    // border 6. #3 counts columns, not objects, so #3.Width is 0 as no object bears that column's
    // name. An attribute with an expression reads as its plain value, then ~t, a tilde and a
    // letter here and no tab, then the expression.
    const described cases[] = {
        {"DataWindow.Column.Count", "3"},
        {"datawindow.header.height", "24"},
        {"DataWindow.Detail.Height", "21"},
        {"DataWindow.Summary.Height", "0"},
        {"DataWindow.Detail.Height.AutoSize", "no"},
        {"DataWindow.ReadOnly", "no"},
        {"DataWindow.Table.Select", "SELECT 领票时间, 状态, 备注 FROM 发票使用情况"},
        {"DataWindow.Print.Orientation", "2"},
        {"DataWindow.Print.Paper.Size", "0"},
        {"DataWindow.Print.DocumentName", "领取发票"},
        {"DataWindow.Print.Preview.Zoom", "100"},
        {"DataWindow.Nothing", "!"},
        {"#1.Name", "领票时间"},
        {"#3.Name", "备注"},
        {"#3.Width", "0"},
        {"#3.dbName", "发票使用情况.备注"},
        {"#4.Name", "!"},
        {"状态_t.text", "状态"},
        {"状态_t.band", "header"},
        {"状态_t.Width", "88"},
        {"状态_t.X", "345"},
        {"状态_t.Border", "6"},
        {"状态_t.Alignment", "2"},
        {"状态_t.Font.Face", "宋体"},
        {"状态_t.Font.Height", "-12"},
        {"状态_t.Font.Weight", "400"},
        {"状态_t.Type", "text"},
        {"状态.text", "!"},
        {"状态.band", "detail"},
        {"状态.Edit.Style", "ddlb"},
        {"状态.Protect", "0"},
        {"领票时间.Protect", "0~tIF( 状态 ='新票',0,1)"},
        {"领票时间.Format", "YYYY-MM-DD HH:MM:SS"},
        {"领票时间.EditMask.Mask", "YYYY-MM-DD HH:MM:SS"},
        {"领票时间.TabSequence", "10"},
        {"领票时间.Key", "yes"},
        {"领票时间.dddw.Name", "!"},
        {"备注_2.Edit.Limit", "100"},
        {"备注.Name", "备注"},
        {"l_1.x2", "3744"},
        {"l_1.Width", "!"},
        {"l_1.Pen.Width", "5"},
        {"合计.Expression", "len(状态)"},
        {"合计.Visible", "1"},
        {"nothing.Width", "!"},
        {"nothing", "!"},
    };
    for (const auto& [request, answer] : cases)
        EXPECT_EQ(store.describe(QString::fromUtf8(request)), QString::fromUtf8(answer)) << request;
    // Requests may be parted by any run of spaces or a tab, and the answers come back one to a
    // line in the same order.
    EXPECT_EQ(store.describe(u"状态_t.text  状态_t.band\t#2.Name"), "状态\nheader\n状态");
}

TEST(data_store_attributes, modifies_what_the_layout_and_the_screens_set)
{
    data_store store;
    store.set_definition(batches());
    struct modified {
        const char* assignment;
        const char* request;
        const char* answer;
    };
    // All rows work on one store in turn, so later rows find the changes of earlier ones. A value
    // may stand in single or double quotes or in none, with spaces around the equals sign, and ~'
    // inside quotes is a plain quote. One string can hold several assignments: the row for height
    // also sets the width to 300, which is checked after the loop.
    const modified cases[] = {
        {"DataWindow.Detail.Height='120'", "DataWindow.Detail.Height", "120"},
        {"DataWindow.Detail.Height.AutoSize='yes'", "DataWindow.Detail.Height.AutoSize", "yes"},
        {"DataWindow.ReadOnly='YES'", "DataWindow.ReadOnly", "yes"},
        {"datawindow.print.paper.size='256'", "DataWindow.Print.Paper.Size", "256"},
        {"datawindow.print.custompage.length='277'", "DataWindow.Print.CustomPage.Length", "277"},
        {"datawindow.print.custompage.width='230'", "DataWindow.Print.CustomPage.Width", "230"},
        {"datawindow.print.orientation='1'", "DataWindow.Print.Orientation", "1"},
        {"datawindow.print.page.rangeinclude='2'", "DataWindow.Print.Page.RangeInclude", "2"},
        {"datawindow.print.page.range='1,3-5'", "DataWindow.Print.Page.Range", "1,3-5"},
        {"datawindow.print.preview.zoom='110'", "DataWindow.Print.Preview.Zoom", "110"},
        {"DataWindow.Table.Select='SELECT 1'", "DataWindow.Table.Select", "SELECT 1"},
        {"状态_t.X='120'", "状态_t.x", "120"},
        {"状态_t.width='300' 状态_t.height = 20", "状态_t.Height", "20"},
        {"状态_t.TEXT='状态↑'", "状态_t.text", "状态↑"},
        {"状态_t.text=\"it~'s\"", "状态_t.text", "it's"},
        {"状态.Protect='1'", "状态.protect", "1"},
        {"状态.Protect='0'", "状态.protect", "0"},
        {"领票时间.Protect='0~tif(状态=\"新票\",0,1)'", "领票时间.protect", "0~tif(状态=\"新票\",0,1)"},
        {"状态.Background.Color='16777215'", "状态.Background.Color", "16777215"},
        {"状态.Color='0~tif(状态=\"停止使用\",255,0)'", "状态.Color", "0~tif(状态=\"停止使用\",255,0)"},
        {"状态.Visible='0'", "状态.Visible", "0"},
        {"合计.Expression='len(备注)'", "合计.expression", "len(备注)"},
    };
    for (const auto& [assignment, request, answer] : cases) {
        EXPECT_EQ(store.modify(QString::fromUtf8(assignment)), "") << assignment;
        EXPECT_EQ(store.describe(QString::fromUtf8(request)), QString::fromUtf8(answer)) << assignment;
    }
    // Reading the definition itself shows that the assignments reached its typed fields and that
    // describe() does not merely echo the text given.
    EXPECT_EQ(store.definition().detail_height, 120);
    EXPECT_TRUE(store.definition().read_only);
    EXPECT_EQ(store.get_sql_select(), "SELECT 1");
    EXPECT_EQ(store.definition().find_object(u"状态_t")->width, 300);
}

TEST(data_store_attributes, a_quoted_value_reads_back_as_the_text_it_was_made_of)
{
    data_store store;
    store.set_definition(batches());
    struct quoted {
        const char* text;
        const char* read;
    };
    // The text goes through modify_value() first, so quotes and tildes in it stay part of the
    // value. The fifth text holds what looks like a closing quote and a second assignment. A tab
    // becomes a space, since a tab is what parts a plain value from its expression.
    const quoted cases[] = {
        {"张'三", "张'三"},
        {"\"双\"", "\"双\""},
        {"~t~n~~", "~t~n~~"},
        {"尾~", "尾~"},
        {"a' 状态_t.x='999", "a' 状态_t.x='999"},
        {"a\tif(1=1,'x','y')", "a if(1=1,'x','y')"},
        {"", ""},
    };
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(store.modify(QString("状态_t.text=") + modify_value(QString::fromUtf8(text))), "") << text;
        EXPECT_EQ(store.describe(u"状态_t.text"), QString::fromUtf8(read)) << text;
        // x still has its first value, so no part of the text was carried out as an assignment.
        EXPECT_EQ(store.describe(u"状态_t.x"), "345") << text;
    }
}

TEST(data_store_attributes, refuses_and_keeps_what_was_set_before)
{
    data_store store;
    store.set_definition(batches());
    // In turn: no object of that name, an unknown attribute, an attribute that cannot be set, a
    // word for a number, two codes that are not accepted, an expression that does not parse, a
    // list name for a column without a list, an open quote, and no value at all.
    const char* refused[] = {
        "_t.text='x'",
        "状态_t.nothing='1'",
        "DataWindow.Column.Count='9'",
        "状态_t.Width='wide'",
        "DataWindow.Print.Orientation='3'",
        "状态_t.Border='4'",
        "领票时间.Protect='0~tIF(状态 = ,0,1)'",
        "状态.dddw.Name='d_list'",
        "状态_t.text='unfinished",
        "状态_t.text",
    };
    for (const char* assignment : refused)
        EXPECT_NE(store.modify(QString::fromUtf8(assignment)), "") << assignment;
    EXPECT_EQ(store.describe(u"状态_t.text"), "状态");
    EXPECT_EQ(store.describe(u"领票时间.protect"), "0~tIF( 状态 ='新票',0,1)");

    // Assignments run from left to right and stop at the first refusal, without undoing what came
    // before: x is already 5, y keeps 3, and the width after it is never reached and stays 88.
    EXPECT_NE(store.modify(u"状态_t.x='5' 状态_t.y='oops' 状态_t.width='6'"), "");
    EXPECT_EQ(store.describe(u"状态_t.x 状态_t.y 状态_t.width"), "5\n3\n88");
}

TEST(data_store_attributes, tells_its_observer_of_a_modify)
{
    // Declared before the store, which is given its address, so the store is destroyed first.
    struct counting final : data_store_observer {
        int definitions = 0;
        void rows_changed() override {}
        void item_changed(int, int) override {}
        void definition_changed() override { ++definitions; }
    } observer;
    data_store store;
    store.set_definition(batches());
    // Set after the definition, so that the count starts at 0 with the first modify().
    store.set_observer(&observer);
    EXPECT_EQ(store.modify(u"状态_t.x='5'"), "");
    EXPECT_EQ(observer.definitions, 1);
    // A refused assignment that changed nothing is not announced, so the count stays at 1.
    EXPECT_NE(store.modify(u"状态_t.nothing='5'"), "");
    EXPECT_EQ(observer.definitions, 1);
    store.set_observer(nullptr);
}

} // namespace
} // namespace vx
