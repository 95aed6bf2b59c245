#pragma once

#include "app/charging/notice.h"

namespace desk {

// What the charging form tells from more than one place: its rules, and the commands that check the
// same before they call a rule.

inline const notice no_invoice_left{"错误", "当前没有可以使用的发票数据,请检查是否有发票记录!"};
inline const notice items_in_error{"错误", "请检查您输入的收费项目是否有错误,然后再试!"};
inline const notice voided_already{"提示", "当前收费单据已经被作废过,您不能再次作废!"};
/// The book in use could not be written: a charge stops with it, a void says it and goes on.
inline const QString book_unwritable = "系统在更新您的发票使用情况时出现错误!";
/// Asked before a form whose number was never used is voided.
inline const QString void_unused_question = "当前发票还没有使用过,你是否需要作废?";

} // namespace desk
