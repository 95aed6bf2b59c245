#pragma once

#include "runtime/data/xls_workbook.h"

namespace vx {

/// A compound document (OLE2) that holds `workbook` as its stream "Workbook", built in memory.
xls_document compound_document(const QByteArray& workbook);

} // namespace vx
