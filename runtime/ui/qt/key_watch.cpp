/*
 * Sees key presses, committed input-method text and focus changes before the toolkit's widgets do,
 * through one filter on the application. A key press goes to the focused control's own hooks
 * first; what they leave may press an access letter's control, the default button or the cancel
 * button, or move the focus by Tab or F6. Focus events become getfocus and losefocus calls, paired
 * by the control's focused_ flag. The static members are shared with move_on_by_itself and
 * send_key, whose keys pass through the same filter.
 */
#include "runtime/ui/qt/key_watch.h"

#include "runtime/ui/command_button.h"
#include "runtime/ui/control.h"
#include "runtime/ui/dispatch.h"
#include "runtime/ui/multi_line_edit.h"
#include "runtime/ui/qt/look.h"
#include "runtime/ui/qt/tab_stops.h"
#include "runtime/ui/qt/windows.h"
#include "runtime/ui/tab.h"
#include "runtime/ui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace vx {

namespace {

// Several Qt keys fall together here: Return with Enter, Tab with Backtab. Whoever needs the
// direction of a Tab must read it from the Qt event.
key to_key(int code)
{
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9))
        return static_cast<key>(code);
    // Needs f1 to f12 to be consecutive in key: Qt::Key_F3 becomes f1 + 2.
    if (code >= Qt::Key_F1 && code <= Qt::Key_F12)
        return static_cast<key>(static_cast<int>(key::f1) + code - Qt::Key_F1);
    switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return key::enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return key::tab;
    case Qt::Key_Escape:
        return key::escape;
    case Qt::Key_Backspace:
        return key::backspace;
    case Qt::Key_Delete:
        return key::delete_key;
    case Qt::Key_Insert:
        return key::insert;
    case Qt::Key_Home:
        return key::home;
    case Qt::Key_End:
        return key::end;
    case Qt::Key_PageUp:
        return key::page_up;
    case Qt::Key_PageDown:
        return key::page_down;
    case Qt::Key_Left:
        return key::left;
    case Qt::Key_Right:
        return key::right;
    case Qt::Key_Up:
        return key::up;
    case Qt::Key_Down:
        return key::down;
    case Qt::Key_Space:
        return key::space;
    default:
        return key::other;
    }
}

// The way back from to_key, where merged keys get one representative: enter gives Key_Return, and
// tab gives Key_Tab, so a backward Tab needs the shift flag beside it.
int to_qt_key(key pressed)
{
    const int code = static_cast<int>(pressed);
    // Letters and digits have the same codes in both enumerations, which holds as long as they
    // stay below key::enter.
    if (code < static_cast<int>(key::enter))
        return code;
    if (pressed >= key::f1 && pressed <= key::f12)
        return Qt::Key_F1 + code - static_cast<int>(key::f1);
    switch (pressed) {
    case key::enter:
        return Qt::Key_Return;
    case key::tab:
        return Qt::Key_Tab;
    case key::escape:
        return Qt::Key_Escape;
    case key::backspace:
        return Qt::Key_Backspace;
    case key::delete_key:
        return Qt::Key_Delete;
    case key::insert:
        return Qt::Key_Insert;
    case key::home:
        return Qt::Key_Home;
    case key::end:
        return Qt::Key_End;
    case key::page_up:
        return Qt::Key_PageUp;
    case key::page_down:
        return Qt::Key_PageDown;
    case key::left:
        return Qt::Key_Left;
    case key::right:
        return Qt::Key_Right;
    case key::up:
        return Qt::Key_Up;
    case key::down:
        return Qt::Key_Down;
    case key::space:
        return Qt::Key_Space;
    default:
        return Qt::Key_unknown;
    }
}

unsigned to_flags(Qt::KeyboardModifiers held)
{
    unsigned flags = 0;
    if (held & Qt::ShiftModifier)
        flags |= key_flags::shift;
    if (held & Qt::ControlModifier)
        flags |= key_flags::control;
    if (held & Qt::AltModifier)
        flags |= key_flags::alt;
    return flags;
}

/// A key of Shift, Control, Alt or the like alone, which types nothing.
bool modifier_alone(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

/// Whether the widget lies in a top-level widget of the toolkit's own (a file dialog, a popup)
/// that was opened over a window, rather than on the window itself.
bool in_toolkit_dialog(const QWidget& receiver)
{
    for (const QWidget* w = &receiver; w; w = w->parentWidget()) {
        // Asked before isWindow(): a runtime window may itself be top-level and must not pass for
        // a toolkit dialog.
        if (w->property("vx_window").isValid())
            return false;
        if (w->isWindow())
            return true;
    }
    return false;
}

/// The letter that a key event stands for as an access key.
QChar letter_of(const QKeyEvent& event)
{
    // Qt's code for a letter key is the capital, with or without Shift, so the answer is upper
    // case.
    const int code = event.key();
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9))
        return QChar(code);
    return {};
}

} // namespace

