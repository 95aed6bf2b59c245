#include "runtime/data/xls_styles.h"

#include "runtime/data/xls_stream.h"

namespace vx {

namespace {

constexpr std::uint16_t font = 0x0031;
constexpr std::uint16_t format = 0x041E;
constexpr std::uint16_t xf = 0x00E0;
constexpr std::uint16_t style = 0x0293;

// Readers expect fifteen style XFs before the first cell XF.
constexpr std::uint16_t style_xfs = 15;
constexpr std::uint16_t general = style_xfs;

// Numbers below 164 are the built-in formats. In the order of the kinds date, time, date-time.
struct date_format {
    std::uint16_t number;
    const char16_t* pattern;
};
constexpr date_format date_formats[] = {
    {164, u"yyyy-mm-dd"},
    {165, u"hh:mm:ss"},
    {166, u"yyyy-mm-dd hh:mm:ss"},
};

// `used` marks the groups of attributes that a cell XF sets itself, or that a style XF leaves out.
void write_xf(xls_stream& out, std::uint16_t kind, std::uint8_t used, std::uint16_t number_format)
{
    out.begin(xf);
    out.u16(0); // font
    out.u16(number_format);
    out.u16(kind);
    out.u8(0x20); // aligned at the bottom
    out.u8(0);    // rotation
    out.u8(0);    // indent
    out.u8(used);
    out.u32(0); // borders
    out.u32(0);
    out.u16(0x20C0); // fill colours: the window's
    out.end();
}

} // namespace

void write_styles(xls_stream& globals)
{
    // Fonts 0 to 3 are taken as present, and there is no font 4: 宋体 at 12 points, GB2312.
    for (int i = 0; i < 4; ++i) {
        globals.begin(font);
        globals.u16(240); // height in twentieths of a point
        globals.u16(0);   // attributes
        globals.u16(0x7FFF);
        globals.u16(400); // weight
        globals.u16(0);   // escapement
        globals.u8(0);    // underline
        globals.u8(0);    // family
        globals.u8(134);  // character set
        globals.u8(0);
        globals.short_string(u"宋体");
        globals.end();
    }
    for (const date_format& each : date_formats) {
        globals.begin(format);
        globals.u16(each.number);
        globals.long_string(each.pattern);
        globals.end();
    }
    // Locked; a style XF has no parent, a cell XF has the Normal style (XF 0).
    constexpr std::uint16_t style_kind = 0xFFF5;
    constexpr std::uint16_t cell_kind = 0x0001;
    write_xf(globals, style_kind, 0, 0);
    for (int i = 1; i < style_xfs; ++i)
        write_xf(globals, style_kind, 0xF4, 0);
    write_xf(globals, cell_kind, 0, 0);
    for (const date_format& each : date_formats)
        write_xf(globals, cell_kind, 0x04, each.number);
    globals.begin(style);
    globals.u16(0x8000); // built-in style of XF 0
    globals.u8(0);       // Normal
    globals.u8(0xFF);
    globals.end();
}

std::uint16_t style_of(enum xls_cell::kind kind)
{
    switch (kind) {
    case xls_cell::kind::date:
        return general + 1;
    case xls_cell::kind::time:
        return general + 2;
    case xls_cell::kind::datetime:
        return general + 3;
    default:
        return general;
    }
}

} // namespace vx
