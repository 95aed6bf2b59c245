#include "layout/grid/datawindow_layout.h"

#include <QString>

namespace grid {

band band_of(QStringView panelname)
{
    const QString letter = panelname.toString().toUpper();
    if (letter == u"H")
        return band::header;
    if (letter == u"D")
        return band::detail;
    if (letter == u"S")
        return band::summary;
    if (letter == u"F")
        return band::footer;
    return band::other;
}

band_layout lay_out_band(const cell_grid& grid, QStringView panelname, vx::extent control, band_heights bands,
                         const own_size_of& own_size)
{
    band_layout result;
    int height = control.height;
    switch (band_of(panelname)) {
    case band::header:
        height = bands.header;
        break;
    case band::summary:
        height = bands.summary;
        break;
    case band::footer:
        height = bands.footer;
        break;
    case band::detail:
        height = control.height - bands.header - bands.summary - bands.footer;
        result.detail_height = height;
        break;
    case band::other:
        break;
    }
    result.items = lay_out(grid, {control.width, height}, own_size);
    return result;
}

} // namespace grid
