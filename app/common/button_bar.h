#pragma once

#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vx {

/// One button of a bar, as data. Its code is the letter after "&" in its caption, which is also its
/// access key.
struct bar_button {
    QString name;    ///< "pb_1"
    QString caption; ///< "&Z作废"
    QString picture; ///< a file of the desk's pictures, "Hjiaoban.gif"
    rect made;       ///< place and size as made, which hold until the bar's first layout
    int tab_order = 0;
    constraint_variables cell;

    /// The letter after "&".
    QString code() const;
};

/// A bar of picture buttons, the one mechanism of every button bar of the desk: a layout panel on the
/// desk's pale green whose buttons are made from a table, in the table's order, with 12-point captions,
/// and laid out on the grid of their cells once the bar is constructed. The bar holds no logic: a
/// click, Alt with a button's letter, or Enter on a focused button raises `command` with the button's
/// code, synchronously, and the holder's dispatcher, given when the bar is made, answers it. Buttons
/// stay enabled and visible for the bar's life.
class button_bar : public qor_panel {
public:
    using dispatcher = std::function<void(const QString& code)>;

    button_bar(control_host& host, QString name, std::span<const bar_button> buttons, dispatcher command);
    ~button_bar() override;

    void constructor() override;
    /// The user event that every button raises.
    void command(const QString& code);

    /// The buttons in the order of the table.
    qor_picturebutton& button(std::size_t index) { return *buttons_[index]; }
    std::size_t button_count() const { return buttons_.size(); }

private:
    class bar_picturebutton;

    dispatcher command_;
    std::vector<std::unique_ptr<qor_picturebutton>> buttons_;
};

} // namespace vx
