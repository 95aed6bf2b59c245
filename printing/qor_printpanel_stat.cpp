#include "printing/qor_printpanel_stat.h"

#include "records/constraint_codes.h"

namespace {

/// An empty framed text in column `column`, `width` wide until the layout places it.
void status_text(qor_statictext& text, int column, int x, int width, int preferred_width, int weight_x,
                 std::int16_t fill_code)
{
    text.set_text({});
    text.set_border(vx::border_style::lowered);
    text.set_text_alignment(vx::alignment::left);
    text.set_position(x, 0);
    text.set_size(width, 72);
    text.constraint() = {.position_y = 1,
                         .position_x = static_cast<std::int16_t>(column),
                         .position_width = 1,
                         .position_height = 1,
                         .weight_x = static_cast<std::int16_t>(weight_x),
                         .weight_y = 1,
                         .area_anchor = anchor::centre,
                         .area_fill = fill_code,
                         .object_width = static_cast<std::int16_t>(preferred_width),
                         .object_height = 72};
}

} // namespace

qor_printpanel_stat::qor_printpanel_stat(vx::control_host& host, QString name)
    : qor_panel(host, std::move(name)), yeshu(*this, "yeshu"), dangqianye(*this, "dangqianye"),
      xinxi(*this, "xinxi")
{
    set_size(1339, 92);
    // The page texts are made 402 wide and never stretched, so they keep that width.
    status_text(xinxi, 1, 0, 453, 453, 1, fill::horizontal);
    status_text(dangqianye, 2, 453, 402, 400, 0, fill::none);
    status_text(yeshu, 3, 859, 402, 400, 0, fill::none);
}

void qor_printpanel_stat::constructor()
{
    qor_panel::constructor();
    setconstraint();
}
