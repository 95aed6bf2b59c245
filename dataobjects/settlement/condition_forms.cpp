// The one-row forms of the three settlement condition panels: the period to settle and the first and
// last invoice numbers it covers, kept only on screen. dw_meirijiezhangtiaojian holds moments and the
// way of settling; dw_meiyuejiezhangtiaojian days; dw_meinianjiezhangtiaojian months.

#include "app/common/desk.h"
#include "runtime/data/definition.h"

namespace desk {

namespace {

struct form_kind {
    const char* name;
    column_type period;
    const char* mask; ///< of the start and the end
    bool start_protected;
    bool end_number_protected;
    bool ways;
};

object_definition label(const char* name, const char* text, rect at)
{
    return {.kind = object_kind::text,
            .name = name,
            .x = at.x,
            .y = at.y,
            .width = at.width,
            .height = at.height,
            .text = text,
            .font = {.face = "Arial"}};
}

/// A field typed through `mask`; a date field shows its value in the same form.
object_definition field(const char* name, rect at, int tab_order, const QString& mask, bool protect,
                        bool date)
{
    return {.kind = object_kind::column,
            .name = name,
            .x = at.x,
            .y = at.y,
            .width = at.width,
            .height = at.height,
            .text = name,
            .format = date ? mask : QString(),
            .border = border_style::lowered,
            .background = colours::white,
            .tab_order = tab_order,
            .protect_expression = protect ? "1" : "",
            .edit = mask.isEmpty() ? edit_style::edit : edit_style::mask,
            .mask = mask};
}

data_object condition_form(const form_kind& kind)
{
    data_object form{
        .name = kind.name,
        .measure = measure::pixels,
        .columns = {{"bshijian", kind.period},
                    {"eshijian", kind.period},
                    {"bbianhao", char_type(10)},
                    {"ebianhao", char_type(10)}},
        .detail_height = 70,
        .objects = {label("bshijian_t", "开始时间:", {7, 8, 68, 19}),
                    label("eshijian_t", "截止时间:", {5, 40, 68, 19}),
                    label("bbianhao_t", "开始编号:", {235, 8, 68, 19}),
                    label("ebianhao_t", "截止编号:", {236, 40, 68, 19}),
                    field("bshijian", {76, 8, 155, 20}, 10, kind.mask, kind.start_protected, true),
                    field("eshijian", {76, 40, 155, 20}, 20, kind.mask, false, true),
                    field("bbianhao", {304, 8, 155, 20}, 30, "XXXXXXXXXXXXXXXXXXXX", true, false),
                    field("ebianhao", {304, 40, 155, 20}, 40, "", kind.end_number_protected, false)},
        .background = colours::pale_green,
    };
    if (kind.ways) {
        form.columns.push_back({.name = "fangshi", .type = long_type, .initial = 1});
        form.objects.push_back({.kind = object_kind::column,
                                .name = "fangshi",
                                .x = 467,
                                .y = 4,
                                .width = 116,
                                .height = 62,
                                .text = "fangshi",
                                .format = "[general]",
                                .tab_order = 50,
                                .edit = edit_style::radio_buttons,
                                .codes = {{"按时间结帐", 1}, {"按编号结帐", 2}}});
    }
    return form;
}

const form_kind daily{"dw_meirijiezhangtiaojian", datetime_type, "YYYY-MM-DD HH:MM:SS", true, false, true};
const form_kind monthly{"dw_meiyuejiezhangtiaojian", date_type, "YYYY-MM-DD", false, true, false};
const form_kind yearly{"dw_meinianjiezhangtiaojian", date_type, "yyyy-mm", false, true, false};

const data_object_registrar daily_registration{daily.name, [] { return condition_form(daily); }};
const data_object_registrar monthly_registration{monthly.name, [] { return condition_form(monthly); }};
const data_object_registrar yearly_registration{yearly.name, [] { return condition_form(yearly); }};

} // namespace

} // namespace desk
