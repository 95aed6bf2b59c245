// The title banner's caption: two copies of one text, the white one a pixel lower, so that the dark
// one on top of it looks engraved into the pale green. The banner widens both to its own width, and
// their centring puts the caption in the middle; the column never shows, as no row is inserted.

#include "runtime/data/definition.h"

namespace {

vx::data_object make_dw_biaoti()
{
    vx::data_object dw{
        .name = "dw_biaoti",
        .measure = vx::measure::pixels,
        .columns = {{"a", vx::char_type(10)}},
        .header_height = 37,
        .background = vx::colours::pale_green,
    };
    auto caption = [&](const char* name, int y, vx::colour ink) {
        dw.objects.push_back({.kind = vx::object_kind::text,
                              .name = name,
                              .band = vx::band::header,
                              .x = 0,
                              .y = y,
                              .width = 60,
                              .height = 31,
                              .text = "text",
                              .font = {.points = 20, .bold = true},
                              .align = vx::alignment::centre,
                              .text_colour = ink});
    };
    caption("t_2", 5, vx::colours::white);
    caption("t_1", 4, vx::colours::window_text);
    dw.objects.push_back({.kind = vx::object_kind::text,
                          .name = "a_t",
                          .x = 2,
                          .y = 2,
                          .width = 30,
                          .height = 18,
                          .text = "A:"});
    dw.objects.push_back({.kind = vx::object_kind::column,
                          .name = "a",
                          .x = 34,
                          .y = 2,
                          .width = 80,
                          .height = 18,
                          .text = "a"});
    return dw;
}

const vx::data_object_registrar registration{"dw_biaoti", make_dw_biaoti};

} // namespace
