// The function list down the left of the main frame: the desk's only menu. Its columns are
// `xiangmu`, a function's name, `bz`, the rights that see it ("01" administrators, "0102"
// everybody), and `so`, its place; the shell fills the rows from its one table of functions.

#include "runtime/data/definition.h"

#include <array>

namespace desk {

namespace {

/// The name in the current row glows yellow-green in red, the others are black in yellow-green.
const QString text_colour = "if(getrow()=currentrow(),rgb(200,255,0),rgb(0,0,0))";
const QString halo_colour = "if(getrow()=currentrow(),rgb(255,0,0),rgb(200,255,0))";

vx::data_object make_dw_listbutton()
{
    const vx::font bold{.bold = true};
    vx::data_object dw{
        .name = "dw_listbutton",
        .presentation = vx::presentation::tabular,
        .columns = {{"xiangmu", vx::char_type(20)}, {"bz", vx::char_type(10)}, {"so", vx::long_type}},
        .header_height = 104,
        .detail_height = 148,
        .footer_height = 104,
        .background = vx::colours::pale_green,
        .filter = "bz like '%02%'",
        .read_only = true,
    };
    auto button = [&](const char* name, const char* label, vx::band band) {
        dw.objects.push_back({.kind = vx::object_kind::button,
                              .name = name,
                              .band = band,
                              .x = 9,
                              .y = 8,
                              .width = 553,
                              .height = 88,
                              .text = label,
                              .font = bold,
                              .text_colour = vx::rgb(0, 0, 255)});
    };
    button("b_1", "向上", vx::band::header);
    constexpr std::array<std::pair<int, int>, 10> halo = {{{133, 36},
                                                           {137, 36},
                                                           {142, 36},
                                                           {146, 36},
                                                           {133, 40},
                                                           {146, 40},
                                                           {133, 44},
                                                           {137, 44},
                                                           {142, 44},
                                                           {146, 44}}};
    auto name_object = [&](const QString& name, int x, int y, const QString& colour) {
        dw.objects.push_back({.kind = vx::object_kind::column,
                              .name = name,
                              .x = x,
                              .y = y,
                              .width = 366,
                              .height = 88,
                              .text = "xiangmu",
                              .font = bold,
                              .align = vx::alignment::centre,
                              .text_colour_expression = colour});
    };
    for (std::size_t index = 0; index < halo.size(); ++index)
        name_object("xiangmu_" + QString::number(index + 1), halo[index].first, halo[index].second,
                    halo_colour);
    name_object("xiangmu", 137, 40, text_colour);
    // The control's row-focus indicator: a red mark before the current row's name, hidden until the
    // function list switches it on.
    dw.objects.push_back({.kind = vx::object_kind::text,
                          .name = "row_focus",
                          .x = 24,
                          .y = 40,
                          .width = 100,
                          .height = 88,
                          .text = "▶",
                          .font = bold,
                          .align = vx::alignment::centre,
                          .text_colour = vx::rgb(255, 0, 0),
                          .visible = false});
    button("b_2", "向下", vx::band::footer);
    return dw;
}

const vx::data_object_registrar registration{"dw_listbutton", make_dw_listbutton};

} // namespace

} // namespace desk
