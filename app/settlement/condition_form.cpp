/*
 * Holds the one-row form in which the range of a settlement is given, by time or by number. On
 * construction it inserts the row, lays out the fields and proposes a range. Each entry then
 * passes through itemchanged into check(), which asks the daily or the rollup rules for a verdict
 * and writes the counterpart they return, a number for a time or a time for a number. A refusal
 * shows its notice at once and leaves a flag, so that itemerror does not report the same entry
 * again.
 */
#include "app/settlement/condition_form.h"

#include "app/common/enter_moves_on.h"
#include "app/settlement/daily_conditions.h"
#include "app/settlement/rollup_conditions.h"
#include "app/settlement/settlement_ledger.h"
#include "runtime/core/clock.h"
#include "runtime/ui/message_box.h"

#include <QTimer>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace desk {

namespace {

// In the order the operator fills them in, which is also the order in which they take the keys.
const std::vector<std::pair<QString, condition_column>> fields{
    {"bshijian", condition_column::begin},
    {"eshijian", condition_column::end},
    {"bbianhao", condition_column::begin_number},
    {"ebianhao", condition_column::end_number},
};
// The same four fields by name, for the event handlers. The keys are lower case, so a name has to
// be lowered before it is looked up.
const std::map<QString, condition_column> columns(fields.begin(), fields.end());

std::optional<datetime> moment_of(const value& held)
{
    return held.is_null() ? std::nullopt : held.to_datetime();
}

std::optional<QString> text_of(const value& held)
{
    // Only null becomes nothing; an empty text that is not null is still handed on as a value.
    return held.is_null() ? std::nullopt : std::optional<QString>(held.text());
}

// Day and month columns hold dates, the daily form moments.
value shown_moment(const std::optional<datetime>& moment, bool as_day)
{
    // An absent moment gives a null value, which empties the field it is written to.
    if (!moment)
        return {};
    return as_day ? value(date_of(*moment)) : value(*moment);
}

void tell_failure()
{
    message_box("错误", settlement_notice::failure);
}

} // namespace

condition_form::condition_form(control_host& host, QString name, const settlement_kind& kind)
    : qor_datawindow(host, std::move(name)), kind_(kind)
{
    static const std::map<int, const char*> forms{
        {8, "dw_meirijiezhangtiaojian"}, {6, "dw_meiyuejiezhangtiaojian"}, {4, "dw_meinianjiezhangtiaojian"}};
    // at() throws for a flag length other than 8, 6 or 4, so a new kind of settlement needs its
    // form entered in the map first.
    static_cast<void>(set_dataobject(QString(forms.at(kind.flag_length))));
    set_quiet_errors(true);
    set_tab_order(10);
    set_size(2121, 292);
}

void condition_form::constructor()
{
    qor_datawindow::constructor();
    // The other methods read and write row 1, so it has to exist before propose() runs.
    insert_row(0);
    std::vector<QString> strings{"BSHIJIAN_T,1,1,1,1,2,2,0,0,0,1,0,0,", "BSHIJIAN,  1,2,1,1,2,2,0,0,1,1,0,1,",
                                 "BBIANHAO_T,1,3,1,1,2,2,0,0,0,1,0,0,",
                                 "BBIANHAO,  1,4,1,1,2,2,0,0,1,1,0,1,"};
    // Only the daily form lets the operator choose between time and number, so a rollup gets no
    // place for that field.
    if (!kind_.rolls_up())
        strings.push_back("FANGSHI,   1,5,1,2,2,2,0,0,0,1,0,0,");
    for (const char* second : {"ESHIJIAN_T,2,1,1,1,2,2,0,0,0,1,0,0,", "ESHIJIAN,  2,2,1,1,2,2,0,0,1,1,0,1,",
                               "EBIANHAO_T,2,3,1,1,2,2,0,0,0,1,0,0,", "EBIANHAO,  2,4,1,1,2,2,0,0,1,1,0,1,"})
        strings.push_back(second);
    setconstraint(1, "D", strings);
    setuselayout(1, true);
    propose();
}

