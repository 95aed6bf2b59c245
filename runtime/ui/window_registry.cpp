/*
 * Opens and closes windows and owns them in between. A name leads to a window_class whose factory
 * makes the object, and window_registry::open takes it through build(), the opening events and
 * showing. Closing asks first; finish() then takes the window off the lists, raises `close` and
 * hides it. Four lists are shared: classes() knows what can be made by name, owned() keeps the
 * objects alive, and opened() and open_by_type() hold those that count as open. A closed window
 * thus stays in owned() until its reaper runs.
 */
#include "runtime/ui/window_registry.h"

#include "runtime/core/runtime_fault.h"
#include "runtime/ui/dispatch.h"
#include "runtime/ui/mdi_client.h"
#include "runtime/ui/qt/activation.h"
#include "runtime/ui/qt/layered_sheet.h"
#include "runtime/ui/qt/run_state.h"
#include "runtime/ui/qt/tab_stops.h"
#include "runtime/ui/qt/windows.h"

#include <QApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <map>

namespace vx {

namespace {

// Names are matched without regard to case. An open window is found by its type, so a type
// registered under two names still has one open window at most.
struct window_class {
    QString name;
    std::type_index type;
    window_factory make;
};

// A function-local static exists from the first call on, so registering also works from a static
// initialiser elsewhere.
std::vector<window_class>& classes()
{
    static std::vector<window_class> known;
    return known;
}

/// Open windows in the order they were opened.
std::vector<window*>& opened()
{
    static std::vector<window*> open;
    return open;
}

/// Every window the runtime still owns: open ones and closed ones that wait to be destroyed.
std::vector<std::unique_ptr<window>>& owned()
{
    static std::vector<std::unique_ptr<window>> all;
    return all;
}

// finish() removes the entry before the close event runs, so from then on the class can be opened
// anew.
std::map<std::type_index, window*>& open_by_type()
{
    static std::map<std::type_index, window*> open;
    return open;
}

const window_class* class_named(const QString& name)
{
    for (const auto& known : classes()) {
        if (known.name.compare(name, Qt::CaseInsensitive) == 0)
            return &known;
    }
    return nullptr;
}

// Empty for a type that was opened through a template without being registered.
QString name_of(std::type_index type)
{
    for (const auto& known : classes()) {
        if (known.type == type)
            return known.name;
    }
    return {};
}

const window_class& must_find(const QString& name)
{
    if (const window_class* known = class_named(name))
        return *known;
    throw runtime_fault(fault_code::null_object, "no window class " + name.toStdString());
}

/// Destroys a closed window once the event loop that closed it has taken control again, so never
/// while one of its handlers runs: Qt delivers a deferred delete only at a lower loop level.
class reaper : public QObject {
public:
    explicit reaper(window* dead) : dead_(dead) {}
    ~reaper() override
    {
        auto& all = owned();
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](const std::unique_ptr<window>& w) { return w.get() == dead_; });
        if (found != all.end()) {
            // The window leaves the list first and is destroyed at the end of this block, so its
            // destructor runs with owned() already in order.
            std::unique_ptr<window> gone = std::move(*found);
            all.erase(found);
        }
    }

private:
    window* dead_;
};

mdi_client* client_area_of(window& frame)
{
    for (control* child : frame.controls()) {
        if (auto* area = dynamic_cast<mdi_client*>(child))
            return area;
    }
    throw runtime_fault(fault_code::null_object,
                        "window " + frame.class_name().toStdString() + " has no client area for sheets");
}

void bring_to_front(window& open)
{
    QWidget* outer = window_registry::outer(open);
    if (auto* sheet = qobject_cast<QMdiSubWindow*>(outer); sheet && sheet->mdiArea()) {
        sheet->mdiArea()->setActiveSubWindow(sheet);
        return;
    }
    outer->show();
    qt::activate(*outer);
}

void arrange(QWidget* outer, sheet_arrangement arrangement)
{
    auto* sheet = qobject_cast<QMdiSubWindow*>(outer);
    if (!sheet || !sheet->mdiArea())
        return;
    if (arrangement == sheet_arrangement::layered) {
        qt::layer(*sheet);
    } else if (arrangement == sheet_arrangement::cascaded) {
        // The sheet is in the area's list already, hence the -1: the third one, with a title bar
        // 24 pixels high, goes to 48,48. The original arrangement matches neither branch and keeps
        // the place from build().
        const int others = static_cast<int>(sheet->mdiArea()->subWindowList().size()) - 1;
        const int step = sheet->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        sheet->move(others * step, others * step);
    }
}

} // namespace

