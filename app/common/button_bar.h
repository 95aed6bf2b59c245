#pragma once

#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace desk {

/// One button of a bar, as data: the letter that it raises (also its access key, the letter after "&"
/// in its caption), its picture, where it stands as made and where the bar's grid puts it.
struct bar_button {
    QString name;    ///< "pb_1"
    QString code;    ///< "Z"
    QString caption; ///< "&Z增加"
    QString picture; ///< "D:\vennox\PICTURE\Hzengjia.gif"
    vx::rect made;   ///< position and size as made, before the first layout
    int tab_order = 0;
    constraint_variables cell;
};

/// A button of a bar that stacks its buttons in one column: in grid row `row`, at its own size of 347 ×
/// 108 with 20 units free on either side, the rows spread over the bar's height. Made at the left, `made_y`
/// down. Its letter is the one after "&" in its caption.
bar_button stacked_button(const char* name, const char* caption, const char* picture, int row, int made_y,
                          int tab_order);

/// A button of a bar in one row, made 347 × 108 at the top of the bar and `x` across, with no cell of its
/// own in the bar's grid; it shows `picture`, one of the desk's pictures named by its file.
bar_button placed_button(const char* name, const char* code, const char* caption, const char* picture, int x,
                         int tab_order);

/// A button bar: a layout panel of picture buttons, made from a table in the table's order (so the
/// first entry is the bar's first child), laid out by their cells once the bar is constructed. It holds
/// no logic: a click, Alt with a button's letter, or Enter on a focused button raises `command` with
/// that button's letter, synchronously, and the holder's dispatcher, given when the bar is made,
/// answers it. Every button of every bar has a 12-point caption and stays enabled.
class button_bar : public qor_panel {
public:
    using dispatcher = std::function<void(const QString& code)>;

    button_bar(vx::control_host& host, QString name, std::span<const bar_button> buttons, dispatcher command);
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

} // namespace desk
