/*
 * Builds the settlement panel that the daily, monthly and yearly kinds share and routes command
 * codes to its actions. Each subclass hands the base constructor its kind and a maker for the
 * matching conditions panel. The conditions and the records list report back through lambdas that
 * hold this panel by reference or pointer, which works because the panel owns both.
 */
#include "app/settlement/settlement_run_panel.h"

namespace desk {

namespace {

// One full row of a one-column grid. The weight decides which row takes spare height, and the two
// sizes are the control's own.
constraint_variables across(int row, int weight_y, int fill, int width, int height)
{
    return {.position_y = static_cast<std::int16_t>(row),
            .position_x = 1,
            .position_width = 1,
            .position_height = 1,
            .weight_x = 1,
            .weight_y = static_cast<std::int16_t>(weight_y),
            .area_fill = static_cast<std::int16_t>(fill),
            .object_width = static_cast<std::int16_t>(width),
            .object_height = static_cast<std::int16_t>(height)};
}

template <class Conditions>
std::unique_ptr<condition_panel> conditions_named(settlement_run_panel& panel, const char* name)
{
    return std::make_unique<Conditions>(panel, name,
                                        [&panel](const QString& code) { panel.conditions_command(code); });
}

} // namespace

// Members are made in declaration order, so make() runs before jiezhang and tongji exist. A maker
// may pass the panel on, but must not touch those two.
settlement_run_panel::settlement_run_panel(control_host& host, QString name, const settlement_kind& kind,
                                           conditions_maker make)
    : qor_panel(host, std::move(name)), kind_(kind), conditions_(make(*this)),
      jiezhang(*this, "jiezhang", [this](const QString& code) { records_command(code); }),
      tongji(*this, "tongji")
{
    set_size(5193, 2508);
    set_background_colour(colours::pale_green);
    set_border(border_style::none);
    set_text(kind.panel_text);
    conditions_->set_height(312);
    // A kind that rolls up puts its conditions at 80, behind the list at 30 and the grid at 50;
    // another kind gives them the grid's own 50.
    conditions_->set_tab_order(kind.rolls_up() ? 80 : 50);
    conditions_->constraint() = across(1, 0, 1, 2560, 312);
    jiezhang.set_width(3438);
    jiezhang.set_border(border_style::lowered);
    jiezhang.set_tab_order(30);
    jiezhang.constraint() = across(3, 0, 1, 3438, 720);
    // The only row with a height weight: the conditions above and the list below keep their
    // heights when the panel grows.
    tongji.constraint() = across(2, 1, 3, 1733, 728);
}

void settlement_run_panel::constructor()
{
    qor_panel::constructor();
    // Applies the constraints that the C++ constructor filled in, so they must be complete by now.
    setconstraint();
}

void settlement_run_panel::conditions_command(const QString& code)
{
    if (code == "J")
        settle();
    else if (code == "T")
        exit();
}

// The list also raises "TIQU" on a double click; it matches no branch here and does nothing.
void settlement_run_panel::records_command(const QString& code)
{
    if (code == "C")
        find();
    else if (code == "S")
        stage_deletion();
    else if (code == "B")
        save_deletions();
    else if (code == "R")
        refresh();
    else if (code == "D")
        reprint();
    else if (code == "ROWCHANGED")
        follow_current_row();
}

// The maker lambda captures nothing, because conditions_maker is a plain function pointer.
uo_meirijiezhang::uo_meirijiezhang(control_host& host, QString name)
    : settlement_run_panel(host, std::move(name), daily_settlement, [](settlement_run_panel& panel) {
          return conditions_named<uo_jiezhangtiaojian>(panel, "uo_2");
      })
{
}

uo_meiyuejiezhang::uo_meiyuejiezhang(control_host& host, QString name)
    : settlement_run_panel(host, std::move(name), monthly_settlement, [](settlement_run_panel& panel) {
          return conditions_named<uo_meiyuejiezhangtiaojian>(panel, "tiaojian");
      })
{
}

uo_meinianjiezhang::uo_meinianjiezhang(control_host& host, QString name)
    : settlement_run_panel(host, std::move(name), yearly_settlement, [](settlement_run_panel& panel) {
          return conditions_named<uo_meinianjiezhangtiaojian>(panel, "tiaojian");
      })
{
}

} // namespace desk