/// The application's filter; a friend of control, for its protected hooks.
class key_watch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The widget that send_key is delivering to, which lets a sent key through the filter's focus
    // test though the widget may not have the focus.
    static inline QWidget* sending = nullptr;
    /// The widget that the focus last moved to by itself, until a key is pressed or the focus goes
    /// elsewhere.
    static inline QPointer<QWidget> moved_to_by_itself;
    /// Keys and input-method texts taken so far, sent ones included.
    static inline unsigned long keys_seen = 0;

private:
    static bool key_pressed(QWidget& receiver, QKeyEvent& event);
    static bool message_box_key(QMessageBox& box, QKeyEvent& event);
    static control* find_access(control_host& host, QChar letter);
    static void press_access(window& in, QChar letter);
    static command_button* find_button(control_host& host, bool want_default);
    static bool move_focus(window& in, control* from, bool forward);
    static bool switch_pane(window& in);
    static void focus_in(QWidget& receiver);
    static void focus_out(QWidget& receiver, Qt::FocusReason reason);
};

// Only a key press can be stopped here, by answering true; text and focus events are noted and go
// on to their widget.
bool key_watch::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application also sees events of objects that are no widgets, for which the
    // cast below would be invalid.
    if (!watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Only the first delivery, to the focused widget: Qt passes an ignored key on to the parents.
        if (receiver != QApplication::focusWidget() && receiver != sending)
            return false;
        return key_pressed(*receiver, *static_cast<QKeyEvent*>(event));
    }
    case QEvent::InputMethod:
        // Text still being composed does not count; committed text does, and like a key it ends
        // the mark of a focus that moved by itself.
        if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty()) {
            moved_to_by_itself = nullptr;
            ++keys_seen;
        }
        return false;
    case QEvent::FocusIn:
        focus_in(*receiver);
        return false;
    case QEvent::FocusOut:
        focus_out(*receiver, static_cast<QFocusEvent*>(event)->reason());
        return false;
    default:
        return false;
    }
}

// True means that the key is used up and the widget does not see it; false lets it go on. The
// order of the steps is the order of precedence, so a control's keydown can keep a key from the
// buttons and from the Tab order.
bool key_watch::key_pressed(QWidget& receiver, QKeyEvent& event)
{
    // Leaves before the count and the mark are touched, so holding Shift does not end the mark.
    if (modifier_alone(event))
        return false;
    ++keys_seen;
    // Cleared before the early returns below, so the mark covers one key press at most. The old
    // value is just compared as an address.
    const QWidget* const arrived_by_itself = std::exchange(moved_to_by_itself, nullptr);
    // Must come before the toolkit-dialog test, which would let a message box's keys pass without
    // looking for a button.
    if (auto* box = qobject_cast<QMessageBox*>(receiver.window()))
        return message_box_key(*box, event);
    if (in_toolkit_dialog(receiver))
        return false;
    window* in = window_registry::of_widget(&receiver);
    if (!in || !in->is_open())
        return false;
    control* focused = control::owner_of(&receiver);
    const key pressed = to_key(event.key());
    const unsigned flags = to_flags(event.modifiers());
    // Enter right after the focus moved on by itself is swallowed, so that it neither acts on the
    // newly reached control nor presses the default button. The keypad's Enter counts as well, as
    // its modifier is masked out; with Shift, Control or Alt the key goes on.
    if (focused && &receiver == arrived_by_itself && pressed == key::enter &&
        !(event.modifiers() & ~Qt::KeypadModifier))
        return true;
    if (focused) {
        long taken = 0;
        // The keydown event has the first say, and a non-zero answer ends the matter; take_key,
        // the control's own handling, runs after it.
        dispatch([&] { taken = focused->keydown(pressed, flags); });
        if (taken != 0)
            return true;
        bool acted = false;
        dispatch([&] { acted = focused->take_key(pressed, flags); });
        if (acted)
            return true;
    }
    // Shift still counts as plain, so Shift+Tab reaches the Tab step.
    const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Alt together with Control is left out, because AltGr can arrive that way and types
    // characters.
    if (event.modifiers() & Qt::AltModifier && !(event.modifiers() & Qt::ControlModifier)) {
        // An access letter that no control answers is still no text: an edit would type it, past
        // its mask, into the field.
        const QChar letter = letter_of(event);
        if (!letter.isNull()) {
            press_access(*in, letter);
            return true;
        }
        return false;
    }
    if (pressed == key::f6 && !event.modifiers())
        return switch_pane(*in);
    if (pressed == key::tab && plain) {
        // Backward comes in two forms: Qt reports Shift+Tab as Key_Backtab, while send_key sends
        // Key_Tab with the Shift modifier.
        const bool forward = event.key() != Qt::Key_Backtab && !(event.modifiers() & Qt::ShiftModifier);
        return move_focus(*in, focused, forward);
    }
    if (pressed == key::enter && plain) {
        // Let through, so that the edit itself deals with Enter.
        if (dynamic_cast<multi_line_edit*>(focused))
            return false;
        // Only the window's default button answers Enter, never the button that merely has the
        // focus: a run of Enter through a form must not press 作废 or 刷新 on its way.
        const bool on_button = dynamic_cast<command_button*>(focused) != nullptr;
        // Pressing the default button below does not first move the focus here, so the edit in
        // progress is finished explicitly before the button's handler runs.
        if (focused && !on_button)
            dispatch([&] { focused->finish_editing(); });
        if (control* button = find_button(*in, true)) {
            button->press();
            return true;
        }
        // Without a default button, Enter on a button is still used up; on another control it goes
        // on to the widget.
        return on_button;
    }
    if (pressed == key::escape && plain) {
        // Unlike Enter, this path does not call finish_editing before the press.
        if (control* button = find_button(*in, false)) {
            button->press();
            return true;
        }
    }
    return false;
}

