#include "printing/qor_panel_reportdesign_designpanel.h"

#include <cstdlib>

namespace {

constexpr int bar_height = 68;
constexpr int bar_spacing = 64;

/// Positions and sizes are 16-bit, as the bands were drawn for.
int narrowed(std::int32_t value)
{
    return static_cast<std::int16_t>(value);
}

} // namespace

qor_panel_reportdesign_designpanel::qor_panel_reportdesign_designpanel(vx::control_host& host, QString name)
    : qor_panel(host, std::move(name)), yejiaopanel(*this, "yejiaopanel"),
      zhaiyaopanel(*this, "zhaiyaopanel"), xijiepanel(*this, "xijiepanel"),
      biaotoupanel(*this, "biaotoupanel"), yejiao(*this, "yejiao", 3), zhaiyao(*this, "zhaiyao", 2),
      xijie(*this, "xijie", 1), biaotou(*this, "biaotou", 0)
{
    set_size(1701, 732);
    set_pointer("HyperLink!");
    set_horizontal_scroll_bar(true);
    set_vertical_scroll_bar(true);
    set_vertical_steps({.units_per_line = 100, .lines_per_page = 10});
    set_horizontal_steps({.units_per_line = 100, .lines_per_page = 10});
    const std::array<QString, 4> labels{"表头", "细节", "摘要", "页脚"};
    for (int band = 0; band < 4; ++band) {
        qor_panel& area = *areas()[static_cast<std::size_t>(band)];
        area.set_background_colour(vx::colours::white);
        area.set_border(vx::border_style::raised);
        area.set_position(0, band * bar_spacing);
        area.set_height(0);
        area.set_tab_order(10 * (band + 1));
        band_bar& bar = *bars()[static_cast<std::size_t>(band)];
        bar.set_text(labels[static_cast<std::size_t>(band)]);
        bar.set_border(vx::border_style::raised);
        bar.set_pointer("SizeNS!");
        bar.set_position(0, band * bar_spacing);
        bar.set_height(bar_height);
    }
}

void qor_panel_reportdesign_designpanel::resize(int sizetype, int newwidth, int newheight)
{
    qor_panel::resize(sizetype, newwidth, newheight);
    for (int band = 0; band < 4; ++band) {
        areas()[static_cast<std::size_t>(band)]->set_width(newwidth);
        bars()[static_cast<std::size_t>(band)]->set_width(newwidth);
    }
}

void qor_panel_reportdesign_designpanel::hscroll(unsigned /*scrollcode*/, int /*scrollpos*/)
{
    for (band_bar* bar : bars())
        bar->set_x(0);
}

void qor_panel_reportdesign_designpanel::release_bar(int band, int ypos)
{
    const std::array<band_bar*, 4> bar = bars();
    const std::array<qor_panel*, 4> area = areas();
    band_bar& dragged = *bar[static_cast<std::size_t>(band)];
    // The lower edge of the bar above, which the dragged bar's top may not rise above.
    const auto edge_above = [&](int index) -> std::int32_t {
        return index == 0 ? 0
                          : bar[static_cast<std::size_t>(index) - 1]->y() +
                                bar[static_cast<std::size_t>(index) - 1]->height();
    };
    if (ypos < mypos) {
        mypos = std::abs(ypos);
        if (dragged.y() - mypos < edge_above(band))
            mypos = dragged.y() - edge_above(band);
    } else {
        mypos = mypos - ypos;
    }
    dragged.set_y(narrowed(dragged.y() - mypos));
    area[static_cast<std::size_t>(band)]->set_height(narrowed(dragged.y() - edge_above(band)));
    for (int below = band + 1; below < 4; ++below) {
        band_bar& follower = *bar[static_cast<std::size_t>(below)];
        follower.set_y(narrowed(follower.y() - mypos));
        area[static_cast<std::size_t>(below)]->set_y(narrowed(edge_above(below)));
    }
}

qor_panel_reportdesign_designpanel::band_bar::band_bar(qor_panel_reportdesign_designpanel& surface,
                                                       QString name, int band)
    : qor_statictext(surface, std::move(name)), surface_(surface), band_(band)
{
}

long qor_panel_reportdesign_designpanel::band_bar::lbuttondown(unsigned flags, int xpos, int ypos)
{
    qor_statictext::lbuttondown(flags, xpos, ypos);
    surface_.mypos = ypos;
    return 0;
}

long qor_panel_reportdesign_designpanel::band_bar::lbuttonup(unsigned flags, int xpos, int ypos)
{
    qor_statictext::lbuttonup(flags, xpos, ypos);
    surface_.release_bar(band_, ypos);
    return 0;
}