void condition_form::propose()
{
    if (kind_.rolls_up()) {
        static_cast<void>(store().set_item(1, u"bshijian", value()));
        static_cast<void>(store().set_item(1, u"eshijian", value()));
        static_cast<void>(store().set_item(1, u"bbianhao", value()));
        static_cast<void>(store().set_item(1, u"ebianhao", value()));
        // An earlier proposal may have locked the begin. It is freed first, so that it stays open
        // if no begin is proposed this time.
        protect("bshijian", false);
        propose_rollup_range();
    } else {
        // A way that is not set counts as 1, by time.
        switch_way(static_cast<int>(get_item(1, u"fangshi").to_integer().value_or(1)));
    }
    // This comes last because the steps above decide which fields are locked, and a locked field
    // must not get the keys.
    focus_field(std::nullopt);
}

// Goes to the named field if it can be edited, otherwise to the first one that can. In the daily
// form by time, with a proposed begin locked, that is eshijian.
void condition_form::focus_field(std::optional<condition_column> column)
{
    const auto takes_keys = [this](const QString& name) {
        const int number = store().definition().column_number(name);
        return number > 0 && editable(1, number);
    };
    // An empty `column` equals none of the fields, so the search below then decides.
    const auto named = std::find_if(fields.begin(), fields.end(), [&](const auto& field) {
        return column == field.second && takes_keys(field.first);
    });
    const auto first =
        named != fields.end() ? named : std::find_if(fields.begin(), fields.end(), [&](const auto& field) {
            return takes_keys(field.first);
        });
    // Where no field can be edited the column stays as it is, but the form still takes the focus.
    if (first != fields.end())
        static_cast<void>(set_column(first->first));
    set_focus();
}

condition_row condition_form::row() const
{
    return {.begin = moment_of(get_item(1, u"bshijian")),
            .end = moment_of(get_item(1, u"eshijian")),
            .begin_number = text_of(get_item(1, u"bbianhao")),
            .end_number = text_of(get_item(1, u"ebianhao"))};
}

// All four fields are written, so one that the given row leaves empty is cleared on the form too.
void condition_form::show_row(const condition_row& shown)
{
    const bool as_day = kind_.rolls_up();
    static_cast<void>(set_item(1, u"bshijian", shown_moment(shown.begin, as_day)));
    static_cast<void>(set_item(1, u"eshijian", shown_moment(shown.end, as_day)));
    static_cast<void>(set_item(1, u"bbianhao", value(shown.begin_number)));
    static_cast<void>(set_item(1, u"ebianhao", value(shown.end_number)));
}

void condition_form::protect(const char* column, bool protected_)
{
    static_cast<void>(modify(QString("%1.protect='%2'").arg(column).arg(protected_ ? 1 : 0)));
}

// Any way but 2 means by time. The other way's two fields are locked, and a proposed begin is
// locked as well: for way 2 that leaves only ebianhao open.
void condition_form::switch_way(int way)
{
    const bool by_time = way != 2;
    protect("bshijian", !by_time);
    protect("eshijian", !by_time);
    protect("bbianhao", by_time);
    protect("ebianhao", by_time);
    const daily_proposal proposal = propose_daily(sqlca);
    switch (proposal.outcome) {
    // On first use the function returns before the begin is locked, so both ends of the chosen way
    // stay open for typing.
    case daily_proposal::outcome::first_use:
        message_box("提示", proposal.notice);
        return;
    case daily_proposal::outcome::failed:
        tell_failure();
        return;
    case daily_proposal::outcome::proposed:
        protect(by_time ? "bshijian" : "bbianhao", true);
        show_row(proposal.row);
        return;
    }
}

