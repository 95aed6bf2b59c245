/*
 * Lays out a strip with the condition form at the left and two picture buttons at the right. A
 * pressed button's code goes through `command` to the dispatcher given at construction; no
 * settling is done here.
 */
#include "app/settlement/condition_panel.h"

namespace desk {

namespace {

const bar_button buttons[] = {
    stacked_button("pb_2", "&T退出", "htuichu.gif", 2, 156, 20),
    stacked_button("pb_1", "&J结帐", "hjinE.gif", 1, 16, 20),
};

} // namespace

condition_panel::condition_panel(control_host& host, QString name, const settlement_kind& kind,
                                 dispatcher command)
    : qor_panel(host, std::move(name)), tiaojian(*this, "tiaojian", kind), command_(std::move(command)),
      buttons_(*this, "buttons", buttons, [this](const QString& code) { this->command(code); })
{
    set_background_colour(colours::pale_green);
    set_size(2560, 300);
    tiaojian.constraint() = grid_cell(1, 1, 1, 1, 1, 3, 2121, 292);
    buttons_.set_position(2142, 0);
    buttons_.set_size(387, 300);
    buttons_.constraint() = grid_cell(1, 2, 1, 0, 1, 2, 387, 292);
}

void condition_panel::constructor()
{
    qor_panel::constructor();
    setconstraint();
}

// `command_` is called without a test for emptiness, and an empty std::function throws, so the
// holder must hand in a callable one.
void condition_panel::command(const QString& code)
{
    command_(code);
}

} // namespace desk
