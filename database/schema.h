#pragma once

#include <span>

namespace books {

/// The statements that make the desk's tables, indexes, triggers and views in an empty database, in
/// order. Everything in them is plain SQL: any SQL tool can read and fill the file.
///
/// The database refuses what would break the books: a second receipt header with the same 发票编号 or
/// 发生时间; a second settlement with the same 标志; a 权限 other than "01" and "02"; an empty or blank
/// key; a charge item without a price; a 起始编号 that is not 1 to 10 digits; a receipt line without
/// number, code, quantity or price; an amount or quantity that is no number; a 作废 other than "0" and
/// "1"; a date-time not written "YYYY-MM-DD HH:MM:SS"; deleting or recoding a charge item or department
/// that a receipt names. Widths are declared in characters and not enforced: invoice numbers of up to 10
/// digits are kept whole in every table.
std::span<const char* const> schema();

} // namespace books