// A proposed month stays in its field even where its check refuses it, which the notice then says.
void condition_form::propose_rollup_range()
{
    const rollup_proposal proposal = propose_rollup(sqlca, kind_);
    if (proposal.failed) {
        tell_failure();
        return;
    }
    if (proposal.begin) {
        protect("bshijian", true);
        static_cast<void>(set_item(1, u"bshijian", value(*proposal.begin)));
        // Called directly, so that the proposed begin gets its number just as a typed one would.
        static_cast<void>(check(condition_column::begin, to_text(*proposal.begin)));
    }
    // The end follows the begin because its check is given the whole row, with the begin and its
    // number already in it.
    if (proposal.end) {
        static_cast<void>(set_item(1, u"eshijian", value(*proposal.end)));
        static_cast<void>(check(condition_column::end, to_text(*proposal.end)));
    }
}

long condition_form::check(condition_column column, const QString& data)
{
    // While an entry is being changed the row can still hold the field's former value, so the new
    // one travels separately in `data`.
    const condition_check checked = kind_.rolls_up() ? check_rollup(sqlca, kind_, row(), column, data)
                                                     : check_daily(sqlca, row(), column, data);
    switch (checked.verdict) {
    case verdict::refused:
        message_box("提示", checked.notice);
        return 1;
    case verdict::failed:
        tell_failure();
        return 1;
    case verdict::accepted:
        break;
    }
    // The typed value is the data window's to store; only its counterpart is written here.
    const bool as_day = kind_.rolls_up();
    // Each case writes the other half of the same end of the range: an accepted begin time sets
    // bbianhao, an accepted ebianhao sets eshijian.
    switch (column) {
    case condition_column::begin:
        static_cast<void>(set_item(1, u"bbianhao", value(checked.row.begin_number)));
        break;
    case condition_column::end:
        static_cast<void>(set_item(1, u"ebianhao", value(checked.row.end_number)));
        break;
    case condition_column::begin_number:
        static_cast<void>(set_item(1, u"bshijian", shown_moment(checked.row.begin, as_day)));
        break;
    case condition_column::end_number:
        static_cast<void>(set_item(1, u"eshijian", shown_moment(checked.row.end, as_day)));
        break;
    }
    return 0;
}

long condition_form::itemchanged(int row, const dwobject& dwo, const QString& data)
{
    qor_datawindow::itemchanged(row, dwo, data);
    if (dwo.name.compare("fangshi", Qt::CaseInsensitive) == 0) {
        // The proposal rewrites the row, which would drop the switch as typed: it is stored here.
        static_cast<void>(set_item(row, u"fangshi", data.toInt()));
        switch_way(data.toInt());
        return 0;
    }
    const auto column = columns.find(dwo.name.toLower());
    if (column == columns.end())
        return 0;
    const long refused = check(column->second, data);
    // Tells itemerror that the operator has already seen a notice; an accepted entry sets the flag
    // back to false.
    refused_by_check_ = refused != 0;
    return refused;
}

long condition_form::itemerror(int row, const dwobject& dwo, const QString& data)
{
    qor_datawindow::itemerror(row, dwo, data);
    // The flag is read and cleared in one step, so it silences one error only and the next gets
    // its own message.
    if (std::exchange(refused_by_check_, false))
        return 1;
    const auto column = columns.find(dwo.name.toLower());
    if (column == columns.end())
        return 1;
    // Only the two time fields have a message here; an error in a number field adds none.
    if (column->second == condition_column::begin)
        message_box("提示", wrong_begin_time);
    else if (column->second == condition_column::end)
        message_box("提示", wrong_end_time);
    return 1;
}

// The editor's button is still being pressed: the way is taken once that press is over, unless leaving
// the cell has taken it already.
void condition_form::editchanged(int row, const dwobject& dwo, const QString& data)
{
    qor_datawindow::editchanged(row, dwo, data);
    // later_ is the timer's context object: once it is destroyed, Qt drops the pending call, which
    // would otherwise use a form that is gone.
    if (dwo.name.compare("fangshi", Qt::CaseInsensitive) == 0)
        QTimer::singleShot(0, &later_, [this] { static_cast<void>(accept_text()); });
}

long condition_form::keydown(key pressed, unsigned flags)
{
    qor_datawindow::keydown(pressed, flags);
    // The base class sees the key first, but the answer comes from enter_moves_on alone.
    return enter_moves_on(*this, pressed);
}

} // namespace desk
