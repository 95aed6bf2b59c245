#include "furniture/uo_stat.h"

#include "furniture/object_modify.h"

uo_stat::uo_stat(vx::control_host& host, QString name) : qor_datawindow(host, std::move(name))
{
    set_size(1637, 96);
    set_border(vx::border_style::none);
    [[maybe_unused]] const bool shown = set_dataobject(u"dw_statbar");
}

void uo_stat::constructor()
{
    qor_datawindow::constructor();
    insert_row(0);
    // The message takes what the operator and the clock leave; the clock ends two pixels short.
    const QString layoutpro[] = {
        "TISHI,     1,1,1,1,2,0,0,0,1,0,0,1,",
        "XINGMING,  1,2,1,1,5,0,0,0,0,0,0,1,",
        "SHIJIAN,   1,3,1,1,5,2,0,0,0,0,0,1,",
    };
    setconstraint(1, "D", layoutpro);
    setuselayout(1, true);
}

void uo_stat::settishi(const QString& tishi)
{
    set_object_text(*this, "tishi", tishi);
}
