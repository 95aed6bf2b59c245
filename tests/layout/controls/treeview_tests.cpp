// The tree view fills itself from a data object's rows: codes of two characters a level give the
// shape, and each item reads "code:name".

#include "layout/controls/qor_treeview.h"
#include "runtime/sql/transaction.h"

#include "../panel/host_window.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Both data objects have this shape and differ only in table. Rows come back by id, that is in the
// order stored, not by code, so a test decides the order in which the tree meets them. The one
// argument is the pattern that the codes have to match.
vx::data_object category_list(const QString& name, const QString& table)
{
    return {.name = name,
            .presentation = vx::presentation::grid,
            .select = "SELECT 代码, 名称 FROM " + table + " WHERE 代码 LIKE ?1 ORDER BY id",
            .arguments = {{"dm", vx::value_kind::text}},
            .columns = {{"代码", vx::char_type(10)}, {"名称", vx::char_type(20)}}};
}

// Objects at namespace scope, so their names are registered by the time a test passes one to
// setdatastore.
const vx::data_object_registrar categories{"d_tree_categories",
                                           [] { return category_list("d_tree_categories", "分类"); }};
// The same columns over another table, so that a tree filled from the wrong object shows different
// codes.
const vx::data_object_registrar others{"d_tree_others",
                                       [] { return category_list("d_tree_others", "其他"); }};

