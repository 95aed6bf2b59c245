#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace vx {
class window;
}

namespace vx::test {

/// Message boxes, response windows, file dialogs and the printer setup are modal: a test says beforehand what
/// it expects and how to answer. Each box, when it shows, is read and checked against the first expectation
/// before it is answered; a box that nobody expected fails the test and is closed, so that no box can hang a
/// test.

/// Expects a message box with this title and text, and presses its button number `button` (from 1).
void expect_box(const QString& title, const QString& text, int button = 1);
/// Expects a message box with this title and text, and runs `act` in it (pressing keys); a box that
/// `act` leaves open fails the test and is dismissed.
void expect_box(const QString& title, const QString& text, std::function<void()> act);
/// The boxes that were expected and have not shown fail the test; the queue is emptied.
void expect_no_more_boxes();

/// Expects the response window of that class to open, and runs `act` in it once it shows. Where
/// `act` leaves it open, the test fails and the window is closed.
void expect_window(const QString& class_name, std::function<void(vx::window&)> act);

/// Expects a save-file dialog, showing `filters` where they are given, and answers it with `path`, or
/// cancels it where `path` is empty.
void expect_save_dialog(const QString& path, const QStringList& filters = {});

/// Expects the printer's setup dialog and confirms or cancels it.
void expect_printer_setup(bool confirm);

/// Hands every message box, response window, file dialog and printer setup that shows to `answer`
/// instead of the expectations, once the modal loop runs, until it is called again with null.
/// `answer` must close what it is given; what it leaves open is closed after it. For tests that
/// decide on each box as they read it.
void answer_modals_with(std::function<void(QWidget&)> answer);

/// Installs the watch; the test main does.
void watch_modal_dialogs();

} // namespace vx::test
