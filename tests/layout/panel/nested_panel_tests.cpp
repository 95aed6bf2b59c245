// Nested panels follow their window: the window hands its panel every new size of its client
// area, and each panel that the layout resizes lays out its own children.

#include "layout/controls/qor_wrappers.h"
#include "layout/panel/qor_panel.h"
#include "records/constraint_codes.h"

#include "host_window.h"

#include <gtest/gtest.h>

namespace {

constraint_variables filled(int row, int column, int width, int height, int weight_x, int weight_y)
{
    return {.position_y = static_cast<std::int16_t>(row),
            .position_x = static_cast<std::int16_t>(column),
            .position_width = 1,
            .position_height = 1,
            .weight_x = static_cast<std::int16_t>(weight_x),
            .weight_y = static_cast<std::int16_t>(weight_y),
            .area_fill = fill::both,
            .object_width = static_cast<std::int16_t>(width),
            .object_height = static_cast<std::int16_t>(height)};
}

/// Two lists side by side, sharing the width equally.
class lists_panel : public qor_panel {
public:
    using qor_panel::qor_panel;

    void constructor() override
    {
        qor_panel::constructor();
        left.constraint() = filled(1, 1, 300, 200, 1, 1);
        right.constraint() = filled(1, 2, 300, 200, 1, 1);
        setconstraint();
    }

    qor_statictext left{*this, "left"};
    qor_statictext right{*this, "right"};
};

/// A heading 72 high above the lists, which take the rest.
class page_panel : public qor_panel {
public:
    using qor_panel::qor_panel;

    void constructor() override
    {
        qor_panel::constructor();
        heading.constraint() = filled(1, 1, 600, 72, 1, 0);
        lists.constraint() = filled(2, 1, 600, 200, 1, 1);
        setconstraint();
    }

    qor_statictext heading{*this, "heading"};
    lists_panel lists{*this, "lists"};
};

class page_window : public vx::window {
public:
    page_window()
        : window({.type = vx::window_type::main,
                  .title = "嵌套",
                  .place = {0, 0, 3000, 1600},
                  .resizable = true})
    {
    }

    void resize(int sizetype, int newwidth, int newheight) override
    {
        window::resize(sizetype, newwidth, newheight);
        page.set_size(newwidth, newheight);
    }

    page_panel page{*this, "uo"};
};

} // namespace

TEST(nested_panels, follow_their_window_through_every_size)
{
    page_window* window = vx::open_window<page_window>();
    ASSERT_NE(window, nullptr);
    for (const vx::extent size :
         {vx::extent{3000, 1600}, {2411, 1333}, {1800, 900}, {1201, 401}, {500, 300}}) {
        window->set_size(size.width, size.height);
        const vx::extent client = window->client_size();
        SCOPED_TRACE(testing::Message() << "client " << client.width << 'x' << client.height);
        const int below = client.height - 72;
        EXPECT_EQ(window->page.heading.geometry(), (vx::rect{0, 0, client.width, 72}));
        EXPECT_EQ(window->page.lists.geometry(), (vx::rect{0, 72, client.width, below}));

        // Each list is 300 plus half of what the panel has beyond 600, truncated; the unit that
        // the two halves drop is split by the centring.
        const int list = static_cast<int>(300 + (client.width - 600) / 2.0);
        const int left = static_cast<int>((client.width - 2 * list) / 2.0);
        EXPECT_EQ(window->page.lists.left.geometry(), (vx::rect{left, 0, list, below}));
        EXPECT_EQ(window->page.lists.right.geometry(), (vx::rect{left + list, 0, list, below}));
    }
}
