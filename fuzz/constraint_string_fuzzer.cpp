// Reads any lines as a panel's constraint strings and lays the panel out with them. A malformed
// string is the program's own mistake and raises runtime_fault; nothing else may go wrong. Grids of
// more than a hundred rows or columns are left out: their cell tables only take memory.

#include "fuzz_text.h"
#include "layout/grid/constraint_string.h"
#include "layout/grid/datawindow_grid.h"
#include "layout/grid/datawindow_layout.h"
#include "runtime/core/runtime_fault.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QStringList strings = fuzz::text_of(data, size).split(u'\n');
    try {
        (void)grid::parse_constraint_string(strings.front());
    } catch (const vx::runtime_fault&) {
    }
    stru_layout_datawindow layout;
    try {
        grid::read_constraint_strings(layout, {.paneltype = 2, .panelname = "D"},
                                      {strings.cbegin(), strings.cend()});
    } catch (const vx::runtime_fault&) {
        return 0;
    }
    if (layout.maxrow > 100 || layout.maxcolumn > 100)
        return 0;
    const int size_step = data[0] % 64;
    grid::switch_on_grid(layout, [&](const QString& name) {
        return vx::extent{static_cast<int>(name.size()) * 8 + size_step, 18};
    });
    const grid::cell_grid laid = grid::recorded_grid(layout);
    for (const char* band : {"H", "D", "S", "f", "x"})
        (void)grid::lay_out_band(laid, QString(band), {200 - size_step * 4, 100},
                                 {.header = 20, .summary = size_step}, [&](int item) {
                                     return vx::extent{item * 3, size_step - item};
                                 });
    return 0;
}