// Gives each test a database file of its own, reached through the shared vx::sqlca, with both
// tables present and empty. A test stores its rows first and calls showview afterwards.
class treeview : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is new and holds no file yet, so connecting has to create it.
        ASSERT_TRUE(
            vx::sqlca.connect_to_file(folder.filePath("database.db"), vx::transaction::if_missing::create));
        for (const char* table : {"分类", "其他"})
            ASSERT_TRUE(
                vx::sqlca
                    .execute(
                        QString("CREATE TABLE %1 (id INTEGER PRIMARY KEY, 代码 TEXT, 名称 TEXT)").arg(table))
                    .ok());
        ASSERT_TRUE(vx::sqlca.commit());
    }
    // Runs before the fixture's members are destroyed, so the database is closed when the folder
    // is removed.
    void TearDown() override { vx::sqlca.disconnect(); }

    /// Stores these codes, in this order, each named after its code.
    void store(const QString& table, const QStringList& codes)
    {
        // Clearing first lets one test store several lists in turn. In the emptied table the ids
        // count up from the start again, so they follow the order of the codes.
        ASSERT_TRUE(vx::sqlca.execute("DELETE FROM " + table).ok());
        for (const QString& code : codes)
            ASSERT_TRUE(
                vx::sqlca.execute("INSERT INTO " + table + " (代码, 名称) VALUES (?, ?)", {code, "名" + code})
                    .ok());
        ASSERT_TRUE(vx::sqlca.commit());
    }

    /// The tree as "01(0101(010101) 0102) 02", each item by the code of its label.
    static QString outline(const vx::tree_view& tree, vx::tree_handle first)
    {
        // Goes through an item's siblings by the next step and calls itself for the first child of
        // each, so brackets appear only where there are children. No first item gives an empty
        // string.
        QStringList items;
        for (vx::tree_handle item = first; item != vx::no_item;
             item = tree.find_item(vx::tree_navigation::next, item)) {
            // The label reads "code:name", and the part before the first colon is the code.
            QString shown = tree.label(item).section(':', 0, 0);
            if (const vx::tree_handle child = tree.find_item(vx::tree_navigation::child, item);
                child != vx::no_item)
                shown += '(' + outline(tree, child) + ')';
            items << shown;
        }
        return items.join(' ');
    }
    static QString outline(const vx::tree_view& tree)
    {
        return outline(tree, tree.find_item(vx::tree_navigation::root, 0));
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(treeview, codes_give_the_shape_of_the_tree)
{
    struct shape_case {
        QStringList codes;
        QString tree;
    };
    // Codes of odd length go by half their length rounded down: "010" stands beside "01" on the
    // first level, and "01010" beside "0101" on the second. Codes with no parent above them, such
    // as "0101" and "0102" alone, become top items.
    const std::vector<shape_case> cases = {
        {{"01", "0101", "010101", "0102", "02", "0201"}, "01(0101(010101) 0102) 02(0201)"},
        {{"01", "02", "03"}, "01 02 03"},
        {{"0101", "0102"}, "0101 0102"},
        // A code two levels longer goes one level down, and the rows after it still find their
        // parents by their own length.
        {{"01", "010101", "0102", "0103", "02", "0201"}, "01(010101 0102 0103) 02(0201)"},
        {{"01", "010"}, "01 010"},
        {{"01", "0101", "01010"}, "01(0101 01010)"},
        {{}, ""},
    };
    host_window& window = open_host();
    qor_treeview tree(window, "tv_1");
    // Named once for all the cases; each showview reads the rows again.
    tree.setdatastore("d_tree_categories");
    for (const shape_case& c : cases) {
        SCOPED_TRACE(c.codes.join(',').toStdString());
        store("分类", c.codes);
        // The items of the case before have to go, or they would show up in this outline. The last
        // case, with no rows, has to leave the tree empty.
        tree.showview();
        EXPECT_EQ(outline(tree), c.tree);
    }
}

TEST_F(treeview, labels_read_code_and_name_with_the_one_picture)
{
    // "0102" is one level longer than "01" and follows it, so it becomes its child.
    store("分类", {"01", "0102"});
    host_window& window = open_host();
    qor_treeview tree(window, "tv_1");
    tree.setdatastore("d_tree_categories");
    tree.showview();
    const vx::tree_handle top = tree.find_item(vx::tree_navigation::root, 0);
    const vx::tree_handle child = tree.find_item(vx::tree_navigation::child, top);
    EXPECT_EQ(tree.label(child), "0102:名0102");
    EXPECT_EQ(tree.picture_index(child), 1);
}

TEST_F(treeview, fills_only_from_a_data_store_and_from_the_last_one_named)
{
    store("分类", {"01", "02"});
    store("其他", {"09"});
    host_window& window = open_host();
    qor_treeview tree(window, "tv_1");
    // An item put in by hand shows whether showview touches the tree.
    const vx::tree_handle own = tree.insert_item_last(0, "自有", 1);
    tree.showview();
    EXPECT_EQ(tree.label(tree.find_item(vx::tree_navigation::root, 0)), "自有")
        << "no data store: nothing changes";
    ASSERT_NE(own, vx::no_item);

    tree.setdatastore("d_tree_categories");
    tree.setdatastore("d_tree_others");
    tree.showview();
    // "09" alone: the item put in by hand is gone, and nothing came from the object named first.
    EXPECT_EQ(outline(tree), "09");
}

TEST_F(treeview, has_the_framework_look)
{
    host_window& window = open_host();
    const qor_treeview tree(window, "tv_1");
    // A runtime tree view beside the wrapper tells what the wrapper sets from what it leaves: the
    // background is the same, the mask colour is not.
    const vx::tree_view plain(window, "plain");
    EXPECT_EQ(tree.geometry().width, 549);
    EXPECT_EQ(tree.geometry().height, 452);
    EXPECT_EQ(tree.font(), (vx::font{.points = 10, .face = "宋体"}));
    EXPECT_EQ(tree.text_colour(), vx::colours::window_text);
    EXPECT_EQ(tree.background_colour(), plain.background_colour());
    EXPECT_EQ(tree.border(), vx::border_style::lowered);
    EXPECT_TRUE(tree.lines_at_root());
    EXPECT_EQ(tree.picture_mask_colour(), vx::rgb(192, 192, 192));
    EXPECT_EQ(plain.picture_mask_colour(), vx::colours::transparent);
    EXPECT_EQ(tree.constraint(), constraint_variables{});
}
