#include "database/schema.h"

#include <array>

namespace books {

namespace {

// Amounts and quantities are DECIMAL, which SQLite stores as plain numbers: whole ones as integers,
// others as reals. Date-times are text, so that text order is time order.
constexpr std::array statements = {
    R"(CREATE TABLE 信息 (
        项目 VARCHAR(20) NOT NULL PRIMARY KEY CHECK (trim(项目) <> ''),
        名称 VARCHAR(60)))",

    // 口令 holds a password hash, not a password.
    R"(CREATE TABLE 操作人员 (
        编号 VARCHAR(2) NOT NULL PRIMARY KEY CHECK (trim(编号) <> ''),
        收费人员 VARCHAR(10),
        口令 VARCHAR(128),
        权限 VARCHAR(10) NOT NULL CHECK (权限 IN ('01', '02')),
        备注 VARCHAR(200)))",

    R"(CREATE TABLE 科室信息 (
        科室代码 VARCHAR(2) NOT NULL PRIMARY KEY CHECK (trim(科室代码) <> ''),
        科室名称 VARCHAR(30)))",

    R"(CREATE TABLE 收费项目 (
        收费代码 VARCHAR(10) NOT NULL PRIMARY KEY CHECK (trim(收费代码) <> ''),
        项目名称 VARCHAR(30),
        项目单位 VARCHAR(10),
        收费价格 DECIMAL(14, 4) NOT NULL CHECK (typeof(收费价格) IN ('integer', 'real'))))",

    R"(CREATE TABLE 发票使用情况 (
        领票时间 DATETIME NOT NULL PRIMARY KEY CHECK (领票时间 IS datetime(领票时间)),
        起始编号 VARCHAR(10) NOT NULL CHECK (length(起始编号) BETWEEN 1 AND 10 AND 起始编号 NOT GLOB '*[^0-9]*'),
        截止编号 VARCHAR(10),
        状态 VARCHAR(10),
        当前票号 VARCHAR(10),
        备注 TEXT))",

    // 流水编号 grows with every header and is never used again.
    R"(CREATE TABLE 发票记录 (
        流水编号 INTEGER PRIMARY KEY AUTOINCREMENT,
        发票编号 VARCHAR(10) NOT NULL CHECK (trim(发票编号) <> ''),
        发生时间 DATETIME NOT NULL CHECK (发生时间 IS datetime(发生时间)),
        姓名 VARCHAR(10),
        收费人员 VARCHAR(10),
        作废 CHAR(1) NOT NULL DEFAULT '0' CHECK (作废 IN ('0', '1')),
        科室 VARCHAR(2)))",
    "CREATE UNIQUE INDEX 发票记录_发票编号 ON 发票记录 (发票编号)",
    "CREATE UNIQUE INDEX 发票记录_发生时间 ON 发票记录 (发生时间)",

    R"(CREATE TABLE 收费记录 (
        id INTEGER PRIMARY KEY,
        发票编号 VARCHAR(10) NOT NULL CHECK (trim(发票编号) <> ''),
        收费代码 VARCHAR(10) NOT NULL CHECK (trim(收费代码) <> ''),
        数量 DECIMAL(12, 2) NOT NULL CHECK (typeof(数量) IN ('integer', 'real')),
        价格 DECIMAL(12, 2) NOT NULL CHECK (typeof(价格) IN ('integer', 'real'))))",
    // The statistics of a period read the lines of its receipts from this index alone.
    "CREATE INDEX 收费记录_发票编号 ON 收费记录 (发票编号, 收费代码, 价格, 数量)",

    R"(CREATE VIEW 收费详细记录 AS
        SELECT 收费记录.收费代码, 收费记录.数量, 收费记录.价格, 发票记录.发生时间, 发票记录.作废
        FROM 收费记录 JOIN 发票记录 ON 发票记录.发票编号 = 收费记录.发票编号)",

    R"(CREATE TABLE 结帐记录 (
        结帐时间 DATETIME NOT NULL PRIMARY KEY CHECK (结帐时间 IS datetime(结帐时间)),
        开始时间 DATETIME CHECK (开始时间 IS datetime(开始时间)),
        截止时间 DATETIME CHECK (截止时间 IS datetime(截止时间)),
        开始票号 VARCHAR(10),
        截止票号 VARCHAR(10),
        结帐人员 VARCHAR(10),
        结帐金额 DECIMAL(16, 2) CHECK (结帐金额 IS NULL OR typeof(结帐金额) IN ('integer', 'real')),
        标志 VARCHAR(15) NOT NULL UNIQUE CHECK (trim(标志) <> ''),
        开始标志 VARCHAR(8),
        截止标志 VARCHAR(8)))",

    // Receipts keep naming the items and departments they were written with.
    R"(CREATE TRIGGER 收费项目_删除 BEFORE DELETE ON 收费项目
        WHEN EXISTS (SELECT 1 FROM 收费记录 WHERE 收费代码 = OLD.收费代码)
        BEGIN SELECT RAISE(ABORT, 'a receipt names this charge item'); END)",
    R"(CREATE TRIGGER 收费项目_改码 BEFORE UPDATE OF 收费代码 ON 收费项目
        WHEN NEW.收费代码 IS NOT OLD.收费代码 AND EXISTS (SELECT 1 FROM 收费记录 WHERE 收费代码 = OLD.收费代码)
        BEGIN SELECT RAISE(ABORT, 'a receipt names this charge item'); END)",
    R"(CREATE TRIGGER 科室信息_删除 BEFORE DELETE ON 科室信息
        WHEN EXISTS (SELECT 1 FROM 发票记录 WHERE 科室 = OLD.科室代码)
        BEGIN SELECT RAISE(ABORT, 'a receipt names this department'); END)",
    R"(CREATE TRIGGER 科室信息_改码 BEFORE UPDATE OF 科室代码 ON 科室信息
        WHEN NEW.科室代码 IS NOT OLD.科室代码 AND EXISTS (SELECT 1 FROM 发票记录 WHERE 科室 = OLD.科室代码)
        BEGIN SELECT RAISE(ABORT, 'a receipt names this department'); END)",

    "PRAGMA user_version = 1",
};

} // namespace

std::span<const char* const> schema()
{
    return statements;
}

} // namespace books
