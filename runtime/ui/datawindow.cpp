/*
 * Joins a data store, the view that shows it and a key filter into one control. Many calls go
 * straight to the store, which reports back to the control as its observer. Calls that touch the
 * edited cell settle its text first: `retrieve` drops it, `update` has it accepted. The event
 * functions at the end are the defaults behind the overrides, and those with an answer give 0
 * unless errors are set quiet.
 */
#include "runtime/ui/datawindow.h"

#include "runtime/core/runtime_fault.h"
#include "runtime/paint/report_pages.h"
#include "runtime/ui/data_window_keys.h"
#include "runtime/ui/data_window_state.h"
#include "runtime/ui/data_window_view.h"
#include "runtime/ui/message_box.h"

#include <QScrollBar>
#include <QStyle>

#include <utility>

namespace vx {

// The base is built first and receives the new view, which is why `widget()` can be cast back to
// data_window_view. The state exists before `attach` lets the view's events in.
datawindow::datawindow(control_host& host, QString name)
    : control(host, std::move(name), new data_window_view), state_(std::make_unique<state>()),
      view_(static_cast<data_window_view*>(widget()))
{
    state& s = *state_;
    view_->attach(*this);
    s.keys = std::make_unique<data_window_keys>(*this);
    s.keys->watch(*view_);
    s.store.set_observer(this);
    s.store.on_database_error = [this](int code, const QString& text, int row) {
        // The call is virtual, so an override decides: 0 shows the message box, anything else
        // keeps it away. The store gets true either way.
        if (dberror(code, text, row) == 0)
            (void)message_box(QStringLiteral("数据库错误"),
                              QStringLiteral("数据库错误 %1:\n%2").arg(code).arg(text), box_icon::stop_sign);
        return true;
    };
    // With `view_` as the context object, Qt ends the connection when the view is destroyed.
    QObject::connect(&s.clock, &QTimer::timeout, view_, [this] { refresh(); });
}

datawindow::~datawindow()
{
    // The view is cut off first, so that focus or size events set off by the teardown no longer
    // reach the control. The key filter goes before the editor, and the observer is cleared while
    // the store still exists, since `state_` is destroyed only after this body.
    view_->detach();
    state_->keys.reset();
    state_->editor.reset();
    state_->store.set_observer(nullptr);
}

bool datawindow::set_dataobject(QStringView name)
{
    if (!state_->store.set_dataobject(name))
        return false;
    // The old number belonged to the previous definition. It is replaced before `place_editor`,
    // which works on the current cell.
    state_->column = first_column();
    place_editor();
    return true;
}

void datawindow::require_dataobject(QStringView name)
{
    if (!set_dataobject(name))
        throw runtime_fault(fault_code::null_object, name.toString().toStdString() + " is not registered");
}

QString datawindow::dataobject() const
{
    return state_->store.dataobject();
}

void datawindow::set_transaction(transaction& database)
{
    state_->store.set_transaction(database);
}

data_store& datawindow::store()
{
    return state_->store;
}

const data_store& datawindow::store() const
{
    return state_->store;
}

int datawindow::retrieve(const parameters& arguments)
{
    drop_editor();
    // Retrieved rows are new rows: the first is told as current although the row before bore its number.
    const int told = std::exchange(state_->reported_row, 0);
    const int count = state_->store.retrieve(arguments);
    // After a failure the old number comes back, unless a row was reported meanwhile. With row 3
    // told before and nothing reported since, 3 is restored and a later check does not announce
    // row 3 again.
    if (count < 0 && state_->reported_row == 0)
        state_->reported_row = told;
    // An empty result still raises the event, with 0; a failed one does not.
    if (count >= 0)
        retrieveend(count);
    return count;
}

int datawindow::insert_row(int before)
{
    // With 5 rows, 0 to 5 pass and 6 answers -1; 0 appends.
    if (before < 0 || before > row_count())
        return -1;
    return state_->store.insert_row(before);
}

int datawindow::delete_row(int row)
{
    const int gone = row == 0 ? get_row() : row;
    // Tested after 0 has been replaced by the current row, so with no rows every call answers -1.
    if (gone < 1 || gone > row_count())
        return -1;
    state_->store.delete_row(gone);
    return 1;
}

void datawindow::reset()
{
    state_->store.reset();
}

int datawindow::update()
{
    // A refused text ends the update here, before anything is written.
    if (accept_text() != 1)
        return -1;
    return state_->store.update();
}

int datawindow::row_count() const
{
    return state_->store.row_count();
}

value datawindow::get_item(int row, QStringView column) const
{
    return state_->store.item(row, column);
}

bool datawindow::set_item(int row, QStringView column, const value& given)
{
    return state_->store.set_item(row, column, given);
}

void datawindow::select_row(int row, bool selected)
{
    // Row 0 passes this test and goes to the store, whereas `is_selected` starts at row 1 and
    // answers false for 0.
    if (row < 0 || row > row_count())
        return;
    state_->store.select_row(row, selected);
    refresh();
}

bool datawindow::is_selected(int row) const
{
    return row >= 1 && row <= row_count() && state_->store.is_selected(row);
}

bool datawindow::set_filter(QStringView expression)
{
    return state_->store.set_filter(expression);
}

int datawindow::filter()
{
    return state_->store.filter();
}

bool datawindow::set_sort(QStringView columns)
{
    return state_->store.set_sort(columns);
}

void datawindow::sort()
{
    state_->store.sort();
}

int datawindow::find(QStringView expression, int start, int end) const
{
    return state_->store.find(expression, start, end);
}

QString datawindow::describe(QStringView attributes) const
{
    // The trimmed, lower-case copy serves only the two comparisons; the store gets the request as
    // it was given. Both answers depend on the scroll position, which the control holds.
    const QString asked = attributes.trimmed().toString().toLower();
    if (asked == u"datawindow.firstrowonpage")
        return QString::number(first_row_on_page());
    if (asked == u"datawindow.lastrowonpage")
        return QString::number(last_row_on_page());
    return state_->store.describe(attributes);
}

QString datawindow::modify(QStringView assignments)
{
    return state_->store.modify(assignments);
}

QString datawindow::get_sql_select() const
{
    return state_->store.get_sql_select();
}

bool datawindow::set_sql_select(const QString& select)
{
    return state_->store.set_sql_select(select);
}

data_store* datawindow::get_child(QStringView column)
{
    const int number = state_->store.definition().column_number(column);
    const object_definition* object = column_object(number);
    // A column without an object answers null without asking the store for a child.
    return object ? state_->store.child(object->name) : nullptr;
}

void datawindow::set_redraw(bool on)
{
    state_->redraw = on;
    // Updates are enabled before the `refresh` below, because Qt ignores repaint requests while
    // they are disabled.
    view_->viewport()->setUpdatesEnabled(on);
    if (on) {
        view_resized();
        refresh();
    }
}

void datawindow::set_vertical_scroll_bar(bool shown)
{
    state_->vertical_scroll_bar = shown;
    view_->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int datawindow::vertical_scroll_bar_width() const
{
    if (!state_->vertical_scroll_bar)
        return 0;
    // The style is asked for the width because the bar itself may be hidden while the rows fit.
    return view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_->verticalScrollBar());
}

void datawindow::set_horizontal_scroll_bar(bool shown)
{
    state_->horizontal_scroll_bar = shown;
    view_->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void datawindow::set_live_scroll(bool live)
{
    view_->verticalScrollBar()->setTracking(live);
    view_->horizontalScrollBar()->setTracking(live);
}

print_result datawindow::print(const print_options& options, const print_destination& to)
{
    // Counted before printing, because `printstart` needs the number. It hears the pages of one
    // copy, `printend` those of all copies: 3 pages in 2 copies give 3 and then 6, or 0 where
    // printing failed.
    const int pages = report_pages(state_->store).page_count();
    printstart(pages);
    // The qualifier is needed: inside the class, plain `print` finds this member and hides the
    // namespace's function.
    print_result printed = vx::print(state_->store, options, to);
    printend(printed.ok ? pages * options.copies : 0);
    return printed;
}

save_result datawindow::save_as(const QString& path, export_format format) const
{
    return vx::save_as(state_->store, path, format);
}

// The events do nothing of their own but what the runtime does around them.

long datawindow::clicked(int /*xpos*/, int /*ypos*/, int /*row*/, const dwobject& /*dwo*/)
{
    return 0;
}

long datawindow::doubleclicked(int /*xpos*/, int /*ypos*/, int /*row*/, const dwobject& /*dwo*/)
{
    return 0;
}

void datawindow::buttonclicked(int /*row*/, long /*actionreturncode*/, const dwobject& /*dwo*/) {}

long datawindow::rowfocuschanging(int /*currentrow*/, int /*newrow*/)
{
    return 0;
}

void datawindow::rowfocuschanged(int /*currentrow*/) {}

void datawindow::itemfocuschanged(int /*row*/, const dwobject& /*dwo*/) {}

long datawindow::itemchanged(int /*row*/, const dwobject& /*dwo*/, const QString& /*data*/)
{
    return 0;
}

long datawindow::itemerror(int /*row*/, const dwobject& /*dwo*/, const QString& /*data*/)
{
    // An override that returns its own number instead of the base's answer puts the quiet setting
    // out of effect for this event.
    return state_->quiet_errors ? 1 : 0;
}

void datawindow::editchanged(int /*row*/, const dwobject& /*dwo*/, const QString& /*data*/) {}

void datawindow::retrieveend(int /*rowcount*/) {}

long datawindow::dberror(int /*code*/, const QString& /*text*/, int /*row*/)
{
    return state_->quiet_errors ? 1 : 0;
}

void datawindow::set_quiet_errors(bool quiet)
{
    // The flag is read anew at each error, so it can be switched on around a single call.
    state_->quiet_errors = quiet;
}

void datawindow::scrollvertical(int /*scrollpos*/) {}

void datawindow::printstart(int /*pagesmax*/) {}

void datawindow::printend(int /*pagesprinted*/) {}

} // namespace vx
