/*
 * Builds a bar's buttons from a table and sends their clicks to one callable. The two builder
 * functions fill table entries for a column or a row; the bar's constructor makes a button from
 * each entry, and its constructor event lays them out afterwards. A click passes the button's code
 * to the bar's `command`, which hands it to the dispatcher.
 */
#include "app/common/button_bar.h"

namespace desk {

bar_button stacked_button(const char* name, const char* caption, const char* picture, int row, int made_y,
                          int tab_order)
{
    // The code is the caption's second character, so "&Z增加" gives "Z"; the caption must therefore
    // begin with "&".
    return {.name = name,
            .code = QString(caption).mid(1, 1),
            .caption = caption,
            .picture = picture,
            .made = {20, made_y, 347, 108},
            .tab_order = tab_order,
            .cell = {.position_y = static_cast<std::int16_t>(row),
                     .position_x = 1,
                     .position_width = 1,
                     .position_height = 1,
                     .insets_left = 20,
                     .insets_right = 20,
                     .weight_y = 1,
                     .object_width = 347,
                     .object_height = 108}};
}

bar_button placed_button(const char* name, const char* code, const char* caption, const char* picture, int x,
                         int tab_order)
{
    // These values are matched by position, so their order must follow the fields of bar_button.
    return {name, code, caption, QString("D:\\vennox\\PICTURE\\") + picture, {x, 0, 347, 108}, tab_order, {}};
}

/// A button of a bar: its click raises the bar's `command` with its letter.
class button_bar::bar_picturebutton : public qor_picturebutton {
public:
    bar_picturebutton(button_bar& bar, const bar_button& made)
        : qor_picturebutton(bar, made.name), bar_(bar), code_(made.code)
    {
    }

    void clicked() override
    {
        qor_picturebutton::clicked();
        // The dispatcher may close the window holding this bar, so nothing follows the call.
        bar_.command(code_);
    }

private:
    // The bar owns its buttons, so this reference stays valid as long as they do.
    button_bar& bar_;
    QString code_;
};

button_bar::button_bar(vx::control_host& host, QString name, std::span<const bar_button> buttons,
                       dispatcher command)
    : qor_panel(host, std::move(name)), command_(std::move(command))
{
    set_background_colour(vx::colours::pale_green);
    for (const bar_button& made : buttons) {
        auto& button = *buttons_.emplace_back(std::make_unique<bar_picturebutton>(*this, made));
        button.set_text(made.caption);
        button.set_picture_name(made.picture);
        button.set_font({.points = 12});
        button.set_position(made.made.x, made.made.y);
        button.set_size(made.made.width, made.made.height);
        button.set_tab_order(made.tab_order);
        button.constraint() = made.cell;
    }
}

button_bar::~button_bar() = default;

void button_bar::constructor()
{
    qor_panel::constructor();
    // The cells must already be set, as the C++ constructor has done.
    setconstraint();
}

void button_bar::command(const QString& code)
{
    // An empty dispatcher would throw std::bad_function_call here.
    command_(code);
}

} // namespace desk
