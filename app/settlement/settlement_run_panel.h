#pragma once

#include "app/common/desk.h"
#include "app/settlement/condition_panel.h"
#include "app/settlement/settlement_kind.h"
#include "app/settlement/statistics_grid.h"
#include "app/settlement/stru_jiezhangshijianduan.h"
#include "app/settlement/uo_jiezhangjilu.h"

#include <memory>

namespace desk {

/// The panel of a settlement sheet, one design for the three kinds: the conditions on top, the
/// statistics grid in the middle, which takes all extra height, and the list of past settlements of
/// its kind at the bottom. It answers the conditions' commands (结帐 "J", 退出 "T") and the list's
/// (查找 "C", 删除 "S", 保存 "B", 刷新 "R", 打印 "D", "ROWCHANGED"); codes are exact, and any other does
/// nothing. Everything the books decide is the ledger's; this panel reads the fields, asks, and shows.
class settlement_run_panel : public qor_panel {
public:
    void constructor() override;

    condition_panel& conditions() { return *conditions_; }
    void conditions_command(const QString& code);
    void records_command(const QString& code);

protected:
    using conditions_maker = std::unique_ptr<condition_panel> (*)(settlement_run_panel& panel);
    settlement_run_panel(control_host& host, QString name, const settlement_kind& kind,
                         conditions_maker make);

private:
    const settlement_kind& kind_;
    std::unique_ptr<condition_panel> conditions_;

public:
    uo_jiezhangjilu jiezhang;
    statistics_grid tongji;
    /// The period that the list's find chose last; empty until then, when a refresh lists nothing.
    stru_jiezhangshijianduan sshijiand;

private:
    void settle();
    void exit();
    void find();
    void stage_deletion();
    void save_deletions();
    void refresh();
    void reprint();
    void follow_current_row();
};

/// uo_meirijiezhang: the daily settlement, with its conditions as uo_2.
class uo_meirijiezhang : public settlement_run_panel {
public:
    uo_meirijiezhang(control_host& host, QString name);
};

/// uo_meiyuejiezhang: the monthly settlement, rolling days up.
class uo_meiyuejiezhang : public settlement_run_panel {
public:
    uo_meiyuejiezhang(control_host& host, QString name);
};

/// uo_meinianjiezhang: the yearly settlement, rolling months up.
class uo_meinianjiezhang : public settlement_run_panel {
public:
    uo_meinianjiezhang(control_host& host, QString name);
};

} // namespace desk
