#pragma once

#include "app/charging/uo_shoufeiqingkuang.h"
#include "app/common/desk.h"
#include "runtime/ui/window.h"

namespace desk {

/// The charge-situation window (收费情况): a sheet of the main frame holding the receipts browser
/// at the size of its client area.
class win_shoufeiqingkuang : public window {
public:
    win_shoufeiqingkuang();

    void resize(int sizetype, int newwidth, int newheight) override;

    uo_shoufeiqingkuang uo{*this, "uo"};
};

} // namespace desk
