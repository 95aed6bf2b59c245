#pragma once

#include "runtime/data/data_store.h"
#include "runtime/sql/transaction.h"

namespace bench {

/// A charging form on its own books, from one customer to the next: the header, the lines and the
/// price list as the charging form holds them. Throws std::runtime_error where the desk refuses.
class desk_form {
public:
    explicit desk_form(vx::transaction& books);

    /// The cashier types three everyday examinations, different ones for each customer.
    void type_lines(int customer);
    /// The payment confirmed: the receipt stored and printed and the next form ready.
    void charge();

private:
    QString next_number();

    vx::transaction& books_;
    vx::data_store header_{u"dw_fapiao"};
    vx::data_store lines_{u"dw_shoufeimingxi"};
    vx::data_store prices_{u"dw_shoufeijiage"};
};

} // namespace bench
