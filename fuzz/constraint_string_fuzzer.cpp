// Reads any lines as a panel's constraint strings. A malformed string is the program's own mistake
// and raises runtime_fault; nothing else may go wrong.

#include "fuzz_text.h"
#include "layout/grid/constraint_string.h"
#include "runtime/core/runtime_fault.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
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
    }
    return 0;
}
