#pragma once

#include "app/common/desk.h"
#include "layout/controls/qor_editmask.h"
#include "layout/datawindow/qor_datawindow.h"
#include "runtime/ui/picture_button.h"
#include "runtime/ui/static_text.h"
#include "runtime/ui/window.h"

namespace desk {

/// The bill recall window (提单): the receipts of a period, charged and voided alike, at first from
/// midnight up to now; the cashier picks one, and it answers that receipt's invoice number. It only
/// reads.
class win_tidan : public window {
public:
    win_tidan();

private:
    /// Reads the list for the period in the two time fields, and puts the focus on it.
    void find();
    /// Answers the current row's number; nothing where there is no current row.
    void confirm();
    /// Closes without an answer.
    void leave();

    /// The receipts of the period; Enter or a double click on a row answers its number.
    struct receipt_list : qor_datawindow {
        using qor_datawindow::qor_datawindow;
        void constructor() override;
        long keydown(key pressed, unsigned flags) override;
        long doubleclicked(int xpos, int ypos, int row, const dwobject& dwo) override;
    };
    /// A button of the dialog, which runs one of its steps when clicked.
    struct command : picture_button {
        command(win_tidan& dialog, QString name, void (win_tidan::*act)());
        void clicked() override;
        win_tidan& dialog;
        void (win_tidan::*act)();
    };

    receipt_list dw_1{*this, "dw_1"};
    static_text st_1{*this, "st_1"};
    qor_editmask em_1{*this, "em_1"};
    qor_editmask em_2{*this, "em_2"};
    command pb_1{*this, "pb_1", &win_tidan::find};
    command pb_2{*this, "pb_2", &win_tidan::confirm};
    command pb_3{*this, "pb_3", &win_tidan::leave};
};

} // namespace desk
