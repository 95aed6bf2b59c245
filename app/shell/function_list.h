#pragma once

#include "layout/datawindow/qor_datawindow.h"

namespace desk {

/// Puts every function into a store that shows dw_listbutton, after whatever it holds: its name, the
/// rights that see it and its place.
void fill_function_list(vx::data_store& list);

/// The function list down the left of the main frame, the desk's only menu (dw_listbutton): the rows
/// that the signed-in operator's right sees, each opening its window, and two buttons that page.
class function_list : public qor_datawindow {
public:
    function_list(vx::control_host& host, QString name);

    /// Fills the rows and keeps those that the operator's right sees, for the life of the frame.
    void constructor() override;
    void buttonclicked(int row, long actionreturncode, const vx::dwobject& dwo) override;
    long clicked(int xpos, int ypos, int row, const vx::dwobject& dwo) override;
    /// Enter opens the function of the current row, as a click on it does; the arrows move that row.
    long keydown(vx::key pressed, unsigned flags) override;

private:
    void open_function(const QString& name);
};

} // namespace desk
