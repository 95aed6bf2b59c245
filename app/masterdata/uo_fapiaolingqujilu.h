#pragma once

#include "app/masterdata/maintenance_list.h"
#include "app/masterdata/uo_fapiaolingqujilubutton.h"

namespace desk {

/// The register of received invoice books (fapiao lingqu jilu, "invoice receipt record"): the list of
/// books above its bar of seven commands. Additions, edits and removals stay in the list until 保存
/// writes them together; 刷新 and 退出 drop them without asking.
class uo_fapiaolingqujilu : public qor_panel {
public:
    uo_fapiaolingqujilu(vx::control_host& host, QString name);

    void constructor() override;
    /// The bar's dispatcher.
    void command(const QString& code);

    uo_fapiaolingqujilubutton uo_1;
    maintenance_list lp;

private:
    void remove_current();
    void save();
};

} // namespace desk
