/*
 * Shows a proposed settlement date and hands the record back on confirmation. open() copies the
 * record from the message object into sshijian, and confirm() replaces only its date text, so the
 * kind and the prompt return unchanged.
 */
#include "app/settlement/win_jiezhangshijian.h"

#include "app/settlement/picker_look.h"
#include "app/settlement/settlement_pickers.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

const bool registered = register_window<win_jiezhangshijian>("win_jiezhangshijian");

} // namespace

win_jiezhangshijian::win_jiezhangshijian() : window(picker_window("结帐时间", {1353, 568}))
{
    place_in_picker(gb_1, {27, 0, 859, 300});
    place_in_picker(st_1, {50, 124, 361, 72}, "结帐时间:");
    prepare_date_field(shijian, {393, 108, 425, 100}, 10, {});
    place_in_picker(tishi, {37, 356, 1280, 72}, picker_prompt);
    place_answer_buttons(pb_1, 20, pb_2, 20);
}

void win_jiezhangshijian::open()
{
    window::open();
    if (const auto* given = the_message().record<stru_jiezhangshijian>())
        sshijian = *given;
    // The mask goes on before the text, so that the proposal appears in the kind's form, for a
    // month as "2010-05".
    shijian.set_mask(picker_mask(sshijian.jiezhangxiangmu), value_kind::date);
    shijian.set_text(sshijian.shijian);
    tishi.set_text(sshijian.tishi);
}

void win_jiezhangshijian::confirm()
{
    sshijian.shijian = shijian.text();
    close_with_return(*this, sshijian);
}

} // namespace desk
