#pragma once

#include "app/common/button_bar.h"
#include "app/common/desk.h"
#include "layout/datawindow/qor_datawindow.h"

namespace desk {

/// uo_jiezhangjilu (settlement records): the list of past settlements of one kind, with the buttons
/// 查找, 删除, 保存, 刷新 and 打印 at its right. It holds no logic: each button raises `command` with its
/// letter ("C", "S", "B", "R", "D"), a move of the current row raises "ROWCHANGED" and a double click
/// "TIQU"; the holder's dispatcher, given when the panel is made, answers them. The holder retrieves the
/// list with (lower flag, upper flag, flag length), deletes its rows and saves the deletions.
class uo_jiezhangjilu : public qor_panel {
public:
    using dispatcher = std::function<void(const QString& code)>;

    uo_jiezhangjilu(control_host& host, QString name, dispatcher command);

    void constructor() override;
    void command(const QString& code);

    /// The list (jiezhangjilu), showing dw_jiezhangjilu: only deletions can change it.
    class records_list : public qor_datawindow {
    public:
        records_list(uo_jiezhangjilu& holder, QString name);

        void constructor() override;
        void rowfocuschanged(int currentrow) override;
        long doubleclicked(int xpos, int ypos, int row, const dwobject& dwo) override;

    private:
        uo_jiezhangjilu& holder_;
    };

    records_list jiezhangjilu{*this, "jiezhangjilu"};

private:
    dispatcher command_;
    button_bar buttons_;
};

} // namespace desk
