#pragma once

#include "app/masterdata/maintenance_list.h"
#include "layout/panel/qor_panel.h"

namespace desk {

/// The operators (caozuo renyuan, "operators") and their rights. The commands are buttons in the
/// list's footer. A new operator starts with the initial password of the settings, stored as a hash;
/// nothing here shows or changes a password.
class uo_caozuorenyuan : public qor_panel {
public:
    uo_caozuorenyuan(vx::control_host& host, QString name);

    void resize(int sizetype, int newwidth, int newheight) override;

    /// The list of operators, whose footer buttons are the commands.
    class operator_list : public maintenance_list {
    public:
        explicit operator_list(uo_caozuorenyuan& panel);

        void constructor() override;
        /// Alt with the letter after "&" in a footer button's text presses that button.
        long keydown(vx::key pressed, unsigned flags) override;
        void buttonclicked(int row, long actionreturncode, const vx::dwobject& dwo) override;

    private:
        void add();
        void remove_current();
        void save();
    };

    operator_list lp{*this};
};

} // namespace desk
