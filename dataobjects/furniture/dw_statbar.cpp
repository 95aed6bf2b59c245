// The status bar's one row: the message at the left, the signed-in operator, and the clock, which the
// data window evaluates again every second. The column of the operator's name is never shown; the
// operator is the text object that the sign-in writes.

#include "runtime/data/definition.h"

namespace {

// Today's date, the weekday and the time, as in 2024年05月17日 星期五 14:03:09.
constexpr char clock_expression[] =
    "STRING(TODAY(),\"YYYY年MM月DD日\")+\" 星期\"+IF(DayNumber (TODAY() )=1,\"日\",\n"
    "IF(DayNumber (TODAY() )=2,\"一\",\n"
    "IF(DayNumber (TODAY() )=3,\"二\",\n"
    "IF(DayNumber (TODAY())=4,\"三\",\n"
    "IF(DayNumber (TODAY() )=5,\"四\",\n"
    "IF(DayNumber (TODAY() )=6,\"五\",\"六\"))))))+STRING(NOW(),\" HH:MM:SS\")";

vx::data_object make_dw_statbar()
{
    vx::data_object dw{
        .name = "dw_statbar",
        .measure = vx::measure::pixels,
        .columns = {{"xingming", vx::char_type(20)}},
        .detail_height = 23,
        .background = vx::rgb(166, 202, 240),
        .timer_interval = 1000,
    };
    auto field = [&](vx::object_kind kind, const char* name, const char* content, vx::rect place,
                     vx::alignment align) -> vx::object_definition& {
        return dw.objects.emplace_back(vx::object_definition{.kind = kind,
                                                             .name = name,
                                                             .x = place.x,
                                                             .y = place.y,
                                                             .width = place.width,
                                                             .height = place.height,
                                                             .text = content,
                                                             .align = align,
                                                             .border = vx::border_style::lowered});
    };
    field(vx::object_kind::text, "tishi", "", {2, 2, 518, 18}, vx::alignment::left);
    field(vx::object_kind::compute, "shijian", clock_expression, {530, 2, 256, 17}, vx::alignment::centre)
        .format = "[GENERAL]";
    field(vx::object_kind::text, "xingming", "登录:管理员", {430, 2, 108, 18}, vx::alignment::left);
    return dw;
}

const vx::data_object_registrar registration{"dw_statbar", make_dw_statbar};

} // namespace
