/*
 * Turns print settings into a QPageLayout and a page list's text into page numbers. The paper
 * comes from the first step that fits: a custom size, the table of codes, Qt's own numbering of
 * paper codes, then the default printer's paper. The two public functions share no state.
 */
#include "runtime/paint/paper_layout.h"

#include <QPrinterInfo>

#include <algorithm>
#include <utility>

namespace vx {

namespace {

constexpr int custom_paper = 256;

// The paper codes that the print-setup dialog offers, as printers number them.
constexpr std::pair<int, QPageSize::PageSizeId> paper_codes[] = {
    {1, QPageSize::Letter}, {2, QPageSize::Letter},    {3, QPageSize::Tabloid}, {4, QPageSize::Ledger},
    {5, QPageSize::Legal},  {7, QPageSize::Executive}, {8, QPageSize::A3},      {9, QPageSize::A4},
    {10, QPageSize::A4},    {11, QPageSize::A5},       {12, QPageSize::JisB4},  {13, QPageSize::JisB5},
    {14, QPageSize::Folio}, {20, QPageSize::Comm10E},  {27, QPageSize::DLE},    {28, QPageSize::C5E},
    {70, QPageSize::A6},    {119, QPageSize::Prc32K},
};

QPageSize default_paper()
{
    const QPageSize given = QPrinterInfo::defaultPrinter().defaultPageSize();
    return given.isValid() ? given : QPageSize(QPageSize::A4);
}

QPageSize paper_of(const print_definition& print)
{
    // Both measures must be positive; a custom code without them falls through to the steps below.
    if (print.paper == custom_paper && print.custom_width_mm > 0 && print.custom_length_mm > 0) {
        // ExactMatch keeps the measures as given, where Qt's default match may put a nearly equal
        // standard size in their place.
        return QPageSize(QSizeF(print.custom_width_mm, print.custom_length_mm), QPageSize::Millimeter, {},
                         QPageSize::ExactMatch);
    }
    for (const auto& [code, id] : paper_codes) {
        if (code == print.paper) {
            return QPageSize(id);
        }
    }
    // The rest of the list, up to the fan-fold papers, as printers number their papers.
    if (const QPageSize::PageSizeId id = QPageSize::id(print.paper);
        print.paper > 0 && id != QPageSize::Custom) {
        return QPageSize(id);
    }
    return default_paper();
}

} // namespace

QPageLayout paper_layout(const print_definition& print)
{
    const auto orientation = print.orientation == print_definition::orientation::landscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    // Landscape swaps the two measures whichever is longer: 210 × 297 becomes 297 × 210, and 280 ×
    // 118 becomes 118 × 280.
    return QPageLayout(paper_of(print), orientation, QMarginsF(), QPageLayout::Millimeter, QMarginsF());
}

std::vector<int> pages_in_range(QStringView list, int page_count)
{
    // Indexed by page number, so slot 0 stays unused. The flags sort and drop duplicates: "3,1-3"
    // yields 1, 2, 3.
    std::vector<bool> named(static_cast<std::size_t>(std::max(page_count, 0)) + 1, false);
    for (const QStringView part : list.split(u',')) {
        const qsizetype dash = part.indexOf(u'-');
        bool first_ok = false;
        bool last_ok = false;
        // "4" is the range 4 to 4; "-3" and "2-" leave one end empty, which toInt refuses, so the
        // part is skipped.
        const int first = (dash < 0 ? part : part.left(dash)).trimmed().toInt(&first_ok);
        const int last = dash < 0 ? first : part.mid(dash + 1).trimmed().toInt(&last_ok);
        if (!first_ok || (dash >= 0 && !last_ok)) {
            continue;
        }
        // The clamping keeps the index inside the flags: of 5 pages "0-99" marks 1 to 5, and "5-3"
        // marks none.
        for (int page = std::max(first, 1); page <= std::min(last, page_count); ++page) {
            named[static_cast<std::size_t>(page)] = true;
        }
    }
    std::vector<int> pages;
    for (int page = 1; page <= page_count; ++page) {
        if (named[static_cast<std::size_t>(page)]) {
            pages.push_back(page);
        }
    }
    if (pages.empty()) {
        for (int page = 1; page <= page_count; ++page) {
            pages.push_back(page);
        }
    }
    return pages;
}

} // namespace vx
