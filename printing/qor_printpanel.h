#pragma once

#include "layout/controls/acting_button.h"
#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"
#include "printing/qor_printdw.h"
#include "printing/qor_printpanel_stat.h"
#include "records/stru_printsetup.h"

namespace vx {
class window;
}

/// The print preview panel: ten picture buttons across the top (print, print setup, first, previous,
/// next and last page, zoom in and out, save as, exit), the report in print preview below them and
/// the status strip at the bottom. It lays itself out at every size; its host window keeps it at
/// the size of the client area and is what the exit button closes.
///
/// The print setup opens the print-setup dialog "qor_win_printsetup" by name, so that this library
/// needs not link the dialogs' library. A print asks first, then prints as many copies as the setup
/// asked for, one whole document after another, one where no setup was made yet. A print or save that
/// fails is reported in a message box; the strip then shows why instead of "打印完毕!".
class qor_printpanel : public qor_panel {
public:
    qor_printpanel(vx::control_host& host, QString name);

    /// Keeps the window that holds the panel, and switches the layout on.
    void constructor() override;

    stru_printsetup psetup;          ///< the print settings, as the setup dialog last answered them
    vx::window* parentwin = nullptr; ///< what exit closes
    int psize = 100;                 ///< zoom in percent

    // Made in this order, the panel's control array.
    qor_printpanel_stat stat;
    qor_printdw printdw;
    acting_button<qor_picturebutton> pb_1;
    acting_button<qor_picturebutton> pb_9;
    acting_button<qor_picturebutton> pb_2;
    acting_button<qor_picturebutton> pb_3;
    acting_button<qor_picturebutton> pb_4;
    acting_button<qor_picturebutton> pb_5;
    acting_button<qor_picturebutton> pb_7;
    acting_button<qor_picturebutton> pb_8;
    acting_button<qor_picturebutton> pb_6;
    acting_button<qor_picturebutton> pb_11;

private:
    void print();
    void print_setup();
    /// The page commands write the current page whatever the scroll did.
    void page_moved();
    void zoom(int step);
    void save();
    void exit();
};
