#pragma once

#include "app/charging/uo_shoufei.h"
#include "app/common/desk.h"
#include "runtime/ui/window.h"

namespace desk {

/// The charging window (收费): a sheet of the main frame holding the charging panel at the size of
/// its client area. It refuses to open while a settlement window is open.
class win_menzhenshoufei : public window {
public:
    win_menzhenshoufei();

    void open() override;
    void resize(int sizetype, int newwidth, int newheight) override;

    uo_shoufei uo{*this, "uo"};
};

} // namespace desk
