#pragma once

#include "app/charging/uo_shoufeimingxibutton.h"
#include "app/common/desk.h"
#include "layout/controls/qor_editmask.h"
#include "layout/controls/qor_wrappers.h"
#include "layout/datawindow/qor_datawindow.h"
#include "layout/panel/qor_panel.h"

namespace desk {

/// The receipts browser (收费情况): for a period, the charged receipts and the voided ones, each
/// with its amount and a total. Each end of the period is a time tied to a receipt's number: typing
/// either fills the other. It pages the charged list, saves it as a spreadsheet and recalls a receipt
/// into the charging window. It never writes to the books.
class uo_shoufeiqingkuang : public qor_panel {
public:
    uo_shoufeiqingkuang(control_host& host, QString name);

    void constructor() override;
    /// The bar's commands: "C" list, "T" recall, "B" first row, "U" previous page, "D" next page,
    /// "E" last row, "P" export, "Q" exit.
    void command(const QString& code);

private:
    /// One of the two lists, which highlights its current row.
    struct receipt_list : qor_datawindow {
        receipt_list(control_host& host, QString name, QStringView data_object, int department_weight);
        void constructor() override;
        int department_weight;
    };
    /// The time of one end of the period.
    struct period_time : qor_editmask {
        period_time(uo_shoufeiqingkuang& panel, QString name, bool start);
        void modified() override;
        uo_shoufeiqingkuang& panel;
        bool start;
    };
    /// The receipt's number at one end of the period; Enter moves on as Tab does.
    struct period_number : qor_singlelineedit {
        period_number(uo_shoufeiqingkuang& panel, QString name, bool start);
        long keydown(key pressed, unsigned flags) override;
        void modified() override;
        uo_shoufeiqingkuang& panel;
        bool start;
    };

    /// A typed number fills its end's time with that receipt's, or is emptied where there is none.
    void number_typed(bool start);
    /// A typed time fills its end's number with the first receipt from it (start) or the last one up
    /// to it (end).
    void time_typed(bool start);
    void list();
    void recall();
    void export_charged();
    void leave();

    qor_statictext st_6{*this, "st_6"};
    qor_statictext st_5{*this, "st_5"};
    receipt_list zf{*this, "zf", u"dw_zuofeijilu", 1};
    uo_shoufeimingxibutton button{*this, "button", [this](const QString& code) { command(code); }};
    period_number sle_2{*this, "sle_2", false};
    qor_statictext st_3{*this, "st_3"};
    period_number sle_1{*this, "sle_1", true};
    qor_statictext st_4{*this, "st_4"};
    period_time em_2{*this, "em_2", false};
    qor_statictext st_2{*this, "st_2"};
    period_time em_1{*this, "em_1", true};
    qor_statictext st_1{*this, "st_1"};
    receipt_list lp{*this, "lp", u"dw_shoufeiqingkuang", 3};
};

} // namespace desk
