#pragma once

#include "app/common/desk.h"
#include "app/settlement/settlement_run_panel.h"
#include "runtime/ui/window.h"

#include <memory>

namespace desk {

/// A settlement sheet of the main frame, one design for the three kinds: its run panel `uo` fills the
/// client area. It never stays open beside the charging window: opening, it offers to close that
/// window, and closes itself where the operator keeps it.
class settlement_sheet : public window {
public:
    void open() override;
    void resize(int sizetype, int newwidth, int newheight) override;

    settlement_run_panel& uo() { return *uo_; }

protected:
    /// Names the run panel a sheet is made with, since a constructor template takes no explicit arguments.
    template <class Panel>
    struct panel_of {
    };
    template <class Panel>
    settlement_sheet(const QString& title, int tab_order, panel_of<Panel>)
        : window({.type = window_type::sheet,
                  .title = title,
                  .place = {0, 0, 2505, 1384},
                  .control_menu = false,
                  .centred = true}),
          uo_(std::make_unique<Panel>(*this, "uo"))
    {
        uo_->set_tab_order(tab_order);
    }

private:
    std::unique_ptr<settlement_run_panel> uo_;
};

/// win_meirijiezhang: the sheet of the daily settlement.
class win_meirijiezhang : public settlement_sheet {
public:
    win_meirijiezhang();
};

/// win_meiyuejiezhang: the sheet of the monthly settlement.
class win_meiyuejiezhang : public settlement_sheet {
public:
    win_meiyuejiezhang();
};

/// win_meinianjiezhang: the sheet of the yearly settlement.
class win_meinianjiezhang : public settlement_sheet {
public:
    win_meinianjiezhang();
};

} // namespace desk
