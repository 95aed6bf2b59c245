#pragma once

#include "app/common/button_bar.h"
#include "app/common/desk.h"
#include "app/settlement/condition_form.h"

namespace desk {

/// The upper strip of a settlement sheet: the condition form of its kind at the left and the buttons
/// 结帐 and 退出 at the right, which raise `command` with "J" and "T" for the holder's dispatcher.
class condition_panel : public qor_panel {
public:
    using dispatcher = std::function<void(const QString& code)>;

    condition_panel(control_host& host, QString name, const settlement_kind& kind, dispatcher command);

    void constructor() override;
    void command(const QString& code);

    condition_form tiaojian;

private:
    dispatcher command_;
    button_bar buttons_;
};

/// uo_jiezhangtiaojian: the daily conditions, by time or by invoice number.
class uo_jiezhangtiaojian : public condition_panel {
public:
    uo_jiezhangtiaojian(control_host& host, QString name, dispatcher command)
        : condition_panel(host, std::move(name), daily_settlement, std::move(command))
    {
    }
};

/// uo_meiyuejiezhangtiaojian: the monthly conditions, a range of days.
class uo_meiyuejiezhangtiaojian : public condition_panel {
public:
    uo_meiyuejiezhangtiaojian(control_host& host, QString name, dispatcher command)
        : condition_panel(host, std::move(name), monthly_settlement, std::move(command))
    {
    }
};

/// uo_meinianjiezhangtiaojian: the yearly conditions, a range of months.
class uo_meinianjiezhangtiaojian : public condition_panel {
public:
    uo_meinianjiezhangtiaojian(control_host& host, QString name, dispatcher command)
        : condition_panel(host, std::move(name), yearly_settlement, std::move(command))
    {
    }
};

} // namespace desk