// Works with the letter alone as well as with Alt: for a button whose access key is Y, both Y and
// Alt+Y click it. Control leaves the key to the box, so Ctrl+C is not taken for the letter C.
bool key_watch::message_box_key(QMessageBox& box, QKeyEvent& event)
{
    if (event.modifiers() & Qt::ControlModifier)
        return false;
    const QChar letter = letter_of(event);
    if (letter.isNull())
        return false;
    for (QAbstractButton* button : box.buttons()) {
        if (qt::access_key_of(button->text()) == letter) {
            button->click();
            return true;
        }
    }
    return false;
}

// Searches depth first in the order of controls(), so the first of two controls with the same
// letter wins. A container that is hidden, disabled or without size is skipped together with its
// contents.
control* key_watch::find_access(control_host& host, QChar letter)
{
    for (control* child : host.controls()) {
        if (!child->visible() || !child->enabled() || child->width() <= 0 || child->height() <= 0)
            continue;
        if (child->access_key() == letter)
            return child;
        if (auto* pages = dynamic_cast<tab*>(child)) {
            // Tab pages count from 1 and the list from 0: selected page 2 is controls()[1], and 0
            // or less means no page to search. Letters on the other pages do not answer.
            const int page = pages->selected_tab();
            if (page > 0) {
                if (auto* inner = dynamic_cast<control_host*>(pages->controls()[page - 1]))
                    if (control* found = find_access(*inner, letter))
                        return found;
            }
        } else if (auto* inner = dynamic_cast<control_host*>(child)) {
            if (control* found = find_access(*inner, letter))
                return found;
        }
    }
    return nullptr;
}

void key_watch::press_access(window& in, QChar letter)
{
    // A sheet's own controls come before those of its parent window; the walk ends after the first
    // window that is not a sheet.
    for (window* w = &in; w; w = w->type() == window_type::sheet ? w->parent_window() : nullptr) {
        if (control* found = find_access(*w, letter)) {
            // The focus moves before the press, so that the control being left can finish its edit
            // in focus_out first.
            found->set_focus();
            found->press();
            return;
        }
    }
}

// One search for both kinds, default and cancel, depth first. Unlike find_access it does not enter
// a tab, so buttons on tab pages do not answer Enter or Escape.
command_button* key_watch::find_button(control_host& host, bool want_default)
{
    for (control* child : host.controls()) {
        if (!child->visible() || !child->enabled() || child->width() <= 0 || child->height() <= 0)
            continue;
        if (auto* button = dynamic_cast<command_button*>(child)) {
            if (want_default ? button->is_default() : button->is_cancel())
                return button;
        } else if (auto* inner = dynamic_cast<control_host*>(child); inner && !dynamic_cast<tab*>(child)) {
            if (command_button* found = find_button(*inner, want_default))
                return found;
        }
    }
    return nullptr;
}

