/*
 * Fills the real function list, filters it by an operator's right and compares the names left, in
 * order. Right 02 loses the four master data entries that 01 sees.
 */
#include "app/shell/function_list.h"
#include "app/shell/function_rights.h"

#include <gtest/gtest.h>

namespace desk {
namespace {

std::vector<QString> seen_by(const QString& right)
{
    vx::data_store list(u"dw_listbutton");
    fill_function_list(list);
    EXPECT_TRUE(list.set_filter(function_list_filter(right)));
    list.filter();
    std::vector<QString> names;
    for (int row = 1; row <= list.row_count(); ++row)
        names.push_back(list.item(row, u"xiangmu").text());
    return names;
}

TEST(function_rights, only_the_administrator_sees_the_master_data_and_no_right_sees_nothing)
{
    const std::vector<QString> cashier = {"前台收费", "收费情况", "每日结帐", "每月结帐",
                                          "每年结帐", "========", "修改口令", "退出系统"};
    EXPECT_EQ(seen_by("02"), cashier);
    const std::vector<QString> administrator = {"前台收费", "收费情况", "每日结帐", "每月结帐",
                                                "每年结帐", "========", "领取发票", "收费项目",
                                                "收费科室", "操作人员", "修改口令", "退出系统"};
    EXPECT_EQ(seen_by("01"), administrator);
    // Only the exact codes 01 and 02 may match. A longer value holding both, a wildcard, or one
    // with quotes that would alter the filter expression must leave the list empty.
    for (const char* right : {"", "0", "%", "1", "0102", "01' or '1'='1", "%'"})
        EXPECT_TRUE(seen_by(right).empty()) << right;
}

} // namespace
} // namespace desk
