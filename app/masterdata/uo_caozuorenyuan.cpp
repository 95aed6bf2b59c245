/*
 * Fills a panel with one list whose footer buttons carry the commands. A click, or Alt with a
 * button's letter, ends in buttonclicked, which picks the command by the button's name. Adding and
 * removing change only the rows held in the list; the save writes them together in one
 * transaction.
 */
#include "app/masterdata/uo_caozuorenyuan.h"

#include "app/common/password.h"
#include "app/common/questions.h"
#include "app/common/save.h"
#include "app/masterdata/operator_rules.h"
#include "app/shell/desk_settings.h"
#include "app/shell/frame_paint.h"
#include "furniture/object_modify.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

const std::vector<QString> title_constraints = {
    "编号_t,1,1,1,1,2,2,0,0,0,0,0,0,",     "收费人员_t,1,2,1,1,2,2,0,0,0,0,0,0,",
    "口令_t,1,3,1,1,2,2,0,0,0,0,0,0,",     "权限_t,1,4,1,1,2,2,0,0,0,0,0,0,",
    "备注_t,    1,5,1,1,2,2,0,0,1,0,0,1,",
};
const std::vector<QString> column_constraints = {
    "编号,1,1,1,1,2,2,0,0,0,0,0,0,", "收费人员,1,2,1,1,2,2,0,0,0,0,0,0,", "口令,1,3,1,1,2,2,0,0,0,0,0,0,",
    "权限,1,4,1,1,2,2,0,0,0,0,0,0,", "备注,    1,5,1,1,2,2,0,0,1,0,0,1,",
};

} // namespace

uo_caozuorenyuan::uo_caozuorenyuan(vx::control_host& host, QString name) : qor_panel(host, std::move(name))
{
    set_size(3104, 1408);
    set_background_colour(vx::colours::pale_green);
    set_text("********操作人员********");
    lp.set_size(3040, 1336);
}

void uo_caozuorenyuan::resize(int sizetype, int newwidth, int newheight)
{
    qor_panel::resize(sizetype, newwidth, newheight);
    lp.set_size(newwidth, newheight);
}

uo_caozuorenyuan::operator_list::operator_list(uo_caozuorenyuan& panel)
    : maintenance_list(panel, "lp", u"dw_caozuorenyuan", true)
{
    set_tab_order(10);
}

void uo_caozuorenyuan::operator_list::constructor()
{
    maintenance_list::constructor();
    set_object_text(*this, "t_1", "新增人员的初始口令为:" + settings_in_use().initial_password);
    setconstraint(1, "H", title_constraints);
    setuselayout(1, true);
    setconstraint(2, "H", column_constraints);
    setuselayout(2, true);
}

long uo_caozuorenyuan::operator_list::keydown(vx::key pressed, unsigned flags)
{
    // The flags must equal Alt exactly: Alt together with Shift goes to the base class like an
    // ordinary key.
    if (flags != vx::key_flags::alt)
        return maintenance_list::keydown(pressed, flags);
    // The key's code is taken as a character: code 83 gives "&S", which finds a button whose text
    // begins with "&S" or "&s".
    const QString access = QString('&') + QChar(static_cast<int>(pressed));
    for (const vx::object_definition& object : store().definition().objects) {
        if (object.kind == vx::object_kind::button && object.text.startsWith(access, Qt::CaseInsensitive)) {
            // Row 0 is passed because a footer button belongs to no row; the handler goes by the
            // name alone.
            buttonclicked(0, 0, vx::dwobject::of(object));
            return 1;
        }
    }
    return 0;
}

void uo_caozuorenyuan::operator_list::buttonclicked(int row, long actionreturncode, const vx::dwobject& dwo)
{
    maintenance_list::buttonclicked(row, actionreturncode, dwo);
    if (dwo.name == "b_1")
        add();
    else if (dwo.name == "b_2")
        remove_current();
    else if (dwo.name == "b_3")
        save();
    else if (dwo.name == "b_4")
        retrieve();
    else if (dwo.name == "b_5") {
        vx::close_window(parent_window());
        paint_main_frame();
    }
}

// Each new operator's password is hashed with a salt of its own.
void uo_caozuorenyuan::operator_list::add()
{
    const int row = add_row(u"编号");
    // Where no hash can be made, the row is added all the same and its 口令 is not set here; the
    // clear text never takes its place.
    if (const auto hash = hash_password(settings_in_use().initial_password))
        (void)set_item(row, u"口令", *hash);
}

void uo_caozuorenyuan::operator_list::remove_current()
{
    // The current row is looked up only after the answer, so the row deleted is the one current at
    // that moment.
    if (ask_before_destroying("您确认要删除当前选择的收费人员吗?") && get_row() > 0)
        delete_row(get_row());
}

// Accepting the text first brings an entry still being typed into its row; if it is refused, the
// update is never reached. The call names desk:: because a plain save would mean this member.
void uo_caozuorenyuan::operator_list::save()
{
    (void)desk::save(vx::sqlca, {{[&] { return accept_text() == 1 && write_operators(vx::sqlca, store()); },
                                  "您在保存收费人员记录时出现错误!"}});
}

} // namespace desk
