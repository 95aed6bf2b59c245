/*
 * Carries out a charge on data stores alone, without a window, through the functions for receipts.
 * The constructor reads the price list once and prepares the first form; after that type_lines and
 * charge alternate, and charge leaves the next form ready. The books are held by reference and
 * must outlive the form.
 */
#include "bench/desk_form.h"

#include "app/charging/charging_form.h"
#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_print.h"
#include "app/charging/receipt_store.h"
#include "app/common/globals.h"
#include "bench/bench_desk.h"

#include <stdexcept>

namespace bench {

desk_form::desk_form(vx::transaction& books) : books_(books)
{
    // The stores need their connection before prices_ can be retrieved.
    for (vx::data_store* store : {&header_, &lines_, &prices_})
        store->set_transaction(books);
    prices_.retrieve();
    vx::prepare_form(header_, lines_, next_number(), shoufeirenyuan);
}

void desk_form::type_lines(int customer)
{
    // Customer 0 gets price rows 2, 3 and 4; the rows stay within 1 to 100.
    for (int line = 1; line <= 3; ++line)
        vx::take_item(lines_, line, prices_, 1 + (customer * 3 + line) % 100);
}

void desk_form::charge()
{
    vx::receipt form = vx::form_of(header_, lines_);
    if (const vx::outcome charged = vx::charge_receipt(books_, form); !charged.ok())
        throw std::runtime_error("not charged: " + charged.failure->text.toStdString());
    // Printing finds the receipt by its number in the books, so it comes after the storing.
    vx::show_stored(header_, form.header);
    if (vx::print_receipt(books_, form.header.number, printouts()).failure)
        throw std::runtime_error("not printed");
    vx::prepare_form(header_, lines_, next_number(), shoufeirenyuan);
}

QString desk_form::next_number()
{
    const vx::number_choice taken = vx::take_form_number(books_);
    if (taken.failure)
        throw std::runtime_error("no number: " + taken.failure->text.toStdString());
    return taken.number;
}

} // namespace bench
