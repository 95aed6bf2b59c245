#include "app/charging/uo_shoufei.h"

#include "app/charging/charging_form.h"
#include "app/charging/charging_notices.h"
#include "app/charging/invoice_batch.h"
#include "app/charging/receipt_store.h"
#include "app/charging/tell.h"
#include "app/common/globals.h"
#include "app/common/questions.h"

#include <QTimer>

namespace desk {

uo_shoufei::uo_shoufei(control_host& host, QString name)
    : qor_panel(host, std::move(name)), uo_1(*this, "uo_1", [this](const QString& code) { command(code); }),
      sf(*this, "sf"), jg(*this, "jg"), fp(*this, "fp"), cashier_(shoufeirenyuan)
{
    set_size(3721, 1868);
    set_background_colour(colours::pale_green);
    set_text("********门诊收费********");
    fp.constraint() = grid_cell(1, 1, 2, 1, 0, 1, 3662, 270);
    fp.set_size(3662, 272);
    fp.set_tab_order(10);
    sf.constraint() = grid_cell(2, 1, 1, 1, 0, 1, 1600, 660);
    sf.set_height(660);
    sf.set_tab_order(20);
    uo_1.constraint() = grid_cell(2, 2, 1, 0, 0, 0, 366, 660);
    uo_1.set_size(366, 660);
    jg.constraint() = grid_cell(4, 1, 2, 1, 100, 3, 1600, 700);
}

void uo_shoufei::constructor()
{
    qor_panel::constructor();
    setconstraint();
}

void uo_shoufei::huanpiao()
{
    if (fp.row_count() >= 1) {
        receipt_header shown = form_of(fp.store(), sf.store()).header;
        if (offers_void(sqlca, shown) && ask_before_destroying(void_unused_question)) {
            if (const outcome voided = void_unused_number(sqlca, shown); !voided.ok()) {
                tell(*voided.failure);
                return;
            }
            show_books(shown);
        }
    }
    const number_choice next = take_form_number(sqlca);
    if (next.failure) {
        tell(*next.failure);
        return;
    }
    fresh_form(next.number);
}

// Every new form comes up here, whatever the form before it left behind: a charge or a recall ended
// with the cursor in some line's quantity, a pick awaited, the price list narrowed. The cashier's
// name, Enter, Enter must always reach line 1's code.
void uo_shoufei::fresh_form(const QString& number)
{
    fp.set_enabled(true);
    sf.set_enabled(true);
    prepare_form(fp.store(), sf.store(), number, cashier_);
    stored_on_screen_ = false;
    picking_ = false;
    sf.set_row(1);
    sf.set_column(u"收费代码");
    jg.clear_narrowing();
    fp.set_focus();
    fp.set_column(u"姓名");
    dangqianph = number;
    tuipiaoshouquan = quanxian == right::administrator;
}

void uo_shoufei::send_to_price_list()
{
    picking_ = true;
    // Two turns of the event loop: the first lets the data window release a cell refused as the
    // focus left it.
    QTimer::singleShot(0, &later_, [this] {
        QTimer::singleShot(0, &later_, [this] {
            handing_over_ = true;
            jg.set_focus();
            handing_over_ = false;
        });
    });
}

void uo_shoufei::pick_item()
{
    const int line = sf.get_row();
    const int item = jg.get_row();
    if (line < 1 || item < 1 || stored_on_screen_)
        return;
    take_item(sf.store(), line, jg.store(), item);
    picking_ = false;
    sf.set_focus();
    sf.set_column(u"收费代码");
}

void uo_shoufei::line_changed()
{
    picking_ = false;
    jg.clear_narrowing();
}

// A stored receipt's lines are the books' and are never written into on screen, charged or voided:
// only a new form takes typing again.
void uo_shoufei::show_stored_lines()
{
    if (fp.row_count() < 1)
        return;
    stored_on_screen_ = true;
    sf.retrieve({fp.get_item(1, u"流水编号")});
    sf.lock();
}

void uo_shoufei::show_books(const receipt_header& stored)
{
    show_stored(fp.store(), stored);
    show_stored_lines();
}

} // namespace desk