// Walks the window's tab stops in a ring: with stops A, B, C, forward from C goes to A and
// backward from A to C. Answers true even without a stop, which keeps the toolkit from moving the
// focus along its own chain.
bool key_watch::move_focus(window& in, control* from, bool forward)
{
    const std::vector<control*> stops = qt::tab_stops(in);
    if (stops.empty())
        return true;
    auto at = std::find(stops.begin(), stops.end(), from);
    control* next = nullptr;
    // No focused control, or one that is no tab stop: enter the ring at its first stop, or at its
    // last going backward.
    if (at == stops.end())
        next = forward ? stops.front() : stops.back();
    else if (forward)
        next = std::next(at) == stops.end() ? stops.front() : *std::next(at);
    else
        next = at == stops.begin() ? stops.back() : *std::prev(at);
    // The reason is passed on because Qt's widgets heed it: a line edit selects its text when
    // reached by Tab.
    next->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// From a sheet, goes to the first stop of its parent window; from the parent, back into the active
// sheet. True even where nothing moves, so F6 does not reach the widget.
bool key_watch::switch_pane(window& in)
{
    if (in.type() == window_type::sheet) {
        if (window* frame = in.parent_window()) {
            const std::vector<control*> stops = qt::tab_stops(*frame);
            if (!stops.empty())
                stops.front()->widget()->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    window* front = window_registry::active();
    // The active sheet must belong to this very window.
    if (!front || front->type() != window_type::sheet || front->parent_window() != &in)
        return true;
    QWidget* const sheet = window_registry::client(*front);
    // Qt remembers the last focus widget inside the sheet, so F6 there and back returns to the
    // same field; if that is now hidden or disabled, the first stop takes its place.
    QWidget* const last = sheet->focusWidget();
    if (last && sheet->isAncestorOf(last) && last->isVisible() && last->isEnabled()) {
        last->setFocus(Qt::OtherFocusReason);
    } else {
        const std::vector<control*> stops = qt::tab_stops(*front);
        if (!stops.empty())
            stops.front()->widget()->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// A control may consist of several widgets. The flag focused_ keeps getfocus to one call per stay:
// moves between its inner widgets, or a return from a popup, raise nothing.
void key_watch::focus_in(QWidget& receiver)
{
    control* gained = control::owner_of(&receiver);
    if (&receiver != moved_to_by_itself)
        moved_to_by_itself = nullptr;
    if (!gained || gained->focused_)
        return;
    gained->focused_ = true;
    dispatch([&] { gained->getfocus(); });
}

void key_watch::focus_out(QWidget& receiver, Qt::FocusReason reason)
{
    // A popup or the menu bar borrows the focus; the control keeps focused_ and its edit stays
    // open.
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    control* lost = control::owner_of(&receiver);
    // Qt has already set the new focus widget when FocusOut arrives, so a move within the same
    // control shows here and is no loss.
    if (!lost || !lost->focused_ || control::owner_of(QApplication::focusWidget()) == lost)
        return;
    // Cleared before the handlers run, so that a further FocusOut caused by one of them ends at
    // the test above. The edit is finished before losefocus, whose handler then finds it done.
    lost->focused_ = false;
    dispatch([&] { lost->finish_editing(); });
    dispatch([&] { lost->losefocus(); });
}

// Needs the QApplication, which becomes the filter's parent and deletes it. A repeated call does
// nothing, so keys are not handled twice.
void qt::install_key_watch()
{
    static key_watch* watch = nullptr;
    if (watch)
        return;
    watch = new key_watch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

// The mark is set after the Tab has been sent, because key_pressed clears it for the Tab as for
// other keys. If the count was 7 and is now 8, just the Tab went through; at 9 another key or text
// came in between, and the next Enter is meant for the new field.
void qt::move_on_by_itself(QWidget& from)
{
    const unsigned long before = key_watch::keys_seen;
    send_key(from, key::tab, 0);
    // Only the Tab itself went through.
    if (key_watch::keys_seen == before + 1)
        key_watch::moved_to_by_itself = QApplication::focusWidget();
}

// Delivers press and release synchronously, so the handlers have run when it returns. The answer
// concerns the press alone, and a press stopped by the filter counts as taken.
bool qt::send_key(QWidget& to, key pressed, unsigned flags)
{
    Qt::KeyboardModifiers held;
    if (flags & key_flags::shift)
        held |= Qt::ShiftModifier;
    if (flags & key_flags::control)
        held |= Qt::ControlModifier;
    if (flags & key_flags::alt)
        held |= Qt::AltModifier;
    const int code = to_qt_key(pressed);
    // Codes below 0x100 are the characters themselves; Qt's codes for keys such as Tab or Return
    // lie far above and carry no text. Control and Alt also suppress it.
    const QString text =
        code < 0x100 && !(flags & (key_flags::control | key_flags::alt)) ? QString(QChar(code)) : QString();
    QKeyEvent press(QEvent::KeyPress, code, held, text);
    // Put back afterwards instead of cleared, since a handler run by this key may call send_key
    // itself.
    QWidget* const was = key_watch::sending;
    key_watch::sending = &to;
    const bool taken = QApplication::sendEvent(&to, &press) && press.isAccepted();
    key_watch::sending = was;
    QKeyEvent release(QEvent::KeyRelease, code, held, text);
    QApplication::sendEvent(&to, &release);
    return taken;
}

} // namespace vx