void register_window(const QString& name, std::type_index type, window_factory make)
{
    auto& known = classes();
    // A name registered again replaces the earlier entry, and the class moves to the end of the
    // order.
    std::erase_if(known,
                  [&](const window_class& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    known.push_back({name, type, std::move(make)});
}

window* open_window(const QString& name)
{
    const window_class& known = must_find(name);
    // The factory runs only where the class is not open yet; otherwise a null object goes in, and
    // window_registry::open brings the existing window to the front.
    return window_registry::open(find_window(known.type) ? nullptr : known.make(), known.type, nullptr,
                                 nullptr, {});
}

window* open_with_parm(const QString& name, const parameter& parm)
{
    const window_class& known = must_find(name);
    return window_registry::open(find_window(known.type) ? nullptr : known.make(), known.type, &parm, nullptr,
                                 {});
}

window* open_sheet(const QString& name, window& frame, sheet_arrangement arrangement)
{
    const window_class& known = must_find(name);
    return window_registry::open(find_window(known.type) ? nullptr : known.make(), known.type, nullptr,
                                 &frame, arrangement);
}

window* open_made(std::unique_ptr<window> made, std::type_index type, const parameter* parm, window* frame,
                  sheet_arrangement arrangement)
{
    return window_registry::open(std::move(made), type, parm, frame, arrangement);
}

bool close_window(window& open)
{
    return window_registry::close(open, nullptr);
}

bool close_with_return(window& open, const parameter& answer)
{
    return window_registry::close(open, &answer);
}

window* find_window(const QString& name)
{
    const window_class* known = class_named(name);
    return known ? find_window(known->type) : nullptr;
}

window* find_window(std::type_index type)
{
    const auto found = open_by_type().find(type);
    return found == open_by_type().end() ? nullptr : found->second;
}

std::vector<QString> registered_windows()
{
    std::vector<QString> names;
    for (const auto& known : classes())
        names.push_back(known.name);
    return names;
}

std::vector<window*> open_windows()
{
    // A copy, so that a caller can open or close windows while going through it.
    return opened();
}

window* active_window()
{
    return window_registry::active();
}

window* window_registry::active()
{
    window* top = of_widget(QApplication::activeWindow());
    if (!top)
        return nullptr;
    for (control* child : top->controls()) {
        if (auto* area = dynamic_cast<mdi_client*>(child)) {
            auto* mdi = static_cast<QMdiArea*>(area->area());
            if (QMdiSubWindow* sheet = mdi->activeSubWindow())
                return of_widget(sheet->widget());
        }
    }
    return top;
}

window* window_registry::open(std::unique_ptr<window> made, std::type_index type, const parameter* parm,
                              window* frame, sheet_arrangement arrangement)
{
    if (window* open = find_window(type)) {
        bring_to_front(*open);
        if (auto* sheet = qobject_cast<QMdiSubWindow*>(outer(*open)))
            qt::fill_again(*sheet);
        return open;
    }
    if (!made)
        return nullptr;
    mdi_client* area = frame ? client_area_of(*frame) : nullptr;
    window* w = made.get();
    owned().push_back(std::move(made));
    w->class_name_ = name_of(type);
    // Being opened on a frame makes a window a sheet, whatever type its style names. The choice of
    // parent and build() both read the type, so it changes before them.
    if (area)
        w->style_.type = window_type::sheet;
    const bool owned_by_another = w->type() == window_type::child || w->type() == window_type::popup ||
                                  w->type() == window_type::response;
    // Chosen before w joins opened(); otherwise the fallback to the window opened last would make
    // w its own parent.
    window* parent = frame ? frame : owned_by_another ? active() : nullptr;
    if (!parent && owned_by_another && !opened().empty())
        parent = opened().back(); // the platform has not told yet which one is active

    // The window counts as open before its first event, so that a handler can close it, and one
    // that opens the same class gets this window instead of a second.
    w->state_ = window::state::open;
    opened().push_back(w);
    open_by_type()[type] = w;
    // Set before the events, so that they can read the parameter; without one the message is
    // emptied, and no earlier value is taken for it.
    if (parm)
        the_message().set(*parm);
    else
        the_message().clear();

    w->build(parent, area);
    w->raise_constructors(*w);
    if (w->is_open())
        dispatch([w] { w->open(); });
    if (w->is_open()) {
        const QSize client = w->client_->size();
        // Noted first, so that Qt's resize event for the same size on showing raises no second
        // `resize`.
        w->last_resize_ = {x_to_units(client.width()), y_to_units(client.height())};
        dispatch([&] { w->resize(0, w->last_resize_.width, w->last_resize_.height); });
    }
    if (w->is_open()) {
        arrange(w->outer_, arrangement);
        w->show_and_focus();
    }
    if (w->type() != window_type::response)
        return w->is_open() ? w : nullptr;
    // finish() ends this loop through modal_loop_. A window closed while opening has been through
    // finish() already, and a loop started now would have nothing to end it.
    if (w->is_open()) {
        w->modal_loop_ = std::make_unique<QEventLoop>();
        w->modal_loop_->exec();
    }
    // Set again, because handlers that ran in the meantime may have put something else into the
    // message object.
    the_message().set(w->answer_);
    return nullptr;
}

bool window_registry::close(window& open, const parameter* answer)
{
    if (open.state_ != window::state::open)
        return false;
    for (window* other : opened()) {
        bool agreed = true;
        if (other->parent_ == &open && other->type() == window_type::sheet)
            dispatch([&] { agreed = other->closequery(); });
        if (!agreed)
            return false;
    }
    bool agreed = true;
    dispatch([&] { agreed = open.closequery(); });
    // closequery may itself have closed the window; the state is asked again so that finish() does
    // not run twice.
    if (!agreed || open.state_ != window::state::open)
        return false;
    finish(open, answer);
    // Only once the window and those that closed with it have run their close events (a frame's
    // asks whether to back the books up) may the program end.
    qt::quit_when_no_window_is_open();
    hand_on_activation(open);
    return true;
}

void window_registry::finish(window& open, const parameter* answer)
{
    // State and lists change before an event is raised, so the close handlers see the window as
    // closed, and a further close() on it answers false.
    open.state_ = window::state::closing;
    std::erase(opened(), &open);
    std::erase_if(open_by_type(), [&](const auto& entry) { return entry.second == &open; });
    open.answer_ = answer ? *answer : parameter();
    if (answer || open.type() == window_type::response)
        the_message().set(open.answer_);
    // Collected first, because finish() erases from opened(), which must not happen while it is
    // being walked. Dependents close without a closequery from here; close() has asked the sheets
    // before.
    std::vector<window*> dependents;
    for (window* other : opened()) {
        if (other->parent_ == &open && other->type() != window_type::response)
            dependents.push_back(other);
    }
    for (window* dependent : dependents) {
        // The close event of one dependent can close another, for which a second finish() would
        // raise `close` again.
        if (dependent->state_ == window::state::open)
            finish(*dependent, nullptr);
    }
    dispatch([&] { open.close(); });
    open.state_ = window::state::closed;
    if (open.timer_)
        open.timer_->stop();
    open.outer_->hide();
    if (open.modal_loop_)
        open.modal_loop_->exit();
    (new reaper(&open))->deleteLater();
}

void window_registry::hand_on_activation(const window& closed)
{
    // An open parent comes first, then the window opened last: with A and B opened in that order
    // and C closed without a parent, B is next.
    const window* successor = closed.parent_ && closed.parent_->is_open() ? closed.parent_
                              : opened().empty()                          ? nullptr
                                                                          : opened().back();
    qt::activate_after_hidden(successor ? successor->outer_->window() : nullptr);
    // The keyboard was in the sheet that has gone; where no other sheet takes it, it goes back to
    // the frame's first control, so that the frame answers keys at once.
    if (closed.type() != window_type::sheet || !successor || successor != closed.parent_)
        return;
    const QWidget* focused = successor->outer_->window()->focusWidget();
    if (focused && focused->isVisible())
        return;
    const auto stops = qt::tab_stops(*closed.parent_);
    if (!stops.empty())
        stops.front()->set_focus();
}

// The widgets cannot reach the private user_resized() themselves; window_registry is a friend of
// window and passes the call on.
void window_registry::resized(window& of, QSize client, int sizetype)
{
    of.user_resized(client.width(), client.height(), sizetype);
}

void window_registry::moved(window& of, QPoint at)
{
    of.user_moved(at.x(), at.y());
}

void window_registry::close_box(window& of)
{
    // Without a control menu, a close request from the platform is dropped; the program can still
    // close the window.
    if (of.is_open() && of.style_.control_menu)
        dispatch([&] { close_window(of); });
}

// Climbs to the nearest ancestor that carries the property from the window constructor, so a
// widget in a child window gives the child, not the window around it.
window* window_registry::of_widget(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant held = w->property("vx_window");
        if (held.isValid())
            return static_cast<window*>(held.value<void*>());
    }
    return nullptr;
}

void qt::quit_when_no_window_is_open()
{
    if (qt::event_loop_running && opened().empty())
        QCoreApplication::exit(0);
}

void qt::destroy_all_windows()
{
    // Runs the reapers still waiting, while owned() lists their windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    opened().clear();
    open_by_type().clear();
    // The newest goes first, so a window is destroyed before the parent it was opened on. No close
    // events are raised here.
    while (!owned().empty()) {
        std::unique_ptr<window> last = std::move(owned().back());
        owned().pop_back();
    }
}

} // namespace vx
