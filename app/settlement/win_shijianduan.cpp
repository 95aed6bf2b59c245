/*
 * Asks for the start and end of a settlement period and answers them as flags of the kind. One
 * record serves both ways: its bounds are date texts when open() shows them and flags once
 * confirm() has converted them.
 */
#include "app/settlement/win_shijianduan.h"

#include "app/settlement/picker_look.h"
#include "app/settlement/settlement_kind.h"
#include "app/settlement/settlement_pickers.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

const bool registered = register_window<win_shijianduan>("win_shijianduan");

} // namespace

win_shijianduan::win_shijianduan() : window(picker_window("结帐时间段", {1371, 576}))
{
    place_in_picker(gb_1, {27, 0, 859, 300});
    place_in_picker(st_1, {50, 76, 361, 72}, "结帐时间:");
    prepare_date_field(shijian1, {393, 60, 425, 100}, 10, {});
    place_in_picker(st_2, {50, 196, 361, 72}, "结帐时间:");
    prepare_date_field(shijian2, {393, 180, 425, 100}, 20, {});
    place_in_picker(tishi, {37, 356, 1280, 72}, picker_prompt);
    place_answer_buttons(pb_1, 30, pb_2, 40);
}

void win_shijianduan::open()
{
    window::open();
    if (const auto* given = the_message().record<stru_jiezhangshijianduan>())
        sshijian = *given;
    // Both fields get the same mask, and get it before their texts, so the two bounds are shown in
    // one form.
    for (masked_edit* field : {&shijian1, &shijian2})
        field->set_mask(picker_mask(sshijian.jiezhangxiangmu), value_kind::date);
    shijian1.set_text(sshijian.bshijian);
    shijian2.set_text(sshijian.eshijian);
    tishi.set_text(sshijian.tishi);
}

// A text that names no day, month or year bounds nothing: the list then holds what lies beyond the
// other bound, or nothing.
void win_shijianduan::confirm()
{
    // Where the code names no kind, there is no flag form to convert to, and the record goes back
    // with the bounds it came with.
    if (const settlement_kind* kind = kind_of_code(sshijian.jiezhangxiangmu)) {
        // For a day "2015-06-10" becomes "20150610", for a month "2015-06" becomes "201506". Each
        // bound is converted on its own, so one may be empty while the other is set.
        sshijian.bshijian = flag_from_picker(*kind, shijian1.text()).value_or("");
        sshijian.eshijian = flag_from_picker(*kind, shijian2.text()).value_or("");
    }
    close_with_return(*this, sshijian);
}

} // namespace desk
