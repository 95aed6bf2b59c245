/*
 * Checks the code made from a name, first as a plain function over a table of names, then as an
 * SQL function inside a statement.
 */
#include "database/create_database.h"
#include "database/pinyin_code.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(pinyin_code, takes_initials_letters_and_digits)
{
    // Chinese characters give their initial, ASCII letters are raised to capitals, digits stay and
    // other signs drop out: 碳13呼气试验 gives T, 13, HQSY. Full-width ＣＴ１２ counts as other signs. 重 is
    // C in 重复 but Z in 重量, so whole words decide.
    const std::pair<const char*, const char*> cases[] = {
        {"血常规", "XCG"},
        {"尿常规", "NCG"},
        {"心电图", "XDT"},
        {"B超", "BC"},
        {"ct平扫", "CTPS"},
        {"碳13呼气试验", "T13HQSY"},
        {"A/G", "AG"},
        {"γ-谷氨酰转移酶", "GAXZYM"},
        {"乙肝（两对半）", "YGLDB"},
        {"ＣＴ１２", ""},
        {"", ""},
        // Words that medicine reads its own way
        {"膀胱镜", "PGJ"},
        {"血液粘度", "XYND"},
        {"动脉弹性", "DMTX"},
        {"人参", "RS"},
        {"西洋参", "XYS"},
        {"重复检查", "CFJC"},
        {"颈椎", "JZ"},
        {"腰椎间盘", "YZJP"},
        {"咳嗽", "KS"},
        {"牙龈", "YY"},
        {"脑卒中", "NCZ"},
        // ... and everywhere else as in general
        {"重量", "ZL"},
        {"参数", "CS"},
        {"重度", "ZD"},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(books::pinyin_code(QString::fromUtf8(text)), QString(code)) << text;
}

TEST(pinyin_code, is_offered_to_statements_as_getpycode)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("database.db");
    ASSERT_TRUE(books::create_database(path, "hash"));
    vx::transaction desk;
    // Defined before connecting, so the function must carry over to the connection opened next.
    ASSERT_TRUE(books::define_functions(desk));
    ASSERT_TRUE(desk.connect_to_file(path));
    ASSERT_TRUE(desk.execute("INSERT INTO 收费项目 VALUES ('001', '肝功能', '次', 30)").ok());
    // 肝功能 becomes GGN, which %GN% finds.
    EXPECT_EQ(desk.select_row("SELECT 收费代码 FROM 收费项目 WHERE GETPYCODE(项目名称) LIKE ?", {"%GN%"})[0],
              vx::value("001"));
    EXPECT_TRUE(desk.select_row("SELECT GETPYCODE(NULL)")[0].is_null());
}

} // namespace
