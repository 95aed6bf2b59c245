/*
 * Answers modal windows from a queue of expectations, or through one function the test supplies.
 * An event filter on the application sees a window show and queues a call to the matching answer
 * function, which runs once the window's modal loop handles events. That function compares the
 * window with the front of the queue, removes the expectation and then acts; an unexpected window
 * fails the test and is closed, while the queue stays as it was. The order in which a test states
 * its expectations is therefore the order in which the windows must show, across all kinds.
 */
#include "tests/support/expected_boxes.h"

#include "tests/support/widgets.h"

#include "runtime/ui/qt/windows.h"
#include "runtime/ui/window_registry.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <deque>
#include <variant>

namespace vx::test {

namespace {

// `button` counts only where `act` is empty.
struct box {
    QString title;
    QString text;
    int button;
    std::function<void()> act;
};
struct response_window {
    QString class_name;
    std::function<void(vx::window&)> act;
};
struct save_dialog {
    QString path;
    QStringList filters;
};
struct printer_dialog {
    bool confirm;
};
using expectation = std::variant<box, response_window, save_dialog, printer_dialog>;

// One queue for all kinds of window, first in, first out.
std::deque<expectation>& expected()
{
    static std::deque<expectation> queue;
    return queue;
}

std::string shown(const QString& what)
{
    return what.toStdString();
}

// Reads the number from a dynamic property of the button, not from its place in the box; answers
// null where no button carries it.
QAbstractButton* button_numbered(QMessageBox& shown_box, int number)
{
    for (QAbstractButton* button : shown_box.buttons()) {
        if (button->property("vx_button_number").toInt() == number)
            return button;
    }
    return nullptr;
}

// Prefers the button that Escape would press, and otherwise takes the last one in the list.
void dismiss(QMessageBox& shown_box)
{
    if (QAbstractButton* escape = shown_box.escapeButton())
        escape->click();
    else if (!shown_box.buttons().isEmpty())
        shown_box.buttons().back()->click();
}

// While this is empty, the expectations apply.
std::function<void(QWidget&)>& own_answer()
{
    static std::function<void(QWidget&)> answer;
    return answer;
}

// Whatever the test's own answer leaves open is closed, so that no modal loop can hang the test.
void answer_as_the_test_does(QWidget* shown_modal)
{
    // The call was queued, so the window may have closed or the answer been withdrawn since it
    // showed.
    if (!shown_modal->isVisible() || !own_answer())
        return;
    // The answer may close the window and let it be destroyed.
    const QPointer<QWidget> still(shown_modal);
    own_answer()(*shown_modal);
    if (!still)
        return;
    // A message box is a QDialog too, so it has to be tested first to be closed through one of its
    // buttons.
    if (auto* shown_box = qobject_cast<QMessageBox*>(shown_modal)) {
        if (shown_box->isVisible())
            dismiss(*shown_box);
    } else if (auto* dialog = qobject_cast<QDialog*>(shown_modal)) {
        // A file dialog or the printer setup: the window it stands over stays open.
        if (dialog->isVisible())
            dialog->reject();
    } else if (vx::window* shown_window = window_registry::of_widget(shown_modal);
               shown_window && shown_window->is_open()) {
        close_window(*shown_window);
    }
}

void answer_box(QMessageBox* shown_box)
{
    if (!shown_box->isVisible())
        return;
    const auto* wanted = expected().empty() ? nullptr : std::get_if<box>(&expected().front());
    // An expectation of another kind at the front makes the box unexpected as well, and it stays
    // in the queue.
    if (!wanted) {
        ADD_FAILURE() << "unexpected message box \"" << shown(shown_box->windowTitle())
                      << "\": " << shown(shown_box->text());
        dismiss(*shown_box);
        return;
    }
    // A copy, because `wanted` points into the element that pop_front() destroys. The removal
    // comes before the answer, so that a further window brought up by the answer meets the next
    // expectation.
    const box expectation = *wanted;
    expected().pop_front();
    // A wrong title or text fails the test but does not return: the box must still be answered, or
    // its modal loop would go on.
    EXPECT_EQ(shown(shown_box->windowTitle()), shown(expectation.title));
    EXPECT_EQ(shown(shown_box->text()), shown(expectation.text));
    if (expectation.act) {
        // Key presses meant for the box need it to be the active window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == shown_box; }))
            << "the box did not become active";
        expectation.act();
        if (shown_box->isVisible()) {
            ADD_FAILURE() << "the box stayed open";
            dismiss(*shown_box);
        }
        return;
    }
    QAbstractButton* button = button_numbered(*shown_box, expectation.button);
    if (!button) {
        ADD_FAILURE() << "the box has no button " << expectation.button;
        dismiss(*shown_box);
        return;
    }
    button->click();
}

void answer_window(vx::window* shown_window)
{
    if (!shown_window->is_open())
        return;
    const auto* wanted = expected().empty() ? nullptr : std::get_if<response_window>(&expected().front());
    // Class names match whatever their case; a window of another class leaves the expectation in
    // the queue.
    if (!wanted || wanted->class_name.compare(shown_window->class_name(), Qt::CaseInsensitive) != 0) {
        ADD_FAILURE() << "unexpected window " << shown(shown_window->class_name());
        close_window(*shown_window);
        return;
    }
    // Copied before the removal, as `act` runs after the queue's element is gone.
    const response_window expectation = *wanted;
    expected().pop_front();
    wait_until_active(*shown_window);
    expectation.act(*shown_window);
    if (shown_window->is_open()) {
        ADD_FAILURE() << "window " << shown(shown_window->class_name()) << " stayed open";
        close_window(*shown_window);
    }
}

void answer_file_dialog(QFileDialog* dialog)
{
    if (!dialog->isVisible())
        return;
    const auto* wanted = expected().empty() ? nullptr : std::get_if<save_dialog>(&expected().front());
    if (!wanted) {
        ADD_FAILURE() << "unexpected file dialog " << shown(dialog->windowTitle());
        dialog->reject();
        return;
    }
    const QString path = wanted->path;
    // Filters are compared as a whole list, order included; an empty list means they are not
    // checked.
    if (!wanted->filters.isEmpty()) {
        EXPECT_EQ(dialog->nameFilters(), wanted->filters);
    }
    expected().pop_front();
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    dialog->selectFile(path);
    // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
}

void answer_printer_setup(QDialog* dialog)
{
    if (!dialog->isVisible())
        return;
    const auto* wanted = expected().empty() ? nullptr : std::get_if<printer_dialog>(&expected().front());
    if (!wanted) {
        ADD_FAILURE() << "unexpected printer setup";
        dialog->reject();
        return;
    }
    // Read before pop_front() destroys what `wanted` points to.
    const bool confirm = wanted->confirm;
    expected().pop_front();
    if (confirm)
        dialog->accept();
    else
        dialog->reject();
}

bool is_response_window(QWidget* widget)
{
    const vx::window* shown_window = window_registry::of_widget(widget);
    return shown_window && shown_window->type() == window_type::response;
}

/// Sees every modal thing show and answers it once the modal loop runs.
class modal_watch : public QObject {
public:
    // Returns false on each path, so the event still reaches its widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Child widgets get show events too; only top-level windows matter here.
        if (!widget->isWindow())
            return false;
        // The test's own answer takes precedence, and the queue is then left untouched.
        if (own_answer() && (qobject_cast<QMessageBox*>(widget) || is_response_window(widget) ||
                             qobject_cast<QFileDialog*>(widget) || widget->objectName() == "printer_setup")) {
            QMetaObject::invokeMethod(
                widget, [widget] { answer_as_the_test_does(widget); }, Qt::QueuedConnection);
            return false;
        }
        // The special dialogs come before the plain QDialog test. Each call is queued because the
        // show event arrives before the modal loop runs, and it has the widget as its context, so
        // Qt drops it if the widget is destroyed first.
        if (auto* shown_box = qobject_cast<QMessageBox*>(widget)) {
            QMetaObject::invokeMethod(
                shown_box, [shown_box] { answer_box(shown_box); }, Qt::QueuedConnection);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
            QMetaObject::invokeMethod(
                dialog, [dialog] { answer_file_dialog(dialog); }, Qt::QueuedConnection);
        } else if (auto* setup = qobject_cast<QDialog*>(widget);
                   setup && setup->objectName() == "printer_setup") {
            QMetaObject::invokeMethod(
                setup, [setup] { answer_printer_setup(setup); }, Qt::QueuedConnection);
        } else if (is_response_window(widget)) {
            vx::window* shown_window = window_registry::of_widget(widget);
            QMetaObject::invokeMethod(
                widget, [shown_window] { answer_window(shown_window); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void expect_box(const QString& title, const QString& text, int button)
{
    // The empty `act` makes answer_box() press the numbered button.
    expected().push_back(box{title, text, button, {}});
}

void expect_box(const QString& title, const QString& text, std::function<void()> act)
{
    // The 0 is only a filler: with `act` set, answer_box() returns before it looks for a button.
    expected().push_back(box{title, text, 0, std::move(act)});
}

void expect_window(const QString& class_name, std::function<void(vx::window&)> act)
{
    expected().push_back(response_window{class_name, std::move(act)});
}

void expect_save_dialog(const QString& path, const QStringList& filters)
{
    expected().push_back(save_dialog{path, filters});
}

void expect_printer_setup(bool confirm)
{
    expected().push_back(printer_dialog{confirm});
}

void answer_modals_with(std::function<void(QWidget&)> answer)
{
    own_answer() = std::move(answer);
}

void expect_no_more_boxes()
{
    // Each leftover is reported on its own, and clearing afterwards keeps it from being matched
    // against a later test's windows.
    for (const expectation& left : expected()) {
        if (const auto* never = std::get_if<box>(&left))
            ADD_FAILURE() << "the box \"" << shown(never->title) << "\": " << shown(never->text)
                          << " never showed";
        else if (const auto* window_never = std::get_if<response_window>(&left))
            ADD_FAILURE() << "the window " << shown(window_never->class_name) << " never opened";
        else if (std::holds_alternative<save_dialog>(left))
            ADD_FAILURE() << "the save dialog never showed";
        else
            ADD_FAILURE() << "the printer setup never showed";
    }
    expected().clear();
}

void watch_modal_dialogs()
{
    // Being static, the watch is made once, however often this is called. A filter on the
    // application object sees the events of the other objects in its thread, so no window needs to
    // be registered.
    static auto* watch = new modal_watch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

} // namespace vx::test
