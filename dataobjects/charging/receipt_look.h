#pragma once

#include "app/common/desk.h"
#include "dataobjects/common/list_look.h"

namespace desk {

// What the receipt's forms and lists share beyond the desk's list look.

/// A column printed on a form in 宋体 10 point, without a border.
object_definition printed(const QString& column, rect place, const QString& format = {});

/// The drop-down data window that shows a 科室代码 as its department's name.
child_list department_names();

/// SQL in a query over 发票记录: the receipt's amount in yuan, the sum of its lines' rounded amounts;
/// null for a receipt without lines.
QString receipt_amount();

} // namespace desk
